// Boards for tests, built from tiles in cell order as a deal leaves them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <vector>

#include "engine/board.h"
#include "engine/game_state.h"

namespace tessarine::test {

// Tiles 1 to n² in their home cells.
inline std::vector<int> solvedTiles(int n)
{
    std::vector<int> tiles(static_cast<std::size_t>(n * n));
    std::iota(tiles.begin(), tiles.end(), 1);
    return tiles;
}

// Solved but for the blank, one cell above its home: Up wins.
inline std::vector<int> oneMoveFromSolved(int n)
{
    std::vector<int> tiles = solvedTiles(n);
    std::swap(tiles[tiles.size() - 2], tiles.back());
    return tiles;
}

// The tiles of a board, in cell order.
inline std::vector<int> tilesOf(const GameState& state)
{
    return {state.tiles.begin(), state.tiles.begin() + state.cells()};
}

// A dealt board of side n holding these tiles.
inline GameState boardOf(int n, const std::vector<int>& tiles)
{
    EXPECT_EQ(tiles.size(), static_cast<std::size_t>(n * n));
    GameState state;
    state.size = n;
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        state.tiles[k] = static_cast<Tile>(tiles[k]);
        if (tiles[k] == n * n)
            state.blank = cellOf(static_cast<int>(k) + 1, n);
    }
    return state;
}

// The solved board with the blank exchanged into the given cell.
inline GameState boardWithBlankAt(int n, Cell blank)
{
    std::vector<int> tiles = solvedTiles(n);
    std::swap(tiles[static_cast<std::size_t>(cellNumber(blank, n) - 1)], tiles.back());
    return boardOf(n, tiles);
}

// The board after these moves, each of which must be one.
inline GameState afterMoves(GameState state, std::initializer_list<Direction> moves)
{
    for (const Direction direction : moves) {
        const MoveReading reading = readMove(state, direction);
        EXPECT_TRUE(reading.isMove()) << "direction " << static_cast<int>(direction);
        if (reading.isMove())
            applyMove(state, reading.move);
    }
    return state;
}

// The solved board of side n after these moves.
inline GameState afterMoves(int n, std::initializer_list<Direction> moves)
{
    return afterMoves(boardOf(n, solvedTiles(n)), moves);
}

} // namespace tessarine::test
