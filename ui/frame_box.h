#pragma once

#include <QWidget>

namespace tessarine {

// A frame: a rectangle with an etched border and, when it has one, its
// caption set into the top edge. Its contents move, hide and disable with
// it. Drawn here rather than by the style's group box, whose border is a
// picture that costs start-up more than the rest of the window's drawing.
class FrameBox : public QWidget {
    Q_OBJECT

public:
    explicit FrameBox(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const { return title_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString title_;
};

} // namespace tessarine
