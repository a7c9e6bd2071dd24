#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <stop_token>
#include <vector>

#include "engine/solver/grid.h"
#include "engine/solver/pattern_database.h"

namespace tessarine::solving {

enum class SearchEnd { Found, Cancelled, OutOfNodes };

struct SearchResult {
    SearchEnd end = SearchEnd::Found;
    std::vector<SolverMove> moves; // when Found: a shortest solution
    std::uint64_t nodes = 0;       // nodes expanded
};

inline constexpr std::uint64_t kNoNodeLimit = std::numeric_limits<std::uint64_t>::max();

// How often a search looks at its stop token and says how far it has got:
// often enough that a stopped search returns within a millisecond.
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
// after nodeLimit expansions, and soon after stop is requested.
SearchResult searchShortest(const FourByFourHeuristic& heuristic, const Grid& grid,
                            std::stop_token stop, std::uint64_t nodeLimit = kNoNodeLimit,
                            const SearchProgress& progress = {});

// The same search with the lower bound weighted above 1: it dives for a
// solution much sooner, one longer than the shortest by less than the
// weight's factor, and in practice by a few moves.
SearchResult searchWeighted(const FourByFourHeuristic& heuristic, const Grid& grid, Weight weight,
                            std::stop_token stop, std::uint64_t nodeLimit,
                            const SearchProgress& progress = {});

} // namespace tessarine::solving
