#include "render/board_overlay.h"

#include <QPainter>
#include <QPixmap>

namespace tessarine {

void paintSlides(QPainter& painter, const QPixmap& board, const QPixmap& filler,
                 std::span<const TileSlide> slides, qreal progress)
{
    for (const TileSlide& slide : slides) {
        painter.drawTiledPixmap(slide.from, filler);
        painter.drawTiledPixmap(slide.to, filler);
    }
    const qreal ratio = board.devicePixelRatio();
    for (const TileSlide& slide : slides) {
        const QPointF along = QPointF(slide.from.topLeft()) +
                              QPointF(slide.to.topLeft() - slide.from.topLeft()) * progress;
        const QRectF source(slide.to.x() * ratio, slide.to.y() * ratio, slide.to.width() * ratio,
                            slide.to.height() * ratio);
        painter.drawPixmap(QRectF(along, QSizeF(slide.to.size())), board, source);
    }
}

void paintHint(QPainter& painter, const QRect& cell)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(cell).adjusted(2.5, 2.5, -2.5, -2.5);
    painter.setPen(QPen(QColor(20, 20, 20), 5));
    painter.drawRoundedRect(frame, 4, 4);
    painter.setPen(QPen(QColor(255, 214, 0), 3));
    painter.drawRoundedRect(frame, 4, 4);
    painter.restore();
}

} // namespace tessarine
