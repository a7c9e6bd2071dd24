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

// One deal into mat(1..N²) by rejection: each draw is r × N² rounded half to
// even, kept only when no earlier cell of this deal holds it. The result may
// hold a 0 (and so miss one tile).
void Loadmat(GameState& state, RandomSource& random);

// Deals again until the deal holds no 0 and can be solved.
void dealNewGame(GameState& state, RandomSource& random);

} // namespace tessarine
