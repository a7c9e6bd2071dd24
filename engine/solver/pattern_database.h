#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

namespace tessarine::solving {

// Cells of the 4 x 4 board in reading order, 0 to 15; tile t (1 to 15) is at
// home in cell t - 1 and the blank in cell 15.
inline constexpr int kFourCells = 16;

// Where k tiles stand, as an index into a table of 16! / (16 - k)! entries:
// each cell is counted among the cells the earlier tiles leave free.
inline std::uint32_t placementRank(const std::uint8_t* cells, int count)
{
    std::uint32_t rank = 0;
    unsigned used = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned cell = cells[i];
        const auto usedBelow = static_cast<unsigned>(std::popcount(used & ((1u << cell) - 1)));
        rank = rank * static_cast<std::uint32_t>(kFourCells - i) + (cell - usedBelow);
        used |= 1u << cell;
    }
    return rank;
}

// The board drawn in its main diagonal: where a cell's tile goes, and what
// a tile is called there so that the mirror image of the solved board is the
// solved board. A board and its mirror image are as far from solved.
constexpr unsigned transposed(unsigned cell)
{
    return (cell % 4) * 4 + cell / 4;
}

constexpr int mirrorTile(int tile)
{
    return static_cast<int>(transposed(static_cast<unsigned>(tile - 1))) + 1;
}

// The fewest moves of its own tiles that bring a pattern of up to six tiles
// home, from every placement of them, whatever the other tiles are: those
// are free, so the blank passes through their cells at no cost. Because a
// move moves one tile only, the costs of disjoint patterns add up to a lower
// bound of the moves that solve the board.
class PatternDatabase {
public:
    // A breadth-first search over placements of the tiles together with the
    // region of free cells the blank can reach, from the solved board.
    // Nothing, when stop is requested first.
    static std::optional<PatternDatabase> build(std::span<const std::uint8_t> tiles,
                                                std::stop_token stop);
    // A table built before, read back from where it was kept.
    explicit PatternDatabase(std::vector<std::uint8_t> table) : table_(std::move(table)) {}

    int cost(std::uint32_t rank) const { return table_[rank]; }
    std::size_t bytes() const { return table_.size(); }
    // The costs, by placement rank.
    std::span<const std::uint8_t> table() const { return table_; }

private:
    PatternDatabase() = default;

    std::vector<std::uint8_t> table_;
};

// A lower bound of the moves left on a 4 x 4 board: the tiles split into
// disjoint patterns of 6, 6 and 3 tiles whose costs add up. The board's mirror
// image in the main diagonal (tiles relabelled to match, so that it has the
// same distance home) splits differently and gives a second sum; the larger
// one is used.
class FourByFourHeuristic {
public:
    static constexpr int kGroups = 3;

    // Nothing, when stop is requested first.
    static std::unique_ptr<const FourByFourHeuristic> build(std::stop_token stop);
    // Tables built before, one a group in group order, each of
    // tableSize(group) entries.
    static std::unique_ptr<const FourByFourHeuristic>
    fromTables(std::array<std::vector<std::uint8_t>, kGroups> tables);

    // The tiles of a group, 1 to 15, and how many entries its table has.
    static std::span<const std::uint8_t> groupTiles(int group);
    static std::uint64_t tableSize(int group);
    // The costs of a group's table, by placement rank.
    std::span<const std::uint8_t> table(int group) const;

    // Positions are indexed by tile, tile 0 being the blank.
    using Positions = std::array<std::uint8_t, kFourCells>;

    int groupCost(int group, const Positions& positions) const;
    int mirrorGroupCost(int group, const Positions& positions) const;

    // The lower bound itself, summed from scratch; the search keeps its
    // sums up to date move by move instead.
    int estimate(const Positions& positions) const;

    std::size_t bytes() const;

private:
    FourByFourHeuristic() = default;

    std::array<std::optional<PatternDatabase>, kGroups> databases_;
};

} // namespace tessarine::solving
