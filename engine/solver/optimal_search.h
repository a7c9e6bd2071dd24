#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <stop_token>
#include <vector>

#include "engine/solver/grid.h"
#include "engine/solver/pattern_database.h"

namespace tessarine::solving {

enum class SearchEnd { Found, Cancelled, OutOfNodes, OutOfTime };

struct SearchResult {
    SearchEnd end = SearchEnd::Found;
    std::vector<SolverMove> moves; // when Found: a shortest solution
    std::uint64_t nodes = 0;       // nodes expanded
};

inline constexpr std::uint64_t kNoNodeLimit = std::numeric_limits<std::uint64_t>::max();

// Where a search gives up: after `nodes` expansions, or once the clock has
// passed `deadline`.
struct SearchLimits {
    std::uint64_t nodes = kNoNodeLimit;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

// How often a search looks at its stop token and its deadline and says how
// far it has got: often enough that a stopped search returns within a
// millisecond.
inline constexpr std::uint64_t kProgressEvery = 4096;

// Told the nodes expanded so far, every kProgressEvery of them, on the
// searching thread, just before the search looks at its stop token.
using SearchProgress = std::function<void(std::uint64_t nodes)>;

// How much the lower bound counts against the moves made: a bound on
// moves x denominator + estimate x numerator.
struct Weight {
    int numerator = 1;
    int denominator = 1;
};

// Iterative-deepening A* on a solvable 4 x 4 grid: depth-first searches
// bounded by moves made plus the heuristic's lower bound, the bound raised
// each time to the least total that went past it. A solution found within a
// bound no longer than the shortest solution is a shortest one. Gives up
// past its limits, and soon after stop is requested.
SearchResult searchShortest(const FourByFourHeuristic& heuristic, const Grid& grid,
                            std::stop_token stop, SearchLimits limits = {},
                            const SearchProgress& progress = {});

// The same search with the lower bound weighted above 1: it dives for a
// solution much sooner, one longer than the shortest by less than the
// weight's factor, and in practice by a few moves.
SearchResult searchWeighted(const FourByFourHeuristic& heuristic, const Grid& grid, Weight weight,
                            std::stop_token stop, SearchLimits limits,
                            const SearchProgress& progress = {});

// A 4 x 4 board as the search plays it. Each tile is known by its place in
// the patterns, on the board and on its mirror image, and a move brings its
// group's placement rank and cost up to date from the few cells it passes,
// rather than working them out again from every tile.
class SearchBoard {
public:
    SearchBoard(const FourByFourHeuristic& heuristic, const Grid& grid);

    // A move of the tile at cell `from` into the blank, worked out but not
    // made: the ranks its group has after it, on the board and its mirror.
    struct Move {
        std::uint8_t from = 0;
        SolverMove move = SolverMove::Up;
        std::uint8_t group = 0;
        std::uint8_t mirrorGroup = 0;
        std::uint32_t rank = 0;
        std::uint32_t mirrorRank = 0;
    };
    using Moves = std::array<Move, 4>;

    // Every move but the one that would put the blank back on cell
    // `cameFrom` (none when it is -1), into moves; how many there are. The
    // table entries they read are fetched ahead.
    int movesFrom(int cameFrom, Moves& moves) const;

    // The lower bound after a move, on the board alone and on its mirror:
    // the larger is the bound, and either can rule a move out.
    int directAfter(const Move& move) const
    {
        return direct_ - costs_[move.group] + tables_[move.group][move.rank];
    }
    int mirroredAfter(const Move& move) const
    {
        return mirrored_ - mirrorCosts_[move.mirrorGroup] +
               tables_[move.mirrorGroup][move.mirrorRank];
    }

    // What making a move changed, to take it back.
    struct Undo {
        std::uint8_t blank = 0;
        std::uint8_t cost = 0;
        std::uint8_t mirrorCost = 0;
        std::uint32_t rank = 0;
        std::uint32_t mirrorRank = 0;
    };
    Undo make(const Move& move);
    void takeBack(const Move& move, const Undo& undo);

    int blank() const { return blank_; }
    // The lower bound: the larger of the board's and its mirror's sums.
    int estimate() const { return direct_ > mirrored_ ? direct_ : mirrored_; }
    // The board as it stands.
    Grid grid() const;

private:
    static constexpr int kGroups = FourByFourHeuristic::kGroups;

    // What a tile's place in the patterns says of its moves.
    struct Places;

    const Places& places_;
    std::array<const std::uint8_t*, kGroups> tables_{};
    // The place of the tile on each cell, by the board's cells and by the
    // mirror image's.
    std::array<std::uint8_t, kFourCells> onCell_{};
    std::array<std::uint8_t, kFourCells> onMirrorCell_{};
    int blank_ = 0;
    std::array<std::uint32_t, kGroups> ranks_{};
    std::array<std::uint32_t, kGroups> mirrorRanks_{};
    std::array<int, kGroups> costs_{};
    std::array<int, kGroups> mirrorCosts_{};
    int direct_ = 0;
    int mirrored_ = 0;
};

} // namespace tessarine::solving
