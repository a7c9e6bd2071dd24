#include "engine/solver/optimal_search.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace tessarine::solving {

namespace {

constexpr int kFound = -1;
constexpr int kGaveUp = -2;

class Search {
public:
    Search(const FourByFourHeuristic& heuristic, const Grid& grid, Weight weight,
           std::stop_token stop, std::uint64_t nodeLimit, const SearchProgress& progress)
        : heuristic_(heuristic), weight_(weight), stop_(std::move(stop)), nodeLimit_(nodeLimit),
          progress_(progress), blank_(grid.blank)
    {
        assert(grid.n == 4);
        for (int cell = 0; cell < kFourCells; ++cell) {
            const std::uint8_t tile = grid.cells[static_cast<std::size_t>(cell)];
            cells_[static_cast<std::size_t>(cell)] = tile;
            positions_[tile] = static_cast<std::uint8_t>(cell);
        }
        for (int group = 0; group < FourByFourHeuristic::kGroups; ++group) {
            direct_[static_cast<std::size_t>(group)] = heuristic_.groupCost(group, positions_);
            mirrored_[static_cast<std::size_t>(group)] =
                heuristic_.mirrorGroupCost(group, positions_);
        }
    }

    SearchResult run()
    {
        // Every move takes the blank one step, so every solution has the
        // parity of the blank's distance from its home, and an unweighted
        // bound can skip the totals of the other parity.
        const int parity = (3 - blank_ / 4 + 3 - blank_ % 4) % 2;
        const bool weighted = weight_.numerator != weight_.denominator;
        int bound = estimate() * weight_.numerator;
        for (;;) {
            if (!weighted && (bound - parity) % 2 != 0) {
                ++bound;
            }
            const int result = visit(0, bound, false, SolverMove::Up);
            if (result == kFound) {
                return {SearchEnd::Found, path_, nodes_};
            }
            if (result == kGaveUp) {
                return {stopped_ ? SearchEnd::Cancelled : SearchEnd::OutOfNodes, {}, nodes_};
            }
            bound = result;
        }
    }

private:
    int estimate() const
    {
        int direct = 0;
        int mirrored = 0;
        for (int group = 0; group < FourByFourHeuristic::kGroups; ++group) {
            direct += direct_[static_cast<std::size_t>(group)];
            mirrored += mirrored_[static_cast<std::size_t>(group)];
        }
        return std::max(direct, mirrored);
    }

    // The least total past bound below this node, kFound or kGaveUp.
    int visit(int moves, int bound, bool hasLast, SolverMove last)
    {
        const int lowerBound = estimate();
        const int total = moves * weight_.denominator + lowerBound * weight_.numerator;
        if (total > bound) {
            return total;
        }
        // Each pattern costs nothing only with its tiles at home.
        if (lowerBound == 0) {
            return kFound;
        }
        // Counted before it is expanded: nodes_ never passes the limit.
        if (nodes_ == nodeLimit_) {
            stopped_ = stop_.stop_requested();
            return kGaveUp;
        }
        ++nodes_;
        if (nodes_ % kProgressEvery == 0) {
            if (progress_) {
                progress_(nodes_);
            }
            if (stop_.stop_requested()) {
                stopped_ = true;
                return kGaveUp;
            }
        }
        int least = std::numeric_limits<int>::max();
        for (const SolverMove move : kMoves) {
            if (hasLast && move == opposite(last)) {
                continue;
            }
            const int next = blankAfter(4, blank_, move);
            if (next < 0) {
                continue;
            }
            const int from = blank_;
            const std::uint8_t tile = cells_[static_cast<std::size_t>(next)];
            slide(tile, next, from);
            const int group = heuristic_.groupOf(tile);
            const int mirrorGroup = heuristic_.mirrorGroupOf(tile);
            const int directBefore = direct_[static_cast<std::size_t>(group)];
            const int mirroredBefore = mirrored_[static_cast<std::size_t>(mirrorGroup)];
            direct_[static_cast<std::size_t>(group)] = heuristic_.groupCost(group, positions_);
            mirrored_[static_cast<std::size_t>(mirrorGroup)] =
                heuristic_.mirrorGroupCost(mirrorGroup, positions_);
            path_.push_back(move);

            const int result = visit(moves + 1, bound, true, move);
            if (result == kFound || result == kGaveUp) {
                return result;
            }
            least = std::min(least, result);

            path_.pop_back();
            direct_[static_cast<std::size_t>(group)] = directBefore;
            mirrored_[static_cast<std::size_t>(mirrorGroup)] = mirroredBefore;
            slide(tile, from, next);
        }
        return least;
    }

    // Tile goes from cell `from` into the blank at `to`.
    void slide(std::uint8_t tile, int from, int to)
    {
        cells_[static_cast<std::size_t>(to)] = tile;
        cells_[static_cast<std::size_t>(from)] = 0;
        positions_[tile] = static_cast<std::uint8_t>(to);
        positions_[0] = static_cast<std::uint8_t>(from);
        blank_ = from;
    }

    const FourByFourHeuristic& heuristic_;
    Weight weight_;
    std::stop_token stop_;
    std::uint64_t nodeLimit_;
    const SearchProgress& progress_;
    std::uint64_t nodes_ = 0;
    bool stopped_ = false;
    std::array<std::uint8_t, kFourCells> cells_{};
    FourByFourHeuristic::Positions positions_{};
    int blank_;
    std::array<int, FourByFourHeuristic::kGroups> direct_{};
    std::array<int, FourByFourHeuristic::kGroups> mirrored_{};
    std::vector<SolverMove> path_;
};

} // namespace

SearchResult searchShortest(const FourByFourHeuristic& heuristic, const Grid& grid,
                            std::stop_token stop, std::uint64_t nodeLimit,
                            const SearchProgress& progress)
{
    return Search(heuristic, grid, Weight{}, std::move(stop), nodeLimit, progress).run();
}

SearchResult searchWeighted(const FourByFourHeuristic& heuristic, const Grid& grid, Weight weight,
                            std::stop_token stop, std::uint64_t nodeLimit,
                            const SearchProgress& progress)
{
    assert(weight.numerator > weight.denominator && weight.denominator > 0);
    return Search(heuristic, grid, weight, std::move(stop), nodeLimit, progress).run();
}

} // namespace tessarine::solving
