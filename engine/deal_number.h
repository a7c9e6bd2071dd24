#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/deal.h"
#include "engine/game_state.h"

namespace tessarine {

// A deal's number: the board's size and a seed, written "4-2718281828". The
// same number deals the same board on any machine and in any later version,
// so it may never change how it deals.
struct DealNumber {
    int size = 4;
    std::uint64_t seed = 0; // at most kLargestSeed

    friend bool operator==(const DealNumber&, const DealNumber&) = default;
};

inline constexpr std::uint64_t kLargestSeed = 9'999'999'999; // ten decimal digits

// "4-2718281828": the size, a dash, the seed without leading zeros.
std::string dealNumberText(const DealNumber& number);

// The number as a player types or pastes it: spaces around it are allowed,
// nothing else. None for a size out of range, a seed of more than ten digits
// or anything that is not a number.
std::optional<DealNumber> readDealNumber(std::string_view text);

// The generator a deal number feeds. Its draws are fixed by the seed alone:
// integer arithmetic of its own, no standard library distribution, and no
// clock.
class NumberedRandom final : public RandomSource {
public:
    explicit NumberedRandom(std::uint64_t start = 0) { seed(start); }
    void seed(std::uint64_t seed) override;
    void reseedFromClock() override {}
    float next() override;

private:
    std::uint64_t state_ = 0;
};

// A seed nobody can guess, from the system, for a fresh deal.
std::uint64_t freshSeed();

// The board this number deals, with both counts at 0.
GameState dealNumbered(const DealNumber& number);

} // namespace tessarine
