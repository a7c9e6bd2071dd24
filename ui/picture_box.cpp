#include "ui/picture_box.h"

#include <QFocusEvent>
#include <QPainter>

namespace tessarine {

PictureBox::PictureBox(QSize twips, QWidget* parent, GamePicture* shown)
    : QWidget(parent), shown_(shown ? shown : &own_), twips_(twips)
{
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    shown_->set(picture);
    update();
}

const QPixmap& PictureBox::view() const
{
    return shown_->view(size(), devicePixelRatioF(), palette().color(backgroundRole()));
}

void PictureBox::paintContent(QPainter& painter)
{
    painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, shown_->picture());
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setClipRect(rect());
    paintContent(painter);
    // Two lines, the focus colour and white, so that it shows on any picture.
    if (focusFromKeyboard_ && hasFocus()) {
        const QRect frame = rect().adjusted(0, 0, -1, -1);
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(frame);
        painter.setPen(Qt::white);
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    }
}

// Only a focus the player moved here with the keyboard is shown: a click, or
// the game handing the focus to the board, leaves the picture bare.
void PictureBox::focusInEvent(QFocusEvent* event)
{
    focusFromKeyboard_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    focusFromKeyboard_ = false;
    QWidget::focusOutEvent(event);
    update();
}

} // namespace tessarine
