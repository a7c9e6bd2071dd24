#include "ui/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tessarine {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler))
{
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Qt hands an ignored key press on to each parent in turn; only its first
    // receiver, the focused control (or the window when nothing in it has the
    // focus), stands for the press itself.
    QWidget* focused = QApplication::focusWidget();
    const bool focusInWindow = focused && (focused == window_ || window_->isAncestorOf(focused));
    const QObject* firstReceiver = focusInWindow ? focused : window_;
    return watched == firstReceiver && handler_(static_cast<const QKeyEvent&>(*event));
}

} // namespace tessarine
