#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>

#include "engine/cell_order.h"

namespace tessarine {

// The rectangle of a cell, in logical pixels, when a box of boxTwips is cut
// into n × n cells. The same rectangles laid over the source picture are its
// parts.
QRect cellRect(Cell cell, int n, QSize boxTwips);

// The cell under a point of the board, if any.
std::optional<Cell> cellAt(QPointF point, int n, QSize boxTwips);

} // namespace tessarine
