#pragma once

#include <cstdint>
#include <optional>

#include "engine/cell_order.h"
#include "engine/game_state.h"

namespace tessarine {

// The four ways a tile slides into the blank: Up slides the tile below the
// blank up, and so on.
enum class Direction { Up, Down, Left, Right };

// The cell of the tile that a move of this direction slides into a blank at
// `blank`. It may lie off the board.
Cell partnerOf(Cell blank, Direction direction);

// The move that takes a move back.
Direction reverseOf(Direction direction);

// A tile sliding into the blank beside it.
struct Move {
    Direction direction = Direction::Up;
    Cell from; // the tile's cell, which the blank takes
    Cell to;   // the blank's cell, which the tile takes
    friend bool operator==(const Move&, const Move&) = default;
};

// What an input comes to on a board: nothing to do with it (no board is
// dealt), no effect (the blank lies at that edge), or a move.
struct MoveReading {
    enum class Kind { NotAMove, NoEffect, Move };
    Kind kind = Kind::NotAMove;
    Move move; // when kind is Move

    bool isMove() const { return kind == Kind::Move; }
};

MoveReading readMove(const GameState& state, Direction direction);

// Makes a move that readMove gave for this very state: the tile and the blank
// change places, and the move counts as a try.
void applyMove(GameState& state, const Move& move);

// A click on a tile in the blank's row or column slides it, and every tile
// between it and the blank, one cell toward the blank: `count` moves of
// `direction`, the one nearest the blank first.
struct LineMove {
    Direction direction;
    int count;
    friend bool operator==(const LineMove&, const LineMove&) = default;
};

// None for the blank itself, a tile in neither of its lines, a cell off the
// board, or a board not yet dealt.
std::optional<LineMove> readLine(const GameState& state, Cell cell);

// True when every tile lies in its home cell.
bool isSolved(const GameState& state);

// Adds one to a count, staying at the top of its range instead of overflowing.
std::int32_t incremented(std::int32_t count);

} // namespace tessarine
