#pragma once

#include "engine/game_state.h"

namespace tessarine {

// Where the deal's randomness comes from. Passed in, so a test can deal from
// a scripted sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called before every draw: the real source mixes the time of day in.
    virtual void reseedFromClock() = 0;
    // A value uniform in [0, 1).
    virtual float next() = 0;
};

// Mixes each re-seed into its state rather than replacing it, so that draws
// keep varying while the time of day stands still and a deal never waits
// for the clock.
class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    void reseedFromClock() override;
    float next() override;
    void reseed(float secondsSinceMidnight);

private:
    unsigned long long state_;
};

// One draw of the whole board, cell by cell in cell order, by rejection: each
// draw is r × size² rounded half to even and is kept only when no earlier cell
// holds it. So the board may hold a 0, and miss a tile.
void drawTiles(GameState& state, RandomSource& random);

// A new game at state.size: the board drawn again until it holds every tile
// and can be solved, the blank found, and both counts at 0.
void deal(GameState& state, RandomSource& random);

} // namespace tessarine
