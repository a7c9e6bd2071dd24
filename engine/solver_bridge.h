#pragma once

// The game's board and moves as the solver takes them, and back. The game
// numbers its cells down the columns and calls the blank tile n²; the solver
// reads cells row by row with 0 for the blank. This is the only code that
// knows both.

#include "engine/board.h"
#include "engine/game_state.h"
#include "engine/solver/board.h"

namespace tessarine {

// The game's board, for the solver or its isSolvable. A cell that holds no
// tile of the board (a draw's 0) comes out as -1: boardProblem says why, and
// isSolvable is false.
SolverBoard solverBoardOf(const GameState& state);

// A game on a board that boardProblem accepts, as a deal would leave it.
GameState gameStateOf(const SolverBoard& board);

// The game's move for the solver's: both name the way the tile moves.
Direction directionOf(SolverMove move);

} // namespace tessarine
