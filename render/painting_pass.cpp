#include "render/painting_pass.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>

#include <algorithm>
#include <cassert>

#include "engine/cell_order.h"
#include "engine/game_state.h"
#include "render/board_geometry.h"
#include "render/twips.h"

namespace tessarine {

namespace {

// Maps logical pixels of the source box onto the pixmap's device pixels.
QRectF devicePixels(const QRect& rect, const QPixmap& pixmap)
{
    const qreal ratio = pixmap.devicePixelRatio();
    return {rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio};
}

// Copies a tile's part into its cell without stretching it. Rounded edges
// make a cell a pixel wider or taller than the part now and then; that strip
// repeats the part's own last column or row, so no pixel of a neighbouring
// part ever shows.
void drawTile(QPainter& painter, const QRect& cell, const QRect& part, const QPixmap& source)
{
    const int width = std::min(cell.width(), part.width());
    const int height = std::min(cell.height(), part.height());
    const auto copy = [&](const QRect& to, const QRect& from) {
        painter.drawPixmap(QRectF(to), source, devicePixels(from, source));
    };
    copy({cell.topLeft(), QSize(width, height)}, {part.topLeft(), QSize(width, height)});
    const QRect lastColumn(part.left() + width - 1, part.top(), 1, height);
    const QRect lastRow(part.left(), part.top() + height - 1, width, 1);
    for (int x = cell.left() + width; x <= cell.right(); ++x)
        copy({x, cell.top(), 1, height}, lastColumn);
    for (int y = cell.top() + height; y <= cell.bottom(); ++y) {
        copy({cell.left(), y, width, 1}, lastRow);
        for (int x = cell.left() + width; x <= cell.right(); ++x)
            copy({x, y, 1, 1}, {lastRow.right(), lastRow.top(), 1, 1});
    }
}

// A small light number with a dark outline, legible on any picture.
void drawTileNumber(QPainter& painter, const QRect& cell, int tile)
{
    QFont font = painter.font();
    font.setPixelSize(std::max(9, cell.height() / 5));
    font.setBold(true);
    const QFontMetrics metrics(font);
    QPainterPath text;
    const int margin = std::max(2, cell.height() / 20);
    text.addText(cell.left() + margin, cell.top() + margin + metrics.ascent(), font,
                 QString::number(tile));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(text,
                       QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(text, QColor(250, 250, 240));
    painter.restore();
}

} // namespace

int shownTileNumber(int tile, int n)
{
    return readingIndex(partOfTile(tile, n), n) + 1;
}

void paintBoard(QPainter& painter, const GameState& state, const BoardPictures& pictures,
                QSize boxTwips, BoardLook look)
{
    const int n = state.size;
    assert(state.dealt());
    const int blank = state.blankTile();
    for (int k = 1; k <= blank; ++k) {
        const QRect target = cellRect(cellOf(k, n), n, boxTwips);
        const int tile = state.tileIn(k);
        assert(tile >= 1 && tile <= blank);
        if (tile == blank && !look.finished) {
            // Tiled, so a cell larger than the filler is still grey all over.
            painter.drawTiledPixmap(target, pictures.filler);
            continue;
        }
        drawTile(painter, target, cellRect(partOfTile(tile, n), n, boxTwips), pictures.source);
        if (look.tileNumbers && tile != blank)
            drawTileNumber(painter, target, shownTileNumber(tile, n));
    }
}

} // namespace tessarine
