#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

// Minutes and seconds, unpadded and without an hours part: 65 gives "1:5".
std::string clockText(std::int32_t seconds);

} // namespace tessarine
