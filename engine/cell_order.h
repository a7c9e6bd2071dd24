#pragma once

namespace tessarine {

// Cells, tiles and picture parts are all numbered down the columns: cell k of
// an n-by-n board lies at column (k - 1) / n + 1, row (k - 1) % n + 1.
struct Cell {
    int x = 0; // column, 1-based
    int y = 0; // row, 1-based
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

constexpr bool onBoard(Cell cell, int n)
{
    return cell.x >= 1 && cell.x <= n && cell.y >= 1 && cell.y <= n;
}

// Players count cells as they read: across the top row, then the next; so
// does tessarine-solve. 0-based.
constexpr int readingIndex(Cell cell, int n)
{
    return (cell.y - 1) * n + (cell.x - 1);
}

// Tile t shows the part of the picture that its home cell, cell t, covers
// when the picture is cut as the board is.
constexpr Cell partOfTile(int tile, int n)
{
    return cellOf(tile, n);
}

} // namespace tessarine
