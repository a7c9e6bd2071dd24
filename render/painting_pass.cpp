#include "painting_pass.h"

#include <QPainter>
#include <QPixmap>
#include <QRect>

#include <algorithm>
#include <cassert>

#include "cell_order.h"
#include "game_state.h"
#include "twips.h"

namespace tessarine {

namespace {

// The rectangle of cell (column, row), zero-based, in logical pixels.
QRect cellRect(int column, int row, int n, QSize boxTwips)
{
    const int left = cellEdge(column, n, boxTwips.width());
    const int top = cellEdge(row, n, boxTwips.height());
    const int right = cellEdge(column + 1, n, boxTwips.width());
    const int bottom = cellEdge(row + 1, n, boxTwips.height());
    return {left, top, right - left, bottom - top};
}

// Maps logical pixels of the source box onto the pixmap's device pixels.
QRectF devicePixels(const QRect& rect, const QPixmap& pixmap)
{
    const qreal ratio = pixmap.devicePixelRatio();
    return {rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio};
}

// Where a tile is copied from: its part of the source, taken at the size of
// the cell it goes to, so nothing is stretched. Rounded cell edges make
// cells differ by a pixel; a part at the far edge starts that pixel earlier
// rather than reach past the source.
QRect sourceRect(int tile, int n, QSize boxTwips, QSize cellSize, const QPixmap& source)
{
    const Cell home = cellOf(tile, n);
    const QSize sourceSize = source.deviceIndependentSize().toSize();
    const int left =
        std::min(cellEdge(home.x - 1, n, boxTwips.width()), sourceSize.width() - cellSize.width());
    const int top = std::min(cellEdge(home.y - 1, n, boxTwips.height()),
                             sourceSize.height() - cellSize.height());
    return {QPoint(left, top), cellSize};
}

} // namespace

void paintBoard(QPainter& painter, const GameState& state, const BoardPictures& pictures,
                QSize boxTwips)
{
    const int n = state.divisions;
    assert(n >= 1);
    const int blank = n * n;
    for (int k = 1; k <= blank; ++k) {
        const Cell cell = cellOf(k, n);
        const QRect target = cellRect(cell.x - 1, cell.y - 1, n, boxTwips);
        const int tile = state.mat[k];
        if (tile == blank) {
            // Tiled, so a cell larger than the filler is still grey all over.
            painter.drawTiledPixmap(target, pictures.filler);
            continue;
        }
        assert(tile >= 1 && tile < blank);
        painter.drawPixmap(
            QRectF(target), pictures.source,
            devicePixels(sourceRect(tile, n, boxTwips, target.size(), pictures.source),
                         pictures.source));
    }
}

void paintingPass(GameState& state, PassMode mode, QPainter& painter, const BoardPictures& pictures,
                  QSize boxTwips)
{
    syncForms(state, mode);
    paintBoard(painter, state, pictures, boxTwips);
}

} // namespace tessarine
