#include "ui/frame_box.h"

#include <QEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace tessarine {

FrameBox::FrameBox(QWidget* parent) : QWidget(parent) {}

void FrameBox::setTitle(const QString& title)
{
    title_ = title;
    // A screen reader names a frame by its caption, as it would a group box.
    if (accessibleName().isEmpty())
        setAccessibleName(QString(title_).remove(QLatin1Char('&')));
    update();
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The border runs through the middle of the caption's line.
    const int top = title_.isEmpty() ? 0 : metrics.height() / 2;
    qDrawShadeRect(&painter, rect().adjusted(0, top, 0, 0), palette(), true, 1);
    if (title_.isEmpty())
        return;
    constexpr int kIndent = 8;
    constexpr int kGap = 2;
    const QRect caption(kIndent, 0, metrics.horizontalAdvance(title_) + 2 * kGap, metrics.height());
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title_);
}

void FrameBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace tessarine
