#include "engine/solver/pattern_database.h"

#include "engine/solver/prefetch.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <numeric>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessarine::solving {

namespace {

constexpr std::uint8_t kUnreached = 0xFF;
constexpr unsigned kAllCells = 0xFFFF;
constexpr int kMaxPatternTiles = 6;

// 2-bit marks, one per placement and region of the blank, kept only for the
// region's lowest cell. Which of the two open marks is the layer being
// expanded alternates, so a layer never needs a pass of its own to relabel.
constexpr std::uint64_t kLowBits = 0x5555555555555555ULL;
enum Mark : unsigned { kUnseen = 0, kOpenA = 1, kOpenB = 2, kDone = 3 };

constexpr unsigned neighboursOf(int cell)
{
    const int row = cell / 4;
    const int column = cell % 4;
    unsigned mask = 0;
    if (row > 0) {
        mask |= 1u << (cell - 4);
    }
    if (row < 3) {
        mask |= 1u << (cell + 4);
    }
    if (column > 0) {
        mask |= 1u << (cell - 1);
    }
    if (column < 3) {
        mask |= 1u << (cell + 1);
    }
    return mask;
}

constexpr std::array<unsigned, kFourCells> kNeighbours = [] {
    std::array<unsigned, kFourCells> table{};
    for (int cell = 0; cell < kFourCells; ++cell) {
        table[static_cast<std::size_t>(cell)] = neighboursOf(cell);
    }
    return table;
}();

constexpr unsigned popcount16(unsigned mask)
{
    // Without a popcount instruction in the baseline instruction set the
    // compiler calls a library routine, which the build feels.
    mask = mask - ((mask >> 1) & 0x5555u);
    mask = (mask & 0x3333u) + ((mask >> 2) & 0x3333u);
    mask = (mask + (mask >> 4)) & 0x0F0Fu;
    return (mask + (mask >> 8)) & 0x1Fu;
}

// The free cells the blank reaches from seed.
unsigned regionOf(unsigned seed, unsigned freeCells)
{
    constexpr unsigned kNotFirstColumn = 0xEEEE;
    constexpr unsigned kNotLastColumn = 0x7777;
    unsigned region = 1u << seed;
    for (;;) {
        const unsigned grown = (region | ((region << 1) & kNotFirstColumn) |
                                ((region >> 1) & kNotLastColumn) | (region << 4) | (region >> 4)) &
                               freeCells;
        if (grown == region) {
            return region;
        }
        region = grown;
    }
}

// The cell of the index-th set bit of mask.
unsigned nthSetCell(unsigned mask, unsigned index)
{
    for (; index > 0; --index) {
        mask &= mask - 1;
    }
    return static_cast<unsigned>(std::countr_zero(mask));
}

// The builds' working memory, twice the tables' own, is freed as each ends,
// but glibc keeps most of it for the program's next allocations, which never
// come: the tables are all that stays. It goes back to the system.
void giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::uint64_t placements(int tiles)
{
    std::uint64_t count = 1;
    for (int i = 0; i < tiles; ++i) {
        count *= static_cast<std::uint64_t>(kFourCells - i);
    }
    return count;
}

// For every set of free cells of the pattern's size, and every free cell,
// which region the cell lies in, named by the index of the region's lowest
// cell among the free cells: four bits a cell, worked out once rather than
// by a flood fill at every move.
class RegionNames {
public:
    explicit RegionNames(int freeCount) : names_(std::size_t{1} << kFourCells, 0)
    {
        for (unsigned freeCells = 0; freeCells <= kAllCells; ++freeCells) {
            if (static_cast<int>(popcount16(freeCells)) != freeCount) {
                continue;
            }
            std::uint64_t names = 0;
            unsigned left = freeCells;
            while (left != 0) {
                const auto lowest = static_cast<unsigned>(std::countr_zero(left));
                const unsigned region = regionOf(lowest, freeCells);
                const std::uint64_t name = popcount16(freeCells & ((1u << lowest) - 1));
                for (unsigned cells = region; cells != 0; cells &= cells - 1) {
                    names |= name << (4 * std::countr_zero(cells));
                }
                left &= ~region;
            }
            names_[freeCells] = names;
        }
    }

    unsigned of(unsigned freeCells, unsigned cell) const
    {
        return static_cast<unsigned>(names_[freeCells] >> (4 * cell)) & 0xFu;
    }

    // Every free cell in the first region: the blank reaches them all.
    bool whole(unsigned freeCells) const { return names_[freeCells] == 0; }

private:
    std::vector<std::uint64_t> names_;
};

// The pattern's size is a constant of the type, so that the arithmetic of
// ranks compiles to multiplications and unrolled loops.
template <int kTiles> class Builder {
public:
    static constexpr int kFree = kFourCells - kTiles;

    Builder(std::span<const std::uint8_t> tiles, std::vector<std::uint8_t>& table)
        : table_(table), regions_(kFree), heads_(headsByRank())
    {
        static_assert(kTiles >= 1 && kTiles <= kMaxPatternTiles);
        assert(static_cast<int>(tiles.size()) == kTiles);
        const std::uint64_t size = placements(kTiles);
        table_.assign(size, kUnreached);
        marks_.assign((size * kFree + 31) / 32, 0);
        const std::size_t blocks = (marks_.size() + kBlockWords - 1) / kBlockWords;
        blocksMarked_[kOpenA].assign(blocks, 0);
        blocksMarked_[kOpenB].assign(blocks, 0);

        std::array<std::uint8_t, kTiles> home{};
        unsigned occupied = 0;
        for (int i = 0; i < kTiles; ++i) {
            home[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(tiles[i] - 1);
            occupied |= 1u << (tiles[i] - 1);
        }
        const std::uint32_t rank = placementRank(home.data(), kTiles);
        table_[rank] = 0;
        const std::uint64_t entry =
            std::uint64_t{rank} * kFree + regions_.of(~occupied & kAllCells, kFourCells - 1);
        marks_[entry / 32] |= std::uint64_t{kOpenA} << (2 * (entry % 32));
        blocksMarked_[kOpenA][entry / 32 / kBlockWords] = 1;
    }

    bool run(const std::stop_token& stop)
    {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
        unsigned open = kOpenA;
        for (int depth = 1;; ++depth) {
            // What the layer after this one marks, this one has not.
            auto& stale = blocksMarked_[open == kOpenA ? kOpenB : kOpenA];
            std::fill(stale.begin(), stale.end(), std::uint8_t{0});
            std::atomic<std::size_t> nextBlock{0};
            std::atomic<bool> any{false};
            auto work = [&] { expandLayer(open, depth, nextBlock, any, stop); };
            // What a helper throws is thrown again here, on the thread that
            // asked for the build: out of a thread it would end the program.
            std::mutex failureMutex;
            std::exception_ptr helperFailure;
            auto help = [&] {
                try {
                    work();
                } catch (...) {
                    const std::lock_guard lock(failureMutex);
                    helperFailure = std::current_exception();
                }
            };
            // Declared after all they use, so that they are joined first
            // should this thread throw.
            std::vector<std::jthread> helpers;
            for (unsigned t = 1; t < threads; ++t) {
                helpers.emplace_back(help);
            }
            work();
            helpers.clear(); // joins them
            if (helperFailure) {
                std::rethrow_exception(helperFailure);
            }
            // Next: a stop may have cut the layer short.
            if (stop.stop_requested()) {
                return false;
            }
            if (!any.load()) {
                return true;
            }
            open = open == kOpenA ? kOpenB : kOpenA;
        }
    }

private:
    // Entries reached are gathered and their marks fetched ahead, so that
    // the many misses of the cache overlap instead of coming one by one.
    static constexpr std::size_t kBatch = 512;
    // Enough for a desktop's cores without holding many buffers.
    static constexpr unsigned kMostThreads = 4;
    // Words of marks handed to a thread at a time.
    static constexpr std::size_t kBlockWords = 1024;

    // The weight of each tile's digit in a rank; none past the last tile.
    static constexpr std::array<std::uint32_t, kFourCells> kWeights = [] {
        std::array<std::uint32_t, kFourCells> weights{};
        std::uint32_t weight = 1;
        for (int i = kTiles - 1; i >= 0; --i) {
            weights[static_cast<std::size_t>(i)] = weight;
            weight *= static_cast<std::uint32_t>(kFourCells - i);
        }
        return weights;
    }();

    // The first tiles of a placement are looked up by the leading part of
    // its rank, the rest worked out digit by digit.
    static constexpr int kHead = kTiles < 3 ? kTiles : 3;
    static constexpr std::uint32_t kTail = [] {
        std::uint32_t tail = 1;
        for (int i = kHead; i < kTiles; ++i) {
            tail *= static_cast<std::uint32_t>(kFourCells - i);
        }
        return tail;
    }();

    struct Head {
        std::uint64_t untaken; // the cells left, in order, four bits each
        std::array<std::uint8_t, kHead> cells;
    };

    // Takes the cell `digit` places along out of the cells left.
    static unsigned take(std::uint64_t& untaken, unsigned digit)
    {
        const unsigned shift = 4 * digit;
        const auto cell = static_cast<unsigned>(untaken >> shift) & 0xFu;
        untaken = (untaken & ((std::uint64_t{1} << shift) - 1)) | (untaken >> shift >> 4 << shift);
        return cell;
    }

    static std::vector<Head> headsByRank()
    {
        std::vector<Head> heads(placements(kHead));
        for (std::uint32_t rank = 0; rank < heads.size(); ++rank) {
            std::array<unsigned, kHead> digits{};
            std::uint32_t rest = rank;
            for (int i = kHead - 1; i >= 0; --i) {
                digits[static_cast<std::size_t>(i)] =
                    rest % static_cast<std::uint32_t>(kFourCells - i);
                rest /= static_cast<std::uint32_t>(kFourCells - i);
            }
            Head& head = heads[rank];
            head.untaken = 0xFEDCBA9876543210ULL;
            for (int i = 0; i < kHead; ++i) {
                head.cells[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(
                    take(head.untaken, digits[static_cast<std::size_t>(i)]));
            }
        }
        return heads;
    }

    // Unrolled, so that each radix is a constant.
    template <int kDigit>
    static void splitTail(std::uint32_t rest, std::array<unsigned, kTiles>& digits)
    {
        constexpr auto kRadix = static_cast<std::uint32_t>(kFourCells - kDigit);
        digits[kDigit] = rest % kRadix;
        if constexpr (kDigit > kHead) {
            splitTail<kDigit - 1>(rest / kRadix, digits);
        }
    }

    // The layer's threads share the marks and the table: every access is
    // atomic, relaxed, since a mark only ever gains bits within a layer and
    // racing writers of a cost write the same depth.
    std::uint64_t wordAt(std::size_t w)
    {
        return std::atomic_ref<std::uint64_t>(marks_[w]).load(std::memory_order_relaxed);
    }

    void addBits(std::size_t w, std::uint64_t bits)
    {
        std::atomic_ref<std::uint64_t>(marks_[w]).fetch_or(bits, std::memory_order_relaxed);
    }

    // Expands the entries of the open layer in blocks of words handed out
    // one at a time, so that threads stay busy however the layer is spread.
    void expandLayer(unsigned open, int depth, std::atomic<std::size_t>& nextBlock,
                     std::atomic<bool>& any, const std::stop_token& stop)
    {
        const unsigned next = open == kOpenA ? kOpenB : kOpenA;
        const auto& blocksOpen = blocksMarked_[open];
        std::vector<std::uint64_t> pending;
        pending.reserve(kBatch + 4 * kTiles);
        bool found = false;
        for (std::size_t begin = nextBlock.fetch_add(kBlockWords);
             begin < marks_.size() && !stop.stop_requested();
             begin = nextBlock.fetch_add(kBlockWords)) {
            if (blocksOpen[begin / kBlockWords] == 0) {
                continue; // most blocks, early and late in the search
            }
            const std::size_t end = std::min(begin + kBlockWords, marks_.size());
            for (std::size_t w = begin; w < end; ++w) {
                const std::uint64_t word = wordAt(w);
                const std::uint64_t low = word & kLowBits;
                const std::uint64_t high = (word >> 1) & kLowBits;
                std::uint64_t matching = open == kOpenA ? low & ~high : high & ~low;
                if (matching == 0) {
                    continue;
                }
                found = true;
                addBits(w, matching * 3); // closed
                for (; matching != 0; matching &= matching - 1) {
                    expand(w * 32 + static_cast<unsigned>(std::countr_zero(matching)) / 2, pending);
                }
                if (pending.size() >= kBatch) {
                    settle(pending, depth, next);
                }
            }
        }
        settle(pending, depth, next);
        if (found) {
            any.store(true);
        }
    }

    // Gathers the entries that one move of a pattern tile into the blank's
    // region leads to.
    void expand(std::uint64_t entry, std::vector<std::uint64_t>& pending) const
    {
        Placement placement;
        placement.rank = static_cast<std::uint32_t>(entry / kFree);
        const Head& head = heads_[placement.rank / kTail];
        std::uint64_t untaken = head.untaken;
        std::array<unsigned, kTiles> digits{};
        if constexpr (kTiles > kHead) {
            splitTail<kTiles - 1>(placement.rank % kTail, digits);
        }
        placement.tileAt.fill(-1);
        unsigned occupied = 0;
        for (int i = 0; i < kTiles; ++i) {
            const unsigned cell = i < kHead ? head.cells[static_cast<std::size_t>(i)]
                                            : take(untaken, digits[static_cast<std::size_t>(i)]);
            placement.cells[static_cast<std::size_t>(i)] = cell;
            placement.tileAt[cell] = static_cast<std::int8_t>(i);
            occupied |= 1u << cell;
        }
        placement.freeCells = ~occupied & kAllCells;
        placement.reach =
            regions_.whole(placement.freeCells)
                ? placement.freeCells
                : regionOf(nthSetCell(placement.freeCells, static_cast<unsigned>(entry % kFree)),
                           placement.freeCells);
        [&]<std::size_t... kTile>(std::index_sequence<kTile...>)
        {
            (expandTile<static_cast<int>(kTile)>(placement, pending), ...);
        }
        (std::make_index_sequence<kTiles>{});
    }

    struct Placement {
        std::uint32_t rank = 0;
        std::array<unsigned, kTiles> cells{};
        std::array<std::int8_t, kFourCells> tileAt{}; // -1 for a free cell
        unsigned freeCells = 0;
        unsigned reach = 0; // the free cells of the blank's region
    };

    // The moves of one tile, whose index is a constant so that its weight in
    // the rank is one too.
    template <int kTile>
    void expandTile(const Placement& placement, std::vector<std::uint64_t>& pending) const
    {
        constexpr std::int64_t kWeight = kWeights[kTile];
        const unsigned from = placement.cells[kTile];
        for (unsigned targets = kNeighbours[from] & placement.reach; targets != 0;
             targets &= targets - 1) {
            const auto to = static_cast<unsigned>(std::countr_zero(targets));
            // A rank is linear in its digits, and only tiles between the two
            // cells see the move: a sideways move changes the moved tile's
            // digit by one; a move up or down passes three cells, and the
            // moved tile's digit changes by four less the earlier tiles among
            // them, each later one's digit by one.
            std::int64_t change = kWeight;
            if (to + 4 == from || to == from + 4) {
                const unsigned low = std::min(from, to);
                std::int64_t crossedEarlier = 0;
                std::int64_t later = 0;
                for (unsigned cell = low + 1; cell < low + 4; ++cell) {
                    const int j = placement.tileAt[cell];
                    if (j >= 0 && j < kTile) {
                        ++crossedEarlier;
                    } else if (j > kTile) {
                        later += kWeights[static_cast<std::size_t>(j)];
                    }
                }
                change = (4 - crossedEarlier) * kWeight + later;
            }
            const auto movedRank = static_cast<std::uint32_t>(to > from ? placement.rank + change
                                                                        : placement.rank - change);
            const std::uint64_t moved =
                std::uint64_t{movedRank} * kFree +
                regions_.of(placement.freeCells ^ (1u << from) ^ (1u << to), from);
            prefetch(&marks_[moved / 32]);
            prefetch(&table_[movedRank]);
            pending.push_back(moved);
        }
    }

    void settle(std::vector<std::uint64_t>& pending, int depth, unsigned nextMark)
    {
        for (const std::uint64_t entry : pending) {
            const std::size_t w = entry / 32;
            const unsigned shift = 2 * (entry % 32);
            if ((wordAt(w) >> shift & 3u) != kUnseen) {
                continue;
            }
            addBits(w, std::uint64_t{nextMark} << shift);
            std::atomic_ref<std::uint8_t>(blocksMarked_[nextMark][w / kBlockWords])
                .store(1, std::memory_order_relaxed);
            std::atomic_ref<std::uint8_t> cost(table_[entry / kFree]);
            if (cost.load(std::memory_order_relaxed) == kUnreached) {
                cost.store(static_cast<std::uint8_t>(depth), std::memory_order_relaxed);
            }
        }
        pending.clear();
    }

    std::vector<std::uint8_t>& table_;
    std::vector<std::uint64_t> marks_;
    // By mark: which blocks of words hold an entry with it.
    std::array<std::vector<std::uint8_t>, 3> blocksMarked_;
    RegionNames regions_;
    std::vector<Head> heads_;
};

//  1  2  3  4
//  5  6  7  8
//  9 10 11 12
// 13 14 15  .
constexpr std::array<std::uint8_t, 6> kLeft = {1, 5, 6, 9, 10, 13};
constexpr std::array<std::uint8_t, 6> kRight = {7, 8, 11, 12, 14, 15};
constexpr std::array<std::uint8_t, 3> kTop = {2, 3, 4};

} // namespace

std::optional<PatternDatabase> PatternDatabase::build(std::span<const std::uint8_t> tiles,
                                                      std::stop_token stop)
{
    PatternDatabase database;
    bool finished = false;
    switch (tiles.size()) {
    case 3:
        finished = Builder<3>(tiles, database.table_).run(stop);
        break;
    case 6:
        finished = Builder<6>(tiles, database.table_).run(stop);
        break;
    default:
        assert(false && "patterns have 3 or 6 tiles");
    }
    if (!finished) {
        return std::nullopt;
    }
    assert(std::find(database.table_.begin(), database.table_.end(), kUnreached) ==
           database.table_.end());
    return database;
}

std::span<const std::uint8_t> FourByFourHeuristic::groupTiles(int group)
{
    switch (group) {
    case 0:
        return kLeft;
    case 1:
        return kRight;
    default:
        return kTop;
    }
}

std::uint64_t FourByFourHeuristic::tableSize(int group)
{
    return placements(static_cast<int>(groupTiles(group).size()));
}

std::unique_ptr<const FourByFourHeuristic> FourByFourHeuristic::build(std::stop_token stop)
{
    std::unique_ptr<FourByFourHeuristic> heuristic(new FourByFourHeuristic);
    for (int group = 0; group < kGroups; ++group) {
        heuristic->databases_[static_cast<std::size_t>(group)] =
            PatternDatabase::build(groupTiles(group), stop);
        if (!heuristic->databases_[static_cast<std::size_t>(group)]) {
            return nullptr;
        }
    }
    giveBackFreedMemory();
    return heuristic;
}

std::unique_ptr<const FourByFourHeuristic>
FourByFourHeuristic::fromTables(std::array<std::vector<std::uint8_t>, kGroups> tables)
{
    std::unique_ptr<FourByFourHeuristic> heuristic(new FourByFourHeuristic);
    for (int group = 0; group < kGroups; ++group) {
        auto& table = tables[static_cast<std::size_t>(group)];
        assert(table.size() == tableSize(group));
        heuristic->databases_[static_cast<std::size_t>(group)].emplace(std::move(table));
    }
    return heuristic;
}

std::span<const std::uint8_t> FourByFourHeuristic::table(int group) const
{
    return databases_[static_cast<std::size_t>(group)]->table();
}

int FourByFourHeuristic::groupCost(int group, const Positions& positions) const
{
    const auto tiles = groupTiles(group);
    std::array<std::uint8_t, kMaxPatternTiles> cells{};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        cells[i] = positions[tiles[i]];
    }
    return databases_[static_cast<std::size_t>(group)]->cost(
        placementRank(cells.data(), static_cast<int>(tiles.size())));
}

int FourByFourHeuristic::mirrorGroupCost(int group, const Positions& positions) const
{
    // In the mirror image, tile t stands where the board has tile
    // mirrorTile(t), drawn in the diagonal.
    const auto tiles = groupTiles(group);
    std::array<std::uint8_t, kMaxPatternTiles> cells{};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        cells[i] = static_cast<std::uint8_t>(
            transposed(positions[static_cast<std::size_t>(mirrorTile(tiles[i]))]));
    }
    return databases_[static_cast<std::size_t>(group)]->cost(
        placementRank(cells.data(), static_cast<int>(tiles.size())));
}

int FourByFourHeuristic::estimate(const Positions& positions) const
{
    int direct = 0;
    int mirrored = 0;
    for (int group = 0; group < kGroups; ++group) {
        direct += groupCost(group, positions);
        mirrored += mirrorGroupCost(group, positions);
    }
    return std::max(direct, mirrored);
}

std::size_t FourByFourHeuristic::bytes() const
{
    std::size_t total = 0;
    for (const auto& database : databases_) {
        total += database->bytes();
    }
    return total;
}

} // namespace tessarine::solving
