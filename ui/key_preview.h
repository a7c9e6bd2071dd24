#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace tessarine {

// Shows every key press meant for a window, or for any control in it, to the
// window first, then lets it go on to the control as if nothing had seen it.
class KeyPreview : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const QKeyEvent&)>;

    KeyPreview(QWidget* window, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Handler handler_;
};

} // namespace tessarine
