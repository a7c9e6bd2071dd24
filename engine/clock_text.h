#pragma once

#include <string>

#include "engine/game_state.h"

namespace tessarine {

// Minutes and seconds, unpadded and without an hours part: 65 gives "1:5".
std::string CalTime(const Long& Timerx);

} // namespace tessarine
