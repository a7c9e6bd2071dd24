#include "engine/clock_text.h"

#include <cmath>
#include <cstdint>

namespace tessarine {

std::string CalTime(const Long& Timerx)
{
    const auto minutes = static_cast<Long>(std::floor(Timerx / 60.0));
    // The product leaves the 32-bit range near the bottom of it, the
    // difference never does.
    const auto seconds = static_cast<Long>(std::int64_t{Timerx} - std::int64_t{minutes} * 60);
    return std::to_string(minutes) + ":" + std::to_string(seconds);
}

} // namespace tessarine
