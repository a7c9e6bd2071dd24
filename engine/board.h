#pragma once

#include "engine/cell_order.h"
#include "engine/game_state.h"

#include <optional>

namespace tessarine {

// Leaves in cX, cY the zero-based column and row of the source picture part
// that tile AD shows; a number that is no tile of the board changes nothing.
void FcXcY(GameState& state, const Integer& AD);

enum class Direction { Up, Down, Left, Right };

// The cell of the tile that a move slides into the blank: Up takes the tile
// below it, and so on. It may lie off the board.
Cell partnerOf(Cell blank, Direction direction);

// One move: the edge test, then the exchange of the blank with its partner in
// grid and in mat, and the blank's new place, so the state is whole before
// anything paints or checks for a win. Returns false, changing nothing, when
// the edge blocks it or no board has been dealt.
bool slide(GameState& state, Direction direction);

// The moves that slide the tile in `cell`, and every tile between it and the
// blank, one cell toward the blank: `count` moves of `direction`, nearest the
// blank first. None for the blank itself, a tile in neither the blank's row
// nor its column, a cell off the board, or an undealt board.
struct LineMove {
    Direction direction;
    int count;
};
std::optional<LineMove> lineMoveFor(const GameState& state, Cell cell);

// Which form of the board a painting pass reads: a new game lays mat out
// into grid, a committed move refreshes mat from grid.
enum class PassMode { LayOut, Refresh };

// Brings mat and grid into line in cell order, finds the blank again and
// leaves the FcXcY lookup of the last cell in cX, cY.
void syncForms(GameState& state, PassMode mode);

// True when every tile of mat lies in its home cell.
bool isSolved(const GameState& state);

// True when some sequence of moves brings the tiles of mat home: the parity
// of the permutation, blank included, equals the parity of the blank's
// taxicab distance from the bottom-right cell.
bool isSolvable(const GameState& state);

// Adds one to a count, staying at the top of its range instead of overflowing.
Long incremented(Long count);

} // namespace tessarine
