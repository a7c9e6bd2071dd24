#pragma once

// The solver's working board and the geometry of its moves. Internal to the
// solver: everything outside it goes through board.h and solver.h.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "engine/solver/board.h"

namespace tessarine::solving {

inline constexpr int kMaxCells = 49;

// Cells in reading order, 0 for the blank, as in SolverBoard but fixed-size.
struct Grid {
    int n = 0;
    std::array<std::uint8_t, kMaxCells> cells{};
    int blank = 0;
};

// The fixed-size form of a board that boardProblem accepts.
inline Grid gridOf(const SolverBoard& board)
{
    Grid grid;
    grid.n = board.n;
    for (std::size_t i = 0; i < board.cells.size(); ++i) {
        grid.cells[i] = static_cast<std::uint8_t>(board.cells[i]);
        if (board.cells[i] == 0) {
            grid.blank = static_cast<int>(i);
        }
    }
    return grid;
}

inline constexpr std::array<SolverMove, 4> kMoves = {SolverMove::Up, SolverMove::Down,
                                                     SolverMove::Left, SolverMove::Right};

// Where the blank goes when move is made from cell blank, or -1 when the
// edge forbids it. Up slides the tile below the blank up, so the blank goes
// down, and so on.
constexpr int blankAfter(int n, int blank, SolverMove move)
{
    const int row = blank / n;
    const int column = blank % n;
    switch (move) {
    case SolverMove::Up:
        return row + 1 < n ? blank + n : -1;
    case SolverMove::Down:
        return row > 0 ? blank - n : -1;
    case SolverMove::Left:
        return column + 1 < n ? blank + 1 : -1;
    case SolverMove::Right:
        return column > 0 ? blank - 1 : -1;
    }
    return -1;
}

// The move that takes the blank from one cell to the one beside it.
constexpr SolverMove moveBetween(int n, int from, int to)
{
    if (to == from + n) {
        return SolverMove::Up;
    }
    if (to == from - n) {
        return SolverMove::Down;
    }
    return to == from + 1 ? SolverMove::Left : SolverMove::Right;
}

inline void play(Grid& grid, SolverMove move)
{
    const int next = blankAfter(grid.n, grid.blank, move);
    assert(next >= 0);
    grid.cells[static_cast<std::size_t>(grid.blank)] = grid.cells[static_cast<std::size_t>(next)];
    grid.cells[static_cast<std::size_t>(next)] = 0;
    grid.blank = next;
}

inline bool isSolved(const Grid& grid)
{
    const int cells = grid.n * grid.n;
    for (int i = 0; i + 1 < cells; ++i) {
        if (grid.cells[static_cast<std::size_t>(i)] != i + 1) {
            return false;
        }
    }
    return true;
}

} // namespace tessarine::solving
