#pragma once

// The solver's board and moves. The solver knows nothing of the game: a
// program that has boards of its own converts them to these (the game does
// so in engine/solver_bridge.h).

#include <string>
#include <vector>

namespace tessarine {

// A board as the solver reads it: side n and its cells in reading order, row
// by row from the top and left to right in each row, 0 for the blank.
// Solved is 1, 2, ..., n² - 1 with the blank last.
struct SolverBoard {
    int n = 0;
    std::vector<int> cells;
    friend bool operator==(const SolverBoard&, const SolverBoard&) = default;
};

inline constexpr int kSolverSmallest = 3;
inline constexpr int kSolverLargest = 7;

// One move: the way the tile beside the blank slides into it. Up slides the
// tile below the blank up, Down the tile above it down, Left the tile to its
// right to the left, Right the tile to its left to the right.
enum class SolverMove { Up, Down, Left, Right };

// Why the solver refuses the board, or "" when it takes it: the side is 3 to
// 7 and the cells hold 0 to n² - 1 once each. The one check of a board's side
// and cells.
std::string boardProblem(const SolverBoard& board);

// True when boardProblem accepts the board and moves can solve it.
bool isSolvable(const SolverBoard& board);

} // namespace tessarine
