#pragma once

namespace tessarine {

// Cells, tiles and picture parts are all numbered down the columns:
// cell k of an n-by-n board lies at column (k - 1) / n + 1, row (k - 1) % n + 1.
struct Cell {
    int x; // column, 1-based
    int y; // row, 1-based
    friend constexpr bool operator==(Cell, Cell) = default;
};

constexpr Cell cellOf(int k, int n)
{
    return {(k - 1) / n + 1, (k - 1) % n + 1};
}

constexpr int cellNumber(Cell cell, int n)
{
    return (cell.x - 1) * n + cell.y;
}

} // namespace tessarine
