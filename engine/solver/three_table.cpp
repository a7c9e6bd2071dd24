#include "engine/solver/three_table.h"

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <deque>

namespace tessarine::solving {

namespace {

constexpr int kCells = 9;
constexpr std::uint8_t kUnreached = 0xFF;
constexpr std::uint32_t kFactorials[kCells] = {40320, 5040, 720, 120, 24, 6, 2, 1, 1};

// The Lehmer rank of the cells as a permutation of 0..8: 0 to 9! - 1.
std::uint32_t rankOf(const Grid& grid)
{
    std::uint32_t rank = 0;
    unsigned seen = 0;
    for (int i = 0; i < kCells; ++i) {
        const unsigned value = grid.cells[static_cast<std::size_t>(i)];
        const auto smallerSeen = static_cast<unsigned>(std::popcount(seen & ((1u << value) - 1)));
        rank += (value - smallerSeen) * kFactorials[i];
        seen |= 1u << value;
    }
    return rank;
}

Grid solvedGrid()
{
    Grid grid;
    grid.n = 3;
    for (int i = 0; i < kCells - 1; ++i) {
        grid.cells[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    }
    grid.blank = kCells - 1;
    return grid;
}

} // namespace

ThreeByThreeTable::ThreeByThreeTable() : distance_(362880, kUnreached)
{
    const Grid solved = solvedGrid();
    distance_[rankOf(solved)] = 0;
    std::deque<Grid> queue{solved};
    while (!queue.empty()) {
        const Grid grid = queue.front();
        queue.pop_front();
        const std::uint8_t next = distance_[rankOf(grid)] + 1;
        for (const SolverMove move : kMoves) {
            if (blankAfter(3, grid.blank, move) < 0) {
                continue;
            }
            Grid neighbour = grid;
            play(neighbour, move);
            std::uint8_t& seen = distance_[rankOf(neighbour)];
            if (seen == kUnreached) {
                seen = next;
                queue.push_back(neighbour);
            }
        }
    }
}

int ThreeByThreeTable::distance(const Grid& grid) const
{
    assert(grid.n == 3);
    const std::uint8_t d = distance_[rankOf(grid)];
    assert(d != kUnreached);
    return d;
}

std::vector<SolverMove> ThreeByThreeTable::solve(Grid grid) const
{
    std::vector<SolverMove> moves;
    for (int left = distance(grid); left > 0; --left) {
        for (const SolverMove move : kMoves) {
            if (blankAfter(3, grid.blank, move) < 0) {
                continue;
            }
            Grid neighbour = grid;
            play(neighbour, move);
            if (distance_[rankOf(neighbour)] == left - 1) {
                moves.push_back(move);
                grid = neighbour;
                break;
            }
        }
    }
    return moves;
}

} // namespace tessarine::solving
