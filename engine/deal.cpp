#include "engine/deal.h"

#include "engine/solver_bridge.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <random>

namespace tessarine {

namespace {

// The splitmix64 finaliser: a bijection on 64 bits that spreads every input bit.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &whole);
#else
    localtime_r(&whole, &local);
#endif
    const auto fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

// Nearest integer, halves to the even neighbour, whatever the floating-point
// environment says.
int roundHalfEven(float value)
{
    const float below = std::floor(value);
    const float above = below + 1.0f;
    const float fraction = value - below; // exact for floats this small
    float nearest = below;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f)) {
        nearest = above;
    }
    return static_cast<int>(nearest);
}

bool holdsEveryTile(const GameState& state)
{
    const auto first = state.tiles.begin();
    return std::find(first, first + state.cells(), Tile{0}) == first + state.cells();
}

} // namespace

ClockSeededRandom::ClockSeededRandom()
{
    std::random_device device;
    const auto high = static_cast<std::uint64_t>(device()) << 32;
    const auto low = static_cast<std::uint64_t>(device());
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    state_ = mix((high | low) ^ ticks);
}

void ClockSeededRandom::reseedFromClock()
{
    reseed(secondsSinceMidnight());
}

void ClockSeededRandom::reseed(float secondsSinceMidnight)
{
    state_ = mix(state_ ^ std::bit_cast<std::uint32_t>(secondsSinceMidnight));
}

float ClockSeededRandom::next()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    const std::uint64_t top24 = mix(state_) >> 40;
    return static_cast<float>(top24) * 0x1p-24f;
}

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
