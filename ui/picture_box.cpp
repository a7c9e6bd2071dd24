#include "picture_box.h"

#include <QPainter>
#include <QResizeEvent>
#include <qdrawutil.h>

#include "twips.h"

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
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize() + QSize(2, 2) * borderWidth());
    update();
}

const QPixmap& PictureBox::view() const
{
    const qreal ratio = devicePixelRatioF();
    if (view_.isNull() || view_.devicePixelRatio() != ratio) {
        view_ = QPixmap(inside().size() * ratio);
        view_.setDevicePixelRatio(ratio);
        view_.fill(palette().color(backgroundRole()));
        QPainter painter(&view_);
        painter.drawPixmap(0, 0, picture_);
    }
    return view_;
}

void PictureBox::cls()
{
    surface_.fill(palette().color(backgroundRole()));
    update();
}

int PictureBox::twipsWidth() const
{
    return pixelsToTwips(width());
}

int PictureBox::twipsHeight() const
{
    return pixelsToTwips(height());
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (border_)
        qDrawWinPanel(&painter, rect(), palette(), true);
    painter.setClipRect(inside());
    if (autoRedraw_) {
        painter.drawPixmap(inside().topLeft(), surface_);
        return;
    }
    painter.fillRect(inside(), palette().color(backgroundRole()));
    painter.drawPixmap(inside().topLeft(), picture_);
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    remakeSurface();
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
