/*
 * Deals by drawing whole boards until one is complete and solvable. The caller sets state.size
 * first; drawTiles then fills state.tiles with distinct numbers, and deal tests them, finds the
 * blank and clears the counts.
 */
#include "engine/deal.h"

#include "engine/solver_bridge.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tessarine {

namespace {

// Nearest integer, halves to the even neighbour, whatever the floating-point
// environment says.
int roundHalfEven(float value)
{
    const float below = std::floor(value);
    const float above = below + 1.0f;
    const float fraction = value - below; // exact for floats this small
    float nearest = below;
    // On a tie an odd lower neighbour rounds up: 2.5 gives 2, 3.5 gives 4.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f)) {
        nearest = above;
    }
    return static_cast<int>(nearest);
}

// Looking for 0 is enough: the draws are distinct and lie in 0 to cells, so at size 3 nine cells
// hold nine of ten values, and without a 0 those are 1 to 9.
bool holdsEveryTile(const GameState& state)
{
    const auto first = state.tiles.begin();
    return std::find(first, first + state.cells(), Tile{0}) == first + state.cells();
}

} // namespace

void drawTiles(GameState& state, RandomSource& random)
{
    const int cells = state.cells();
    assert(state.size >= kSmallestSize && state.size <= kLargestSize);
    const float scale = static_cast<float>(cells);
    const auto first = state.tiles.begin();
    int filled = 0;
    while (filled != cells) {
        random.reseedFromClock();
        const float r = random.next();
        assert(r >= 0.0f && r < 1.0f);
        const auto c = static_cast<Tile>(roundHalfEven(r * scale));
        // Only the filled part is searched, as later cells may hold an earlier draw. A duplicate
        // is dropped and drawn again.
        if (std::find(first, first + filled, c) == first + filled)
            state.tiles[static_cast<std::size_t>(filled++)] = c;
    }
}

void deal(GameState& state, RandomSource& random)
{
    do {
        drawTiles(state, random);
    } while (!holdsEveryTile(state) || !isSolvable(solverBoardOf(state)));
    const auto first = state.tiles.begin();
    const auto blank = std::find(first, first + state.cells(), Tile(state.blankTile()));
    state.blank = cellOf(static_cast<int>(blank - first) + 1, state.size);
    state.tries = 0;
    state.elapsed = 0;
}

} // namespace tessarine
