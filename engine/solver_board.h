#pragma once

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/game_state.h"

namespace tessarine {

// A board as the solver reads and writes it: side n and its cells in reading
// order, row by row from the top and left to right in each row, 0 for the
// blank. Solved is 1, 2, ..., n² - 1 with the blank last.
//
// The game numbers its cells down the columns instead and calls the blank
// tile n²; the two conversions below are the only code that knows both.
struct SolverBoard {
    int n = 0;
    std::vector<int> cells;
    friend bool operator==(const SolverBoard&, const SolverBoard&) = default;
};

inline constexpr int kSolverSmallest = 3;
inline constexpr int kSolverLargest = 7;

// The game's board. A cell that holds no tile of the board (a draw's 0) comes
// out as -1, which boardProblem reports.
SolverBoard solverBoardOf(const GameState& state);

// A game on a board that boardProblem accepts, as a deal would leave it.
GameState gameStateOf(const SolverBoard& board);

// Why the solver refuses the board, or "" when it takes it: the side is 3 to
// 7 and the cells hold 0 to n² - 1 once each.
std::string boardProblem(const SolverBoard& board);

// True when moves can solve a board that boardProblem accepts.
bool isSolvable(const SolverBoard& board);

// The letter a move is written with: U, D, L or R, the way the tile moves.
char moveLetter(Direction move);

} // namespace tessarine
