#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "engine/solver/grid.h"

namespace tessarine::solving {

// Brings home, on a solvable grid, every tile outside the bottom-right
// corner of side `corner`: the top row, then the left column, then the next
// row and column in, never moving a tile again once it is home. Each tile is
// steered home the shortest way the tiles already home allow, by an A*
// search over the cells it and the blank can take; the last two of a row or
// column go home together, which a tile on its own cannot always do. Moves
// made are played on grid and appended to moves. False when stop is
// requested first.
class Reducer {
public:
    explicit Reducer(std::stop_token stop) : stop_(std::move(stop)) {}

    bool reduce(Grid& grid, int corner, std::vector<SolverMove>& moves);

private:
    // Brings the tiles of a line of cells home in order, locking each, the
    // last two together. False when stop is requested first.
    bool bringHome(Grid& grid, std::uint64_t& locked, const std::vector<int>& line,
                   std::vector<SolverMove>& moves);

    // Brings the tile that belongs in each target cell there together.
    void place(Grid& grid, std::uint64_t locked, const std::vector<int>& targets,
               std::vector<SolverMove>& moves);

    std::stop_token stop_;
    std::vector<std::int32_t> parent_;            // by state of the search, -1 when unseen
    std::vector<std::uint16_t> moves_;            // by state: the fewest moves to reach it
    std::vector<std::vector<std::int32_t>> open_; // states to expand, by their bound
};

// The bottom-right corner of side m of a grid whose other tiles are all home,
// as a grid of its own: solving it solves the whole, move for move.
Grid cornerOf(const Grid& grid, int m);

} // namespace tessarine::solving
