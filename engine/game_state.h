#pragma once

#include <array>
#include <cstdint>

#include "engine/cell_order.h"

namespace tessarine {

inline constexpr int kSmallestSize = 3;
inline constexpr int kLargestSize = 7;
inline constexpr int kMostCells = kLargestSize * kLargestSize;

using Tile = std::uint8_t;

// Everything a game is: the board, once, and its two counts.
struct GameState {
    int size = 4; // cells to a side
    // tiles[k - 1] is the tile in cell k. Tile t belongs in cell t; the last
    // tile, size², is the blank. All 0 until the first deal.
    std::array<Tile, kMostCells> tiles{};
    Cell blank;               // the blank tile's cell; off the board until the first deal
    std::int32_t tries = 0;   // moves made in this game
    std::int32_t elapsed = 0; // seconds the game has been played

    int cells() const { return size * size; }
    int blankTile() const { return cells(); }
    bool dealt() const { return onBoard(blank, size); }
    int tileIn(int cell) const { return tiles[static_cast<std::size_t>(cell - 1)]; }
    int tileAt(Cell cell) const { return tileIn(cellNumber(cell, size)); }

    friend bool operator==(const GameState&, const GameState&) = default;
};

} // namespace tessarine
