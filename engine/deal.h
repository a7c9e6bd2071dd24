#pragma once

#include <cstdint>

#include "engine/game_state.h"

namespace tessarine {

// Where the deal's randomness comes from. Passed in, so a test can deal from
// a scripted sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Starts the draws again from this seed. A scripted source ignores it.
    virtual void seed(std::uint64_t seed) = 0;
    // Called before every draw. A numbered source ignores it: a number deals
    // the same board at any time of day.
    virtual void reseedFromClock() = 0;
    // A value uniform in [0, 1).
    virtual float next() = 0;
};

// One draw of the whole board, cell by cell in cell order, by rejection: each
// draw is r × size² rounded half to even and is kept only when no earlier cell
// holds it. So the board may hold a 0, and miss a tile.
void drawTiles(GameState& state, RandomSource& random);

// A new game at state.size: the board drawn again until it holds every tile
// and can be solved, the blank found, and both counts at 0.
void deal(GameState& state, RandomSource& random);

} // namespace tessarine
