#include "engine/clock_text.h"

#include <cmath>

namespace tessarine {

std::string clockText(std::int32_t seconds)
{
    const auto minutes = static_cast<std::int32_t>(std::floor(seconds / 60.0));
    // The product leaves the 32-bit range near the bottom of it, the
    // difference never does.
    const auto rest = static_cast<std::int32_t>(std::int64_t{seconds} - std::int64_t{minutes} * 60);
    return std::to_string(minutes) + ":" + std::to_string(rest);
}

} // namespace tessarine
