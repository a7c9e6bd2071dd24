/*
 * Caches the picture as painted for one box: set() drops that rendering, and view() paints it anew
 * when next asked.
 */
#include "ui/game_picture.h"

#include <QPainter>

namespace tessarine {

void GamePicture::set(const QPixmap& picture)
{
    picture_ = picture;
    view_ = QPixmap();
}

const QPixmap& GamePicture::view(QSize box, qreal ratio, const QColor& background) const
{
    const QSize pixels = box * ratio;
    if (view_.isNull() || view_.devicePixelRatio() != ratio || view_.size() != pixels) {
        view_ = QPixmap(pixels);
        // Set before painting, so that the painter works in box units: a 100 by 100 box at ratio 2
        // has 200 by 200 pixels.
        view_.setDevicePixelRatio(ratio);
        view_.fill(background);
        QPainter painter(&view_);
        // A picture of another density than the screen's is scaled smoothly.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, picture_);
    }
    return view_;
}

} // namespace tessarine
