#include "engine/deal_number.h"

#include <cassert>
#include <chrono>
#include <limits>
#include <random>

namespace tessarine {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

// The splitmix64 finaliser: a bijection on 64 bits that spreads every input bit.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Up to ten decimal digits and nothing else.
std::optional<std::uint64_t> readDigits(std::string_view text)
{
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

} // namespace

std::string dealNumberText(const DealNumber& number)
{
    return std::to_string(number.size) + '-' + std::to_string(number.seed);
}

std::optional<DealNumber> readDealNumber(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    const auto dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto size = readDigits(text.substr(0, dash));
    const auto seed = readDigits(text.substr(dash + 1));
    if (!size || !seed || *size < kSmallestSize || *size > kLargestSize || *seed > kLargestSeed)
        return std::nullopt;
    return DealNumber{static_cast<int>(*size), *seed};
}

void NumberedRandom::seed(std::uint64_t seed)
{
    state_ = seed;
}

// Twenty-four bits make a float exactly, so every machine with IEEE floats
// draws the same values and the deal rounds them the same way.
float NumberedRandom::next()
{
    state_ += kGoldenGamma;
    const std::uint64_t top24 = mix(state_) >> 40;
    return static_cast<float>(top24) * 0x1p-24f;
}

std::uint64_t freshSeed()
{
    std::random_device device;
    const auto high = static_cast<std::uint64_t>(device()) << 32;
    const auto low = static_cast<std::uint64_t>(device());
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Where random_device is a fixed sequence, the clocks still tell runs apart.
    std::uint64_t z = mix((high | low) ^ mix(ticks ^ mix(wall)));
    // Redrawing above the last whole multiple of the range leaves no bias.
    constexpr std::uint64_t range = kLargestSeed + 1;
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                    std::numeric_limits<std::uint64_t>::max() % range;
    while (z >= limit)
        z = mix(z + kGoldenGamma);
    return z % range;
}

GameState dealNumbered(const DealNumber& number)
{
    assert(number.size >= kSmallestSize && number.size <= kLargestSize &&
           number.seed <= kLargestSeed);
    GameState state;
    state.size = number.size;
    NumberedRandom random(number.seed);
    deal(state, random);
    return state;
}

} // namespace tessarine
