#include "engine/solver_bridge.h"

#include "engine/cell_order.h"

#include <cassert>
#include <cstddef>
#include <vector>

namespace tessarine {

namespace {

// Reading order and cell order name the same square differently.
Cell cellAtReadingIndex(int index, int n)
{
    return {index % n + 1, index / n + 1};
}

} // namespace

SolverBoard solverBoardOf(const GameState& state)
{
    const int n = state.size;
    assert(n >= kSmallestSize && n <= kLargestSize);
    const int cells = state.cells();
    SolverBoard board{n, std::vector<int>(static_cast<std::size_t>(cells), -1)};
    for (int k = 1; k <= cells; ++k) {
        const int tile = state.tileIn(k);
        int label = -1;
        if (tile == cells) {
            label = 0;
        } else if (tile >= 1 && tile < cells) {
            // A tile is named in reading order by the cell it belongs in.
            label = readingIndex(cellOf(tile, n), n) + 1;
        }
        board.cells[static_cast<std::size_t>(readingIndex(cellOf(k, n), n))] = label;
    }
    return board;
}

GameState gameStateOf(const SolverBoard& board)
{
    assert(boardProblem(board).empty());
    const int n = board.n;
    const int cells = n * n;
    GameState state;
    state.size = n;
    for (int index = 0; index < cells; ++index) {
        const int label = board.cells[static_cast<std::size_t>(index)];
        const Cell cell = cellAtReadingIndex(index, n);
        const int tile = label == 0 ? cells : cellNumber(cellAtReadingIndex(label - 1, n), n);
        state.tiles[static_cast<std::size_t>(cellNumber(cell, n) - 1)] = static_cast<Tile>(tile);
        if (label == 0)
            state.blank = cell;
    }
    return state;
}

Direction directionOf(SolverMove move)
{
    switch (move) {
    case SolverMove::Up:
        return Direction::Up;
    case SolverMove::Down:
        return Direction::Down;
    case SolverMove::Left:
        return Direction::Left;
    case SolverMove::Right:
        break;
    }
    return Direction::Right;
}

} // namespace tessarine
