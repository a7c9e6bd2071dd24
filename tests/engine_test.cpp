#include "engine/board.h"
#include "engine/cell_order.h"
#include "engine/clock_text.h"
#include "engine/deal.h"
#include "engine/game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace tessarine {
namespace {

constexpr int kSmallest = 3;
constexpr int kLargest = 7;

// The tiles of mat(1..N²), cell order.
std::vector<int> tilesOf(const GameState& state)
{
    const int cells = state.divisions * state.divisions;
    return {state.mat.begin() + 1, state.mat.begin() + 1 + cells};
}

void setTiles(GameState& state, const std::vector<int>& tiles)
{
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        state.mat[k + 1] = static_cast<Integer>(tiles[k]);
    }
}

std::vector<int> solvedTiles(int n)
{
    std::vector<int> tiles(static_cast<std::size_t>(n * n));
    std::iota(tiles.begin(), tiles.end(), 1);
    return tiles;
}

// A board of side n holding tiles, laid out as a new game lays it out.
GameState dealtBoard(int n, const std::vector<int>& tiles)
{
    GameState state;
    state.divisions = static_cast<Integer>(n);
    setTiles(state, tiles);
    syncForms(state, PassMode::LayOut);
    return state;
}

// The solved board with the blank exchanged into the given cell.
GameState boardWithBlankAt(int n, Cell blank)
{
    auto tiles = solvedTiles(n);
    std::swap(tiles[static_cast<std::size_t>(cellNumber(blank, n) - 1)], tiles.back());
    return dealtBoard(n, tiles);
}

bool isPermutationOfTiles(std::vector<int> tiles, int n)
{
    std::sort(tiles.begin(), tiles.end());
    return tiles == solvedTiles(n);
}

// Hands out a fixed sequence of draws and insists on a re-seed before each.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<float> draws) : draws_(std::move(draws)) {}

    void reseedFromClock() override { reseeded_ = true; }

    float next() override
    {
        EXPECT_TRUE(reseeded_) << "drew without re-seeding first";
        reseeded_ = false;
        if (draws_.empty()) {
            // Throwing, since a deal fed anything further might never end.
            throw std::runtime_error("the script ran out of draws");
        }
        const float r = draws_.front();
        draws_.pop_front();
        return r;
    }

    std::size_t remaining() const { return draws_.size(); }

private:
    std::deque<float> draws_;
    bool reseeded_ = false;
};

// A draw that rounds to c on a board of `cells` cells; draws stay below 1.
float drawFor(int c, int cells)
{
    if (c == cells) {
        return std::nextafter(1.0f, 0.0f);
    }
    return static_cast<float>(c) / static_cast<float>(cells);
}

std::deque<float> drawsFor(const std::vector<int>& values, int cells)
{
    std::deque<float> draws;
    for (const int c : values) {
        draws.push_back(drawFor(c, cells));
    }
    return draws;
}

// A time of day that stands still. A 7x7 deal takes a few thousand draws;
// running into the bound means draws no longer vary.
class FrozenClockRandom final : public RandomSource {
public:
    void reseedFromClock() override { inner_.reseed(1234.0f); }
    float next() override
    {
        if (++draws_ > 10'000'000) {
            throw std::runtime_error("the deal does not end while the clock stands still");
        }
        return inner_.next();
    }

private:
    ClockSeededRandom inner_;
    long draws_ = 0;
};

// ---- Cell order and picture lookup ----

TEST(CellOrder, RoundTripsEveryCellAtEverySize)
{
    for (int n = kSmallest; n <= kLargest; ++n) {
        for (int k = 1; k <= n * n; ++k) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " k=" << k);
            const Cell cell = cellOf(k, n);
            EXPECT_GE(cell.x, 1);
            EXPECT_LE(cell.x, n);
            EXPECT_GE(cell.y, 1);
            EXPECT_LE(cell.y, n);
            EXPECT_EQ(cellNumber(cell, n), k);
        }
    }
}

TEST(CellOrder, NumbersDownTheColumnsOfAFourByFourBoard)
{
    const int table[4][4] = {{1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}};
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            const int k = table[row - 1][column - 1];
            EXPECT_EQ(cellNumber({column, row}, 4), k);
            EXPECT_EQ(cellOf(k, 4), (Cell{column, row}));
        }
    }
}

TEST(FcXcY, FindsThePicturePartOrLeavesTheLastOne)
{
    struct Row {
        const char* name;
        int n;
        int tile;
        int cX;
        int cY;
    };
    constexpr int kBefore = 5; // distinct from every expected result
    const Row rows[] = {
        {"first tile", 4, 1, 0, 0},
        {"blank tile at 3", 3, 9, 2, 2},
        {"blank tile at 7", 7, 49, 6, 6},
        {"tile 7 at 4 is column 2 row 3", 4, 7, 1, 2},
        {"tile 4 at 3 heads the second column", 3, 4, 1, 0},
        {"zero is no tile", 4, 0, kBefore, kBefore},
        {"negative is no tile", 4, -1, kBefore, kBefore},
        {"one past the blank at 4", 4, 17, kBefore, kBefore},
        {"one past the blank at 3", 3, 10, kBefore, kBefore},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameState state;
        state.divisions = static_cast<Integer>(row.n);
        state.cX = kBefore;
        state.cY = kBefore;
        const auto tile = static_cast<Integer>(row.tile);
        FcXcY(state, tile);
        EXPECT_EQ(state.cX, row.cX);
        EXPECT_EQ(state.cY, row.cY);
        EXPECT_EQ(tile, row.tile);
    }
}

// ---- Moves ----

TEST(Slide, TestsTheEdgeAndExchangesWithThePartner)
{
    struct Row {
        const char* name;
        int n;
        Cell blank;
        Direction direction;
        bool moves;
        Cell partner;
    };
    const Row rows[] = {
        {"bottom right, Up is blocked", 4, {4, 4}, Direction::Up, false, {}},
        {"bottom right, Left is blocked", 4, {4, 4}, Direction::Left, false, {}},
        {"bottom right, Down takes the tile above", 4, {4, 4}, Direction::Down, true, {4, 3}},
        {"bottom right, Right takes the tile left", 4, {4, 4}, Direction::Right, true, {3, 4}},
        {"top left, Down is blocked", 4, {1, 1}, Direction::Down, false, {}},
        {"top left, Right is blocked", 4, {1, 1}, Direction::Right, false, {}},
        {"top left, Up takes the tile below", 4, {1, 1}, Direction::Up, true, {1, 2}},
        {"top left, Left takes the tile right", 4, {1, 1}, Direction::Left, true, {2, 1}},
        {"top right, Left is blocked", 5, {5, 1}, Direction::Left, false, {}},
        {"bottom left, Up is blocked", 5, {1, 5}, Direction::Up, false, {}},
        {"centre, Up", 3, {2, 2}, Direction::Up, true, {2, 3}},
        {"centre, Down", 3, {2, 2}, Direction::Down, true, {2, 1}},
        {"centre, Left", 3, {2, 2}, Direction::Left, true, {3, 2}},
        {"centre, Right", 3, {2, 2}, Direction::Right, true, {1, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameState state = boardWithBlankAt(row.n, row.blank);
        ASSERT_EQ(state.blankX, row.blank.x);
        ASSERT_EQ(state.blankY, row.blank.y);
        const GameState before = state;

        EXPECT_EQ(slide(state, row.direction), row.moves);

        auto expectedGrid = before.grid;
        if (row.moves) {
            std::swap(expectedGrid[row.blank.x][row.blank.y],
                      expectedGrid[row.partner.x][row.partner.y]);
        }
        EXPECT_EQ(state.grid, expectedGrid);
        const Cell blankAfter = row.moves ? row.partner : row.blank;
        EXPECT_EQ(state.blankX, blankAfter.x);
        EXPECT_EQ(state.blankY, blankAfter.y);

        // The move leaves the state whole: a full pass finds nothing to change.
        GameState synced = state;
        syncForms(synced, PassMode::Refresh);
        EXPECT_EQ(state.mat, synced.mat);
        EXPECT_EQ(state.blankX, synced.blankX);
        EXPECT_EQ(state.blankY, synced.blankY);
    }
}

TEST(Slide, OppositeMovesFromAnInnerCellRestoreTheBoard)
{
    const std::pair<Direction, Direction> pairs[] = {{Direction::Up, Direction::Down},
                                                     {Direction::Left, Direction::Right}};
    for (const auto& [there, back] : pairs) {
        SCOPED_TRACE(static_cast<int>(there));
        GameState state = boardWithBlankAt(4, {2, 3});
        const GameState before = state;
        ASSERT_TRUE(slide(state, there));
        EXPECT_NE(state.grid, before.grid);
        ASSERT_TRUE(slide(state, back));
        EXPECT_EQ(state.grid, before.grid);
        EXPECT_EQ(state.mat, before.mat);
        EXPECT_EQ(state.blankX, 2);
        EXPECT_EQ(state.blankY, 3);
    }
}

TEST(Slide, DoesNothingWhileTheBlankIsOffTheBoard)
{
    const Cell blanks[] = {{0, 0}, {0, 2}, {2, 0}, {5, 2}, {2, 5}, {-1, 1}};
    for (const Cell blank : blanks) {
        for (const Direction direction :
             {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            SCOPED_TRACE(testing::Message() << "blank " << blank.x << "," << blank.y
                                            << " direction " << static_cast<int>(direction));
            GameState state;
            state.divisions = 4;
            state.blankX = static_cast<Integer>(blank.x);
            state.blankY = static_cast<Integer>(blank.y);
            for (int x = 0; x <= 6; ++x) {
                for (int y = 0; y <= 6; ++y) {
                    state.grid[x][y] = static_cast<Integer>(10 * x + y + 1);
                }
            }
            const GameState before = state;
            EXPECT_FALSE(slide(state, direction));
            EXPECT_EQ(state.grid, before.grid);
            EXPECT_EQ(state.blankX, before.blankX);
            EXPECT_EQ(state.blankY, before.blankY);
        }
    }
}

TEST(LineMoveFor, SlidesATileInTheBlanksLineAndEveryTileBetween)
{
    struct Row {
        const char* name;
        Cell cell;
        std::optional<LineMove> expected;
    };
    // 5 x 5, blank at column 2, row 4.
    const Row rows[] = {
        {"beside it, right", {3, 4}, LineMove{Direction::Left, 1}},
        {"third to the right", {5, 4}, LineMove{Direction::Left, 3}},
        {"left", {1, 4}, LineMove{Direction::Right, 1}},
        {"above, three up", {2, 1}, LineMove{Direction::Down, 3}},
        {"below", {2, 5}, LineMove{Direction::Up, 1}},
        {"the blank itself", {2, 4}, std::nullopt},
        {"in neither line", {3, 3}, std::nullopt},
        {"off the board", {6, 4}, std::nullopt},
        {"off the board, above", {2, 0}, std::nullopt},
    };
    const GameState state = boardWithBlankAt(5, {2, 4});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<LineMove> move = lineMoveFor(state, row.cell);
        ASSERT_EQ(move.has_value(), row.expected.has_value());
        if (!move)
            continue;
        EXPECT_EQ(move->direction, row.expected->direction);
        EXPECT_EQ(move->count, row.expected->count);
        // Played out, the moves bring the blank to the cell clicked.
        GameState played = state;
        for (int i = 0; i < move->count; ++i)
            ASSERT_TRUE(slide(played, move->direction));
        EXPECT_EQ(played.blankX, row.cell.x);
        EXPECT_EQ(played.blankY, row.cell.y);
    }
    EXPECT_FALSE(lineMoveFor(GameState{}, {1, 1})) << "nothing is dealt";
}

// ---- Keeping the two forms in line ----

TEST(SyncForms, LayOutCopiesMatIntoGridAndFindsTheBlank)
{
    std::mt19937 shuffler(7);
    for (int n = kSmallest; n <= kLargest; ++n) {
        SCOPED_TRACE(testing::Message() << "n=" << n);
        auto tiles = solvedTiles(n);
        std::shuffle(tiles.begin(), tiles.end(), shuffler);
        const GameState state = dealtBoard(n, tiles);

        for (int k = 1; k <= n * n; ++k) {
            const Cell cell = cellOf(k, n);
            EXPECT_EQ(state.grid[cell.x][cell.y], tiles[k - 1]) << "cell " << k;
        }
        EXPECT_EQ(tilesOf(state), tiles);
        EXPECT_EQ(state.grid[state.blankX][state.blankY], n * n);
        const Cell lastTileHome = cellOf(tiles.back(), n);
        EXPECT_EQ(state.cX, lastTileHome.x - 1);
        EXPECT_EQ(state.cY, lastTileHome.y - 1);
    }
}

TEST(SyncForms, RefreshRewritesMatFromGrid)
{
    for (int n = kSmallest; n <= kLargest; ++n) {
        SCOPED_TRACE(testing::Message() << "n=" << n);
        GameState state = dealtBoard(n, solvedTiles(n));
        // Reverse the board in grid alone; mat still says solved.
        for (int k = 1; k <= n * n; ++k) {
            const Cell cell = cellOf(k, n);
            state.grid[cell.x][cell.y] = static_cast<Integer>(n * n + 1 - k);
        }
        syncForms(state, PassMode::Refresh);

        std::vector<int> reversed = solvedTiles(n);
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(tilesOf(state), reversed);
        EXPECT_EQ(state.blankX, 1);
        EXPECT_EQ(state.blankY, 1);
        // The last cell holds tile 1, whose part is the top-left one.
        EXPECT_EQ(state.cX, 0);
        EXPECT_EQ(state.cY, 0);
    }
}

TEST(SyncForms, WithoutTheBlankTileLeavesTheBlankWhereItWas)
{
    GameState state;
    state.divisions = 3;
    state.blankX = 2;
    state.blankY = 3;
    setTiles(state, {1, 2, 3, 4, 0, 6, 7, 8, 5});
    syncForms(state, PassMode::LayOut);
    EXPECT_EQ(state.blankX, 2);
    EXPECT_EQ(state.blankY, 3);
    EXPECT_EQ(state.grid[2][2], 0);
}

TEST(SyncForms, AThreeByThreeGameAfterASevenIgnoresTheLeftovers)
{
    // Tile 9 (the 3x3 blank) lies in the leftovers, outside the 3x3 cells.
    GameState stale;
    stale.divisions = 7;
    auto reversed = solvedTiles(7);
    std::reverse(reversed.begin(), reversed.end());
    setTiles(stale, reversed);
    syncForms(stale, PassMode::LayOut);
    const GameState sevenBySeven = stale;

    GameState fresh;
    const std::vector<int> threeByThree = {4, 1, 3, 2, 5, 6, 7, 9, 8};
    for (GameState* state : {&stale, &fresh}) {
        state->divisions = 3;
        setTiles(*state, threeByThree);
        syncForms(*state, PassMode::LayOut);
    }

    const Direction moves[] = {Direction::Down, Direction::Right, Direction::Right,
                               Direction::Up,   Direction::Left,  Direction::Left};
    for (const Direction direction : moves) {
        SCOPED_TRACE(static_cast<int>(direction));
        EXPECT_EQ(slide(stale, direction), slide(fresh, direction));
        EXPECT_EQ(tilesOf(stale), tilesOf(fresh));
        EXPECT_EQ(stale.blankX, fresh.blankX);
        EXPECT_EQ(stale.blankY, fresh.blankY);
        EXPECT_EQ(stale.cX, fresh.cX);
        EXPECT_EQ(stale.cY, fresh.cY);
        EXPECT_EQ(isSolved(stale), isSolved(fresh));
        EXPECT_EQ(isSolvable(stale), isSolvable(fresh));
    }
    for (int x = 1; x <= 3; ++x) {
        for (int y = 1; y <= 3; ++y) {
            EXPECT_EQ(stale.grid[x][y], fresh.grid[x][y]);
        }
    }
    // Nothing wrote the leftovers either.
    EXPECT_TRUE(
        std::equal(stale.mat.begin() + 10, stale.mat.begin() + 50, sevenBySeven.mat.begin() + 10));
    EXPECT_EQ(stale.grid[7], sevenBySeven.grid[7]);
    EXPECT_EQ(stale.grid[2][4], sevenBySeven.grid[2][4]);
}

// ---- Win check and solvability ----

TEST(IsSolved, OnlyWhenEveryTileIsHome)
{
    for (int n = kSmallest; n <= kLargest; ++n) {
        SCOPED_TRACE(testing::Message() << "n=" << n);
        const int cells = n * n;
        GameState state = dealtBoard(n, solvedTiles(n));
        EXPECT_TRUE(isSolved(state));

        for (int k = 1; k < cells; ++k) {
            auto tiles = solvedTiles(n);
            std::swap(tiles[k - 1], tiles.back());
            setTiles(state, tiles);
            EXPECT_FALSE(isSolved(state)) << "blank in cell " << k;
        }
        auto lastTwo = solvedTiles(n);
        std::swap(lastTwo[cells - 2], lastTwo[cells - 1]);
        setTiles(state, lastTwo);
        EXPECT_FALSE(isSolved(state));
        auto firstTwo = solvedTiles(n);
        std::swap(firstTwo[0], firstTwo[1]);
        setTiles(state, firstTwo);
        EXPECT_FALSE(isSolved(state));
    }
}

std::uint64_t keyOf(const GameState& state)
{
    std::uint64_t key = 0;
    for (int k = 1; k <= 9; ++k) {
        key = key * 10 + static_cast<std::uint64_t>(state.mat[k]);
    }
    return key;
}

TEST(IsSolvable, HoldsExactlyOnTheBoardsReachableFromSolvedAtThree)
{
    // Every board that moves can reach from the solved one, found by moving.
    GameState state;
    state.divisions = 3;
    setTiles(state, solvedTiles(3));
    std::unordered_set<std::uint64_t> reachable{keyOf(state)};
    std::vector<std::vector<int>> frontier{tilesOf(state)};
    while (!frontier.empty()) {
        const std::vector<int> tiles = frontier.back();
        frontier.pop_back();
        for (const Direction direction :
             {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            setTiles(state, tiles);
            syncForms(state, PassMode::LayOut);
            if (slide(state, direction)) {
                if (reachable.insert(keyOf(state)).second) {
                    frontier.push_back(tilesOf(state));
                }
            }
        }
    }
    EXPECT_EQ(reachable.size(), 181440u);

    std::vector<int> tiles = solvedTiles(3);
    int permutations = 0;
    do {
        setTiles(state, tiles);
        ASSERT_EQ(isSolvable(state), reachable.contains(keyOf(state))) << "board " << keyOf(state);
        ++permutations;
    } while (std::next_permutation(tiles.begin(), tiles.end()));
    EXPECT_EQ(permutations, 362880);
}

TEST(IsSolvable, RandomWalksStaySolvableAndOneSwapBreaksThem)
{
    std::mt19937 walker(2024);
    const Direction directions[] = {Direction::Up, Direction::Down, Direction::Left,
                                    Direction::Right};
    for (int n = kSmallest; n <= kLargest; ++n) {
        GameState state = dealtBoard(n, solvedTiles(n));
        for (int walk = 0; walk < 20; ++walk) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " walk " << walk);
            for (int step = 0; step < 150; ++step) {
                slide(state, directions[walker() % 4]);
            }
            ASSERT_TRUE(isSolvable(state));

            // Exchange two tiles that are not the blank: one transposition off.
            const auto tiles = tilesOf(state);
            std::vector<int> cells;
            for (int k = 1; k <= n * n; ++k) {
                if (tiles[k - 1] != n * n) {
                    cells.push_back(k);
                }
            }
            std::shuffle(cells.begin(), cells.end(), walker);
            GameState swapped = state;
            std::swap(swapped.mat[cells[0]], swapped.mat[cells[1]]);
            EXPECT_FALSE(isSolvable(swapped));
        }
    }
}

TEST(IsSolvable, NotWhenATileIsMissing)
{
    GameState state;
    state.divisions = 3;
    setTiles(state, {1, 2, 3, 4, 5, 6, 7, 9, 0});
    EXPECT_FALSE(isSolvable(state));
    setTiles(state, {1, 2, 3, 4, 5, 6, 7, 9, 9});
    EXPECT_FALSE(isSolvable(state));
}

// ---- Deal ----

TEST(ClockSeededRandom, RepeatedReseedsWithOneTimeKeepVarying)
{
    ClockSeededRandom random;
    std::set<float> draws;
    for (int i = 0; i < 1000; ++i) {
        random.reseed(1234.0f);
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        draws.insert(r);
    }
    EXPECT_GT(draws.size(), 990u);
}

TEST(Loadmat, DiscardsRepeatsAndMayKeepAZero)
{
    GameState state;
    state.divisions = 3;
    ScriptedRandom random(drawsFor({5, 5, 0, 3, 0, 9, 1, 3, 2, 4, 6, 7}, 9));
    Loadmat(state, random);
    EXPECT_EQ(tilesOf(state), (std::vector<int>{5, 0, 3, 9, 1, 2, 4, 6, 7}));
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(Loadmat, RoundsHalvesToEvenAndReachesTheBlankNearOne)
{
    GameState state;
    state.divisions = 4;
    // Sixteenths are exact in single precision, so each product is exact.
    std::deque<float> draws = {2.5f / 16, 3.5f / 16, std::nextafter(1.0f, 0.0f),
                               0.5f / 16, 1.5f / 16, 14.5f / 16};
    for (const int c : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        draws.push_back(drawFor(c, 16));
    }
    ScriptedRandom random(draws);
    Loadmat(state, random);
    EXPECT_EQ(tilesOf(state),
              (std::vector<int>{2, 4, 16, 0, 14, 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(DealNewGame, DealsAgainUntilCompleteAndSolvable)
{
    GameState state;
    state.divisions = 3;
    const std::vector<int> withZero = {1, 2, 3, 4, 5, 6, 7, 0, 9};
    const std::vector<int> unsolvable = {2, 1, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<int> solved = solvedTiles(3);
    std::deque<float> draws;
    for (const auto* deal : {&withZero, &unsolvable, &solved}) {
        const auto part = drawsFor(*deal, 9);
        draws.insert(draws.end(), part.begin(), part.end());
    }
    ScriptedRandom random(draws);
    dealNewGame(state, random);
    EXPECT_EQ(tilesOf(state), solved);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(DealNewGame, DealsSolvablePermutationsWithTheBlankAnywhere)
{
    ClockSeededRandom random;
    for (int n = kSmallest; n <= kLargest; ++n) {
        SCOPED_TRACE(testing::Message() << "n=" << n);
        GameState state;
        state.divisions = static_cast<Integer>(n);
        std::set<int> blankCells;
        // Enough deals that a cell the blank never reaches is out of chance.
        for (int deal = 0; deal < 25 * n * n; ++deal) {
            dealNewGame(state, random);
            const auto tiles = tilesOf(state);
            ASSERT_TRUE(isPermutationOfTiles(tiles, n)) << "deal " << deal;
            ASSERT_TRUE(isSolvable(state)) << "deal " << deal;
            blankCells.insert(
                static_cast<int>(std::find(tiles.begin(), tiles.end(), n * n) - tiles.begin() + 1));
        }
        EXPECT_EQ(blankCells.size(), static_cast<std::size_t>(n * n));
    }
}

TEST(DealNewGame, FinishesWhileTheClockStandsStill)
{
    FrozenClockRandom random;
    GameState state;
    state.divisions = 7;
    dealNewGame(state, random);
    EXPECT_TRUE(isPermutationOfTiles(tilesOf(state), 7));
}

// ---- Counts and clock text ----

TEST(Incremented, AddsOneAndStopsAtTheTop)
{
    constexpr Long top = std::numeric_limits<Long>::max();
    const std::pair<Long, Long> rows[] = {{0, 1}, {41, 42}, {-1, 0}, {top - 1, top}, {top, top}};
    for (const auto& [count, expected] : rows) {
        EXPECT_EQ(incremented(count), expected) << "from " << count;
    }
}

TEST(CalTime, MinutesAndUnpaddedSeconds)
{
    constexpr Long top = std::numeric_limits<Long>::max();
    constexpr Long bottom = std::numeric_limits<Long>::min();
    const std::pair<Long, std::string> rows[] = {
        {0, "0:0"},    {1, "0:1"},     {59, "0:59"},        {60, "1:0"},
        {65, "1:5"},   {630, "10:30"}, {3600, "60:0"},      {-1, "-1:59"},
        {-60, "-1:0"}, {-61, "-2:59"}, {top, "35791394:7"}, {bottom, "-35791395:52"},
    };
    for (const auto& [seconds, text] : rows) {
        const Long timerx = seconds;
        EXPECT_EQ(CalTime(timerx), text) << "for " << seconds;
        EXPECT_EQ(timerx, seconds);
    }
}

} // namespace
} // namespace tessarine
