#pragma once

#include <array>
#include <cstdint>

namespace tessarine {

// The widths the rules are written for: board numbers are 16-bit, counts 32-bit.
using Integer = std::int16_t;
using Long = std::int32_t;

inline constexpr int kMatLast = 10000; // mat is indexed 0..10000
inline constexpr int kGridLast = 100;  // grid is indexed 0..100 each way

// Everything a game is. Fixed-size arrays: a smaller board after a larger one
// leaves stale entries beyond N, which nothing reads.
struct GameState {
    // mat[k]: the tile in cell k, in cell order.
    std::array<Integer, kMatLast + 1> mat{};
    // grid[x][y]: the tile at column x, row y; column 1 is the left, row 1 the top.
    std::array<std::array<Integer, kGridLast + 1>, kGridLast + 1> grid{};
    Integer blankX{};
    Integer blankY{};
    Integer divisions{};
    Long triesMade{};
    Long elapsed{};
    Integer cX{}; // last FcXcY result: zero-based column in the source picture
    Integer cY{}; // ... and row
};

} // namespace tessarine
