/*
 * Turns a direction or a chosen cell into moves of the blank, and makes them on a GameState.
 * readMove finds the tile beside the blank through partnerOf, and applyMove swaps the two in tiles
 * and updates state.blank, which must keep naming the cell where the blank lies. readLine changes
 * nothing: it gives only a direction and a count.
 */
#include "engine/board.h"

#include <cassert>
#include <cstdlib>
#include <limits>
#include <utility>

namespace tessarine {

// Rows count downward, so the tile that slides up lies at y + 1. With the blank at (2, 3), Up
// gives (2, 4), off a board of size 3; readMove therefore tests the cell with onBoard.
Cell partnerOf(Cell blank, Direction direction)
{
    switch (direction) {
    case Direction::Up:
        return {blank.x, blank.y + 1};
    case Direction::Down:
        return {blank.x, blank.y - 1};
    case Direction::Left:
        return {blank.x + 1, blank.y};
    case Direction::Right:
        return {blank.x - 1, blank.y};
    }
    return blank;
}

Direction reverseOf(Direction direction)
{
    switch (direction) {
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        return Direction::Up;
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    }
    return direction;
}

MoveReading readMove(const GameState& state, Direction direction)
{
    if (!state.dealt())
        return {};
    const Cell from = partnerOf(state.blank, direction);
    if (!onBoard(from, state.size))
        return {MoveReading::Kind::NoEffect, {}};
    return {MoveReading::Kind::Move, {direction, from, state.blank}};
}

void applyMove(GameState& state, const Move& move)
{
    assert(state.dealt() && move.to == state.blank && onBoard(move.from, state.size) &&
           partnerOf(move.to, move.direction) == move.from);
    auto& tiles = state.tiles;
    // Cell numbers start at 1 and tiles at index 0: at size 3, cell (2, 1) is number 4, index 3.
    std::swap(tiles[static_cast<std::size_t>(cellNumber(move.from, state.size) - 1)],
              tiles[static_cast<std::size_t>(cellNumber(move.to, state.size) - 1)]);
    // From here on, any other move read earlier is stale, as its `to` is no longer the blank's
    // cell.
    state.blank = move.from;
    state.tries = incremented(state.tries);
}

std::optional<LineMove> readLine(const GameState& state, Cell cell)
{
    const Cell blank = state.blank;
    if (!state.dealt() || !onBoard(cell, state.size) || cell == blank)
        return std::nullopt;
    // A move is named for the way its tile goes: toward the blank.
    if (cell.y == blank.y)
        return LineMove{cell.x > blank.x ? Direction::Left : Direction::Right,
                        std::abs(cell.x - blank.x)};
    // With the blank at (2, 1), cell (2, 4) gives Up and a count of 3.
    if (cell.x == blank.x)
        return LineMove{cell.y > blank.y ? Direction::Up : Direction::Down,
                        std::abs(cell.y - blank.y)};
    return std::nullopt;
}

bool isSolved(const GameState& state)
{
    for (int k = 1; k <= state.cells(); ++k) {
        if (state.tileIn(k) != k)
            return false;
    }
    return true;
}

std::int32_t incremented(std::int32_t count)
{
    // At 2147483647 the count stays put, since signed overflow is undefined.
    return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

} // namespace tessarine
