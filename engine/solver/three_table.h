#pragma once

#include <cstdint>
#include <vector>

#include "engine/solver/grid.h"

namespace tessarine::solving {

// The distance home of every reachable 3 x 3 board, found once by a
// breadth-first search from the solved board: 181,440 boards in 363 KB.
class ThreeByThreeTable {
public:
    ThreeByThreeTable();

    // The number of moves of a shortest solution of a solvable 3 x 3 grid.
    int distance(const Grid& grid) const;

    // A shortest solution, found by stepping to a neighbour one move nearer.
    std::vector<SolverMove> solve(Grid grid) const;

private:
    std::vector<std::uint8_t> distance_; // by the rank of the board's permutation
};

} // namespace tessarine::solving
