#include "render/board_geometry.h"

#include "render/twips.h"

namespace tessarine {

QRect cellRect(Cell cell, int n, QSize boxTwips)
{
    const int left = cellEdge(cell.x - 1, n, boxTwips.width());
    const int top = cellEdge(cell.y - 1, n, boxTwips.height());
    const int right = cellEdge(cell.x, n, boxTwips.width());
    const int bottom = cellEdge(cell.y, n, boxTwips.height());
    return {left, top, right - left, bottom - top};
}

std::optional<Cell> cellAt(QPointF point, int n, QSize boxTwips)
{
    const auto index = [n](qreal at, int twips) -> std::optional<int> {
        for (int i = 0; i < n; ++i)
            if (at >= cellEdge(i, n, twips) && at < cellEdge(i + 1, n, twips))
                return i + 1;
        return std::nullopt;
    };
    const std::optional<int> x = index(point.x(), boxTwips.width());
    const std::optional<int> y = index(point.y(), boxTwips.height());
    if (!x || !y)
        return std::nullopt;
    return Cell{*x, *y};
}

} // namespace tessarine
