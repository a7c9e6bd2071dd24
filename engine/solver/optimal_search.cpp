#include "engine/solver/optimal_search.h"

#include "engine/solver/prefetch.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace tessarine::solving {

namespace {

constexpr int kFound = -1;
constexpr int kGaveUp = -2;

// A tile's place in the patterns is its group x 8 + its index among the
// group's tiles, kBlank for the blank's.
constexpr std::uint8_t kBlank = 31;
constexpr int kPlaces = 32;

constexpr int groupOfPlace(int place)
{
    return place >> 3;
}

// The moves from each cell of the blank. The tile on `from` slides into the
// blank; sideways on the board is up or down on the mirror image, and the
// other way round. A move up or down passes three cells, which are given by
// the board's cells, or the mirror image's for a move sideways on the board.
struct Step {
    std::uint8_t from = 0;
    std::uint8_t mirrorFrom = 0;
    SolverMove move = SolverMove::Up;
    bool upOrDown = false;
    bool forward = false; // to a cell of a higher number, on both
    std::array<std::uint8_t, 3> passed{};
};

struct Steps {
    std::array<Step, 4> steps{};
    int count = 0;
};

constexpr std::array<Steps, kFourCells> kStepsFrom = [] {
    std::array<Steps, kFourCells> table{};
    for (int blank = 0; blank < kFourCells; ++blank) {
        Steps& steps = table[static_cast<std::size_t>(blank)];
        for (const SolverMove move : kMoves) {
            const int from = blankAfter(4, blank, move);
            if (from < 0) {
                continue;
            }
            Step& step = steps.steps[static_cast<std::size_t>(steps.count++)];
            step.from = static_cast<std::uint8_t>(from);
            step.mirrorFrom = static_cast<std::uint8_t>(transposed(static_cast<unsigned>(from)));
            step.move = move;
            step.upOrDown = from == blank + 4 || blank == from + 4;
            step.forward = blank > from;
            const int start = step.upOrDown ? from : step.mirrorFrom;
            const int end = step.upOrDown ? blank : static_cast<int>(transposed(blank));
            const int low = start < end ? start : end;
            for (int k = 0; k < 3; ++k) {
                step.passed[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(low + 1 + k);
            }
        }
    }
    return table;
}();

} // namespace

// A rank is linear in its digits, and only tiles between the two cells see a
// move: a sideways move changes the moved tile's digit by one; a move up or
// down passes three cells, and the moved tile's digit changes by four less
// the earlier tiles of its group among them, each later one's digit by one.
// So a move changes the rank by the weight of the moved tile's digit, or, up
// or down, by four times that and what each tile passed adds.
struct SearchBoard::Places {
    std::array<std::int32_t, kPlaces> weight{};
    // What the tile at one place adds to the change of rank when the tile
    // at another passes it: less the mover's weight when it comes earlier in
    // their group, its own weight when later, and nothing from another group.
    std::array<std::array<std::int32_t, kPlaces>, kPlaces> passing{};
    // The board's tiles at each place, and each tile's place on the board
    // and, by the name the mirror gives it, on the mirror image.
    std::array<std::uint8_t, kPlaces> tile{};
    std::array<std::uint8_t, kFourCells> placeOf{};
    std::array<std::uint8_t, kFourCells> mirrorPlaceOf{};

    static const Places& get()
    {
        static const Places places;
        return places;
    }

    Places()
    {
        placeOf[0] = kBlank;
        mirrorPlaceOf[0] = kBlank;
        for (int group = 0; group < kGroups; ++group) {
            const auto tiles = FourByFourHeuristic::groupTiles(group);
            const auto count = static_cast<int>(tiles.size());
            assert(count <= 8);
            std::int32_t digitWeight = 1;
            for (int i = count - 1; i >= 0; --i) {
                const int place = group * 8 + i;
                const std::uint8_t tileHere = tiles[static_cast<std::size_t>(i)];
                weight[static_cast<std::size_t>(place)] = digitWeight;
                digitWeight *= kFourCells - i;
                tile[static_cast<std::size_t>(place)] = tileHere;
                placeOf[tileHere] = static_cast<std::uint8_t>(place);
                mirrorPlaceOf[static_cast<std::size_t>(mirrorTile(tileHere))] =
                    static_cast<std::uint8_t>(place);
            }
        }
        for (int mover = 0; mover < kPlaces; ++mover) {
            for (int passed = 0; passed < kPlaces; ++passed) {
                if (mover == kBlank || passed == kBlank ||
                    groupOfPlace(mover) != groupOfPlace(passed) || mover == passed) {
                    continue;
                }
                passing[static_cast<std::size_t>(mover)][static_cast<std::size_t>(passed)] =
                    passed < mover ? -weight[static_cast<std::size_t>(mover)]
                                   : weight[static_cast<std::size_t>(passed)];
            }
        }
    }
};

SearchBoard::SearchBoard(const FourByFourHeuristic& heuristic, const Grid& grid)
    : places_(Places::get()), blank_(grid.blank)
{
    assert(grid.n == 4);
    std::array<std::array<std::uint8_t, kFourCells>, kGroups> cells{};
    std::array<std::array<std::uint8_t, kFourCells>, kGroups> mirrorCells{};
    for (int cell = 0; cell < kFourCells; ++cell) {
        const std::uint8_t tile = grid.cells[static_cast<std::size_t>(cell)];
        const std::uint8_t place = places_.placeOf[tile];
        const std::uint8_t mirrorPlace = places_.mirrorPlaceOf[tile];
        const auto mirrorCell = static_cast<std::uint8_t>(transposed(static_cast<unsigned>(cell)));
        onCell_[static_cast<std::size_t>(cell)] = place;
        onMirrorCell_[mirrorCell] = mirrorPlace;
        if (place != kBlank) {
            cells[static_cast<std::size_t>(groupOfPlace(place))][place & 7u] =
                static_cast<std::uint8_t>(cell);
            mirrorCells[static_cast<std::size_t>(groupOfPlace(mirrorPlace))][mirrorPlace & 7u] =
                mirrorCell;
        }
    }
    for (int group = 0; group < kGroups; ++group) {
        const auto g = static_cast<std::size_t>(group);
        const auto count = static_cast<int>(FourByFourHeuristic::groupTiles(group).size());
        tables_[g] = heuristic.table(group).data();
        ranks_[g] = placementRank(cells[g].data(), count);
        mirrorRanks_[g] = placementRank(mirrorCells[g].data(), count);
        costs_[g] = tables_[g][ranks_[g]];
        mirrorCosts_[g] = tables_[g][mirrorRanks_[g]];
        direct_ += costs_[g];
        mirrored_ += mirrorCosts_[g];
    }
}

Grid SearchBoard::grid() const
{
    Grid grid;
    grid.n = 4;
    grid.blank = blank_;
    for (std::size_t cell = 0; cell < kFourCells; ++cell) {
        grid.cells[cell] = onCell_[cell] == kBlank ? 0 : places_.tile[onCell_[cell]];
    }
    return grid;
}

int SearchBoard::movesFrom(int cameFrom, Moves& moves) const
{
    const Steps& steps = kStepsFrom[static_cast<std::size_t>(blank_)];
    int count = 0;
    for (int i = 0; i < steps.count; ++i) {
        const Step& step = steps.steps[static_cast<std::size_t>(i)];
        if (step.from == cameFrom) {
            continue;
        }
        const std::uint8_t place = onCell_[step.from];
        const std::uint8_t mirrorPlace = onMirrorCell_[step.mirrorFrom];
        const auto& passing = places_.passing[step.upOrDown ? place : mirrorPlace];
        const auto& passedCells = step.upOrDown ? onCell_ : onMirrorCell_;
        const std::int32_t passed = passing[passedCells[step.passed[0]]] +
                                    passing[passedCells[step.passed[1]]] +
                                    passing[passedCells[step.passed[2]]];
        std::int32_t change = places_.weight[place];
        std::int32_t mirrorChange = places_.weight[mirrorPlace];
        if (step.upOrDown) {
            change = 4 * change + passed;
        } else {
            mirrorChange = 4 * mirrorChange + passed;
        }
        if (!step.forward) {
            change = -change;
            mirrorChange = -mirrorChange;
        }
        Move& move = moves[static_cast<std::size_t>(count++)];
        move.from = step.from;
        move.move = step.move;
        move.group = static_cast<std::uint8_t>(groupOfPlace(place));
        move.mirrorGroup = static_cast<std::uint8_t>(groupOfPlace(mirrorPlace));
        move.rank = ranks_[move.group] + static_cast<std::uint32_t>(change);
        move.mirrorRank = mirrorRanks_[move.mirrorGroup] + static_cast<std::uint32_t>(mirrorChange);
        prefetch(tables_[move.group] + move.rank);
        prefetch(tables_[move.mirrorGroup] + move.mirrorRank);
    }
    return count;
}

SearchBoard::Undo SearchBoard::make(const Move& move)
{
    const Undo undo{static_cast<std::uint8_t>(blank_),
                    static_cast<std::uint8_t>(costs_[move.group]),
                    static_cast<std::uint8_t>(mirrorCosts_[move.mirrorGroup]), ranks_[move.group],
                    mirrorRanks_[move.mirrorGroup]};
    const auto mirrorBlank = transposed(static_cast<unsigned>(blank_));
    const auto mirrorFrom = transposed(move.from);
    onCell_[static_cast<std::size_t>(blank_)] = onCell_[move.from];
    onCell_[move.from] = kBlank;
    onMirrorCell_[mirrorBlank] = onMirrorCell_[mirrorFrom];
    onMirrorCell_[mirrorFrom] = kBlank;
    blank_ = move.from;
    const int cost = tables_[move.group][move.rank];
    const int mirrorCost = tables_[move.mirrorGroup][move.mirrorRank];
    direct_ += cost - costs_[move.group];
    mirrored_ += mirrorCost - mirrorCosts_[move.mirrorGroup];
    ranks_[move.group] = move.rank;
    mirrorRanks_[move.mirrorGroup] = move.mirrorRank;
    costs_[move.group] = cost;
    mirrorCosts_[move.mirrorGroup] = mirrorCost;
    return undo;
}

void SearchBoard::takeBack(const Move& move, const Undo& undo)
{
    const auto mirrorBlank = transposed(undo.blank);
    const auto mirrorFrom = transposed(move.from);
    onCell_[move.from] = onCell_[undo.blank];
    onCell_[undo.blank] = kBlank;
    onMirrorCell_[mirrorFrom] = onMirrorCell_[mirrorBlank];
    onMirrorCell_[mirrorBlank] = kBlank;
    blank_ = undo.blank;
    direct_ += undo.cost - costs_[move.group];
    mirrored_ += undo.mirrorCost - mirrorCosts_[move.mirrorGroup];
    ranks_[move.group] = undo.rank;
    mirrorRanks_[move.mirrorGroup] = undo.mirrorRank;
    costs_[move.group] = undo.cost;
    mirrorCosts_[move.mirrorGroup] = undo.mirrorCost;
}

namespace {

template <bool kWeighted> class Search {
public:
    Search(const FourByFourHeuristic& heuristic, const Grid& grid, Weight weight,
           std::stop_token stop, SearchLimits limits, const SearchProgress& progress)
        : board_(heuristic, grid), weight_(weight), stop_(std::move(stop)), limits_(limits),
          progress_(progress),
          timed_(limits.deadline != std::chrono::steady_clock::time_point::max())
    {
        path_.reserve(kPathRoom);
    }

    SearchResult run()
    {
        // Every move takes the blank one step, so every solution has the
        // parity of the blank's distance from its home, and an unweighted
        // bound can skip the totals of the other parity.
        const int blank = board_.blank();
        const int parity = (3 - blank / 4 + 3 - blank % 4) % 2;
        int bound = total(0, board_.estimate());
        for (;;) {
            if (!kWeighted && (bound - parity) % 2 != 0) {
                ++bound;
            }
            const int result = visit(0, bound, board_.estimate(), -1);
            if (result == kFound) {
                return {SearchEnd::Found, path_, nodes_};
            }
            if (result == kGaveUp) {
                return {end_, {}, nodes_};
            }
            bound = result;
        }
    }

private:
    // Room for the longest path without a reallocation: 80 moves solve any
    // board, and a weight of 2 allows twice that.
    static constexpr std::size_t kPathRoom = 256;

    int total(int moves, int estimate) const
    {
        if constexpr (kWeighted) {
            return moves * weight_.denominator + estimate * weight_.numerator;
        } else {
            return moves + estimate;
        }
    }

    // Whether the search must end here, and why in end_.
    bool mustEnd()
    {
        // Counted before it is expanded: nodes_ never passes the limit.
        if (nodes_ == limits_.nodes) {
            end_ = stop_.stop_requested() ? SearchEnd::Cancelled : SearchEnd::OutOfNodes;
            return true;
        }
        ++nodes_;
        if (nodes_ % kProgressEvery != 0) {
            return false;
        }
        if (progress_) {
            progress_(nodes_);
        }
        if (stop_.stop_requested()) {
            end_ = SearchEnd::Cancelled;
            return true;
        }
        if (timed_ && std::chrono::steady_clock::now() >= limits_.deadline) {
            end_ = SearchEnd::OutOfTime;
            return true;
        }
        return false;
    }

    // A node within the bound, whose lower bound is `estimate`, reached by
    // a move from cell `cameFrom`: the least total past bound below it,
    // kFound or kGaveUp.
    int visit(int moves, int bound, int estimate, int cameFrom)
    {
        // Each pattern costs nothing only with its tiles at home.
        if (estimate == 0) {
            return kFound;
        }
        if (mustEnd()) {
            return kGaveUp;
        }
        SearchBoard::Moves next;
        const int count = board_.movesFrom(cameFrom, next);
        // The moves within the bound. Unweighted, by their lower bound: the
        // likeliest way to the goal first, which ends the last search sooner
        // (6% fewer nodes on a thousand deals). Weighted, in a fixed order:
        // there it makes some answers of a bounded effort longer.
        std::array<int, 4> estimates{};
        int kept = 0;
        int least = std::numeric_limits<int>::max();
        for (int i = 0; i < count; ++i) {
            const SearchBoard::Move move = next[static_cast<std::size_t>(i)];
            int after = board_.directAfter(move);
            if constexpr (!kWeighted) {
                // The mirror's table need not be read for a move the
                // board's own sum rules out. The total is then less than
                // the full one, but of the same parity, so the next bound
                // is the same unless every total past this one is larger
                // still; and a bound too low costs a search, never a move.
                const int past = moves + 1 + after;
                if (past > bound) {
                    least = std::min(least, past);
                    continue;
                }
            }
            after = std::max(after, board_.mirroredAfter(move));
            const int past = total(moves + 1, after);
            if (past > bound) {
                least = std::min(least, past);
                continue;
            }
            int at = kept++;
            if constexpr (!kWeighted) {
                for (; at > 0 && estimates[static_cast<std::size_t>(at - 1)] > after; --at) {
                    next[static_cast<std::size_t>(at)] = next[static_cast<std::size_t>(at - 1)];
                    estimates[static_cast<std::size_t>(at)] =
                        estimates[static_cast<std::size_t>(at - 1)];
                }
            }
            next[static_cast<std::size_t>(at)] = move;
            estimates[static_cast<std::size_t>(at)] = after;
        }
        for (int i = 0; i < kept; ++i) {
            const SearchBoard::Move& move = next[static_cast<std::size_t>(i)];
            const int from = board_.blank();
            const SearchBoard::Undo undo = board_.make(move);
            path_.push_back(move.move);
            const int result =
                visit(moves + 1, bound, estimates[static_cast<std::size_t>(i)], from);
            if (result == kFound || result == kGaveUp) {
                return result;
            }
            least = std::min(least, result);
            path_.pop_back();
            board_.takeBack(move, undo);
        }
        return least;
    }

    SearchBoard board_;
    Weight weight_;
    std::stop_token stop_;
    SearchLimits limits_;
    const SearchProgress& progress_;
    bool timed_;
    std::uint64_t nodes_ = 0;
    SearchEnd end_ = SearchEnd::Found;
    std::vector<SolverMove> path_;
};

} // namespace

SearchResult searchShortest(const FourByFourHeuristic& heuristic, const Grid& grid,
                            std::stop_token stop, SearchLimits limits,
                            const SearchProgress& progress)
{
    return Search<false>(heuristic, grid, Weight{}, std::move(stop), limits, progress).run();
}

SearchResult searchWeighted(const FourByFourHeuristic& heuristic, const Grid& grid, Weight weight,
                            std::stop_token stop, SearchLimits limits,
                            const SearchProgress& progress)
{
    assert(weight.numerator > weight.denominator && weight.denominator > 0);
    return Search<true>(heuristic, grid, weight, std::move(stop), limits, progress).run();
}

} // namespace tessarine::solving
