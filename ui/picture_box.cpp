#include "ui/picture_box.h"

#include <QFocusEvent>
#include <QPainter>
#include <QResizeEvent>
#include <qdrawutil.h>

#include <algorithm>

#include "render/twips.h"

namespace tessarine {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setBorder(bool border)
{
    border_ = border;
    remakeSurface();
    update();
}

void PictureBox::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
}

void PictureBox::setAutoRedraw(bool autoRedraw)
{
    autoRedraw_ = autoRedraw;
    remakeSurface();
    update();
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    view_ = QPixmap();
    if (autoSize_ && !picture_.isNull()) {
        const QSize size = picture_.deviceIndependentSize().toSize();
        sizeToPicture(size.width(), size.height());
    }
    update();
}

void PictureBox::measure(qint64 width, qint64 height)
{
    picture_ = QPixmap();
    view_ = QPixmap();
    if (autoSize_)
        sizeToPicture(width, height);
    update();
}

void PictureBox::sizeToPicture(qint64 width, qint64 height)
{
    const qint64 outerWidth = width + 2 * borderWidth();
    const qint64 outerHeight = height + 2 * borderWidth();
    twipsWidth_ = outerWidth * kTwipsPerPixel;
    twipsHeight_ = outerHeight * kTwipsPerPixel;
    // A widget cannot grow past Qt's limit; the twips above can.
    resize(int(std::min<qint64>(outerWidth, QWIDGETSIZE_MAX)),
           int(std::min<qint64>(outerHeight, QWIDGETSIZE_MAX)));
}

void PictureBox::setTwipsSize(QSize twips)
{
    twipsWidth_ = twips.width();
    twipsHeight_ = twips.height();
}

const QPixmap& PictureBox::view() const
{
    const qreal ratio = devicePixelRatioF();
    if (view_.isNull() || view_.devicePixelRatio() != ratio) {
        view_ = QPixmap(inside().size() * ratio);
        view_.setDevicePixelRatio(ratio);
        view_.fill(palette().color(backgroundRole()));
        QPainter painter(&view_);
        // A picture of another density than the screen's is scaled smoothly.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, picture_);
    }
    return view_;
}

void PictureBox::matchScreen()
{
    view_ = QPixmap();
    remakeSurface();
    update();
}

void PictureBox::cls()
{
    surface_.fill(palette().color(backgroundRole()));
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (border_)
        qDrawWinPanel(&painter, rect(), palette(), true);
    painter.setClipRect(inside());
    if (autoRedraw_) {
        painter.drawPixmap(inside().topLeft(), surface_);
    } else {
        painter.fillRect(inside(), palette().color(backgroundRole()));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(inside().topLeft(), picture_);
    }
    if (overlay_) {
        painter.save();
        painter.translate(inside().topLeft());
        overlay_(painter);
        painter.restore();
    }
    // Drawn over the picture, never into the surface, so the board keeps its
    // pixels.
    // Two lines, the focus colour and white, so that it shows on any picture.
    if (focusFromKeyboard_ && hasFocus()) {
        const QRect frame = inside().adjusted(0, 0, -1, -1);
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(frame);
        painter.setPen(Qt::white);
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    }
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    remakeSurface();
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

QRect PictureBox::inside() const
{
    const int b = borderWidth();
    return rect().adjusted(b, b, -b, -b);
}

// A new surface starts in the background colour and keeps what the old one
// held where the two overlap.
void PictureBox::remakeSurface()
{
    if (!autoRedraw_) {
        surface_ = QPixmap();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    QPixmap fresh(inside().size() * ratio);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(palette().color(backgroundRole()));
    if (!surface_.isNull()) {
        QPainter painter(&fresh);
        painter.drawPixmap(0, 0, surface_);
    }
    surface_ = fresh;
}

} // namespace tessarine
