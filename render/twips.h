#pragma once

#include <cmath>

namespace tessarine {

// Places and sizes are kept in twips; Qt draws in logical pixels.
inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// Left (or top) pixel edge of the cell at zero-based index i when a box of
// boxTwips is cut into n cells. Every cell and every picture part is bounded
// by these edges, so the cells tile the box with no gap and no overlap.
inline int cellEdge(int i, int n, int boxTwips)
{
    const float cell = static_cast<float>(boxTwips) / static_cast<float>(n);
    return twipsToPixels(static_cast<double>(cell * static_cast<float>(i)));
}

} // namespace tessarine
