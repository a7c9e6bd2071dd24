#pragma once

#include <QLabel>

namespace tessarine {

// A one-line label that takes the size of its caption whenever the caption
// changes, keeping its top-left corner: it grows to the right.
class AutoSizeLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setCaption(const QString& caption)
    {
        setText(caption);
        resize(fontMetrics().horizontalAdvance(caption), fontMetrics().height());
    }
};

} // namespace tessarine
