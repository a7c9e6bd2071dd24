/*
 * Checks the rules of the sliding-tile game without a window: how cells are numbered, how a move
 * is read and made, when a board is solved, how a new game is dealt, and how counts and times
 * behave at their limits. Boards are set up directly in a GameState; readMove or readLine says
 * what a move would do, and applyMove carries it out. Deals draw from a random source that is
 * either scripted, which fixes the tiles and the number of draws used, or seeded and bounded,
 * which tries many deals. Throughout, tiles are numbered down the columns and the blank carries
 * the highest number, n * n.
 */
#include "engine/board.h"
#include "engine/cell_order.h"
#include "engine/clock_text.h"
#include "engine/deal.h"
#include "engine/deal_number.h"
#include "engine/game_state.h"
#include "engine/solver_bridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/game_boards.h"
#include "tests/support/scripted_random.h"

namespace tessarine {
namespace {

using test::boardOf;
using test::boardWithBlankAt;
using test::ScriptedRandom;
using test::solvedTiles;
using test::tilesOf;

constexpr Direction kDirections[] = {Direction::Up, Direction::Down, Direction::Left,
                                     Direction::Right};

// Takes the tiles by value, so sorting leaves the caller's list in cell order. A missing tile, a
// repeat or a zero makes the sorted list differ from 1 to n * n.
bool isPermutationOfTiles(std::vector<int> tiles, int n)
{
    std::sort(tiles.begin(), tiles.end());
    return tiles == solvedTiles(n);
}

// Numbered draws that give up past a bound. A 7x7 deal takes a few thousand
// draws; running into the bound means the deal does not end.
class BoundedRandom final : public RandomSource {
public:
    explicit BoundedRandom(std::uint64_t seed) : inner_(seed) {}
    void seed(std::uint64_t seed) override { inner_.seed(seed); }
    void reseedFromClock() override { inner_.reseedFromClock(); }
    float next() override
    {
        // The count goes up before the test, so ten million draws succeed and the next one throws,
        // turning a deal that never ends into a failed test.
        if (++draws_ > 10'000'000)
            throw std::runtime_error("the deal does not end");
        return inner_.next();
    }

private:
    NumberedRandom inner_;
    // Counts over the life of the object, and seeding does not reset it. A test that deals many
    // times from one source spends a single allowance on all its deals.
    long draws_ = 0;
};

// ---- Cell order and picture parts ----

TEST(CellOrder, RoundTripsEveryCellAtEverySize)
{
    for (int n = kSmallestSize; n <= kLargestSize; ++n) {
        for (int k = 1; k <= n * n; ++k) {
            SCOPED_TRACE(::testing::Message() << "n=" << n << " k=" << k);
            const Cell cell = cellOf(k, n);
            EXPECT_TRUE(onBoard(cell, n));
            // Shows only that the two functions undo each other, which a numbering along the rows
            // would do as well. The table in the next test settles the order.
            EXPECT_EQ(cellNumber(cell, n), k);
        }
    }
}

TEST(CellOrder, NumbersDownTheColumnsOfAFourByFourBoard)
{
    // Laid out as the board looks, one inner list for each row. A cell's number is (column - 1) *
    // 4 + row, so column 2, row 3 is 4 + 3 = 7.
    const int table[4][4] = {{1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}};
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            SCOPED_TRACE(::testing::Message() << "column " << column << " row " << row);
            const int k = table[row - 1][column - 1];
            EXPECT_EQ(cellNumber({column, row}, 4), k);
            EXPECT_EQ(cellOf(k, 4), (Cell{column, row}));
        }
    }
}

TEST(PartOfTile, IsThePartItsHomeCellCovers)
{
    struct Row {
        const char* name;
        int n;
        int tile;
        Cell part;
    };
    const Row rows[] = {
        {"the first tile, top left", 4, 1, {1, 1}},
        {"the blank tile at 3, bottom right", 3, 9, {3, 3}},
        {"the blank tile at 7, bottom right", 7, 49, {7, 7}},
        {"tile 7 at 4 is column 2 row 3", 4, 7, {2, 3}},
        {"tile 4 at 3 heads the second column", 3, 4, {2, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(partOfTile(row.tile, row.n), row.part);
    }
}

// ---- Reading and making moves ----

TEST(ReadMove, TestsTheEdgeAndFindsTheTileBesideTheBlank)
{
    struct Row {
        const char* name;
        int n;
        Cell blank;
        // The way the tile travels, not the blank. The tile therefore comes from the opposite
        // side: Up takes the one below the blank, and is blocked when the blank is in the bottom
        // row.
        Direction direction;
        std::optional<Cell> tile; // none: the edge blocks it
    };
    const Row rows[] = {
        {"bottom right, Up is blocked", 4, {4, 4}, Direction::Up, std::nullopt},
        {"bottom right, Left is blocked", 4, {4, 4}, Direction::Left, std::nullopt},
        {"bottom right, Down takes the tile above", 4, {4, 4}, Direction::Down, Cell{4, 3}},
        {"bottom right, Right takes the tile left", 4, {4, 4}, Direction::Right, Cell{3, 4}},
        {"top left, Down is blocked", 4, {1, 1}, Direction::Down, std::nullopt},
        {"top left, Right is blocked", 4, {1, 1}, Direction::Right, std::nullopt},
        {"top left, Up takes the tile below", 4, {1, 1}, Direction::Up, Cell{1, 2}},
        {"top left, Left takes the tile right", 4, {1, 1}, Direction::Left, Cell{2, 1}},
        {"top right, Left is blocked", 5, {5, 1}, Direction::Left, std::nullopt},
        {"bottom left, Up is blocked", 5, {1, 5}, Direction::Up, std::nullopt},
        {"centre, Up", 3, {2, 2}, Direction::Up, Cell{2, 3}},
        {"centre, Down", 3, {2, 2}, Direction::Down, Cell{2, 1}},
        {"centre, Left", 3, {2, 2}, Direction::Left, Cell{3, 2}},
        {"centre, Right", 3, {2, 2}, Direction::Right, Cell{1, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const GameState state = boardWithBlankAt(row.n, row.blank);
        const MoveReading reading = readMove(state, row.direction);
        // A move blocked by the edge is reported as NoEffect, which is kept apart from the
        // NotAMove given when no board has been dealt.
        if (!row.tile) {
            EXPECT_EQ(reading.kind, MoveReading::Kind::NoEffect);
            continue;
        }
        ASSERT_EQ(reading.kind, MoveReading::Kind::Move);
        // The move runs from the tile's cell to the blank's, and carries both so that it can be
        // applied without searching the board.
        EXPECT_EQ(reading.move, (Move{row.direction, *row.tile, row.blank}));
    }
}

TEST(ReadMove, IsNoMoveBeforeTheFirstDeal)
{
    for (const Direction direction : kDirections)
        EXPECT_EQ(readMove(GameState{}, direction).kind, MoveReading::Kind::NotAMove);
}

TEST(ApplyMove, ExchangesTileAndBlankAndCountsATry)
{
    GameState state = boardWithBlankAt(4, {4, 4});
    // A count other than zero shows that the move adds to the tries instead of setting them.
    state.tries = 41;
    const MoveReading reading = readMove(state, Direction::Down);
    ASSERT_TRUE(reading.isMove());
    // Must be read before the move is applied, since afterwards this cell holds the blank.
    const int tile = state.tileAt({4, 3});

    applyMove(state, reading.move);

    EXPECT_EQ(state.tileAt({4, 4}), tile);
    EXPECT_EQ(state.tileAt({4, 3}), 16);
    EXPECT_EQ(state.blank, (Cell{4, 3}));
    EXPECT_EQ(state.tries, 42);
    EXPECT_TRUE(isPermutationOfTiles(tilesOf(state), 4));
}

TEST(ApplyMove, TheReverseMoveTakesAMoveBack)
{
    for (const Direction direction : kDirections) {
        SCOPED_TRACE(static_cast<int>(direction));
        // The blank is away from all four edges, so each direction is a real move and can be taken
        // back.
        const GameState before = boardWithBlankAt(4, {2, 3});
        GameState state = test::afterMoves(before, {direction});
        // Without this check, moves that did nothing at all would pass the comparison with the
        // starting board.
        EXPECT_NE(tilesOf(state), tilesOf(before));
        state = test::afterMoves(state, {reverseOf(direction)});
        EXPECT_EQ(tilesOf(state), tilesOf(before));
        EXPECT_EQ(state.blank, before.blank);
        EXPECT_EQ(state.tries, 2) << "taking a move back is a move too";
    }
}

TEST(ReadLine, SlidesATileInTheBlanksLineAndEveryTileBetween)
{
    struct Row {
        const char* name;
        Cell cell;
        // The direction each tile slides and how many tiles do. With the blank at column 2, a
        // click at column 5 of the same row gives Left and 5 - 2 = 3; a cell outside the blank's
        // row and column, or off the board, gives none.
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
        const std::optional<LineMove> line = readLine(state, row.cell);
        ASSERT_EQ(line, row.expected);
        if (!line)
            continue;
        // Played out, the moves bring the blank to the cell clicked.
        GameState played = state;
        // Each single move carries the blank one cell further along the line, so after count moves
        // it must stand where the click was: columns 3, 4 and 5 for the cell {5, 4}.
        for (int i = 0; i < line->count; ++i)
            played = test::afterMoves(played, {line->direction});
        EXPECT_EQ(played.blank, row.cell);
    }
    EXPECT_FALSE(readLine(GameState{}, {1, 1})) << "nothing is dealt";
}

// ---- The win ----

TEST(IsSolved, OnlyWhenEveryTileIsHome)
{
    for (int n = kSmallestSize; n <= kLargestSize; ++n) {
        SCOPED_TRACE(::testing::Message() << "n=" << n);
        EXPECT_TRUE(isSolved(boardOf(n, solvedTiles(n))));
        // Stops short of n * n, the blank's home cell, where the board could be solved.
        for (int k = 1; k < n * n; ++k)
            EXPECT_FALSE(isSolved(boardWithBlankAt(n, cellOf(k, n)))) << "blank in cell " << k;
        EXPECT_FALSE(isSolved(boardOf(n, test::oneMoveFromSolved(n))));
        auto firstTwo = solvedTiles(n);
        // Here the blank is home and only tiles 1 and 2 are exchanged, so a test of the blank's
        // place alone would wrongly report a win.
        std::swap(firstTwo[0], firstTwo[1]);
        EXPECT_FALSE(isSolved(boardOf(n, firstTwo)));
    }
}

// ---- Deal ----

TEST(DrawTiles, DiscardsRepeatsAndMayKeepAZero)
{
    GameState state;
    state.size = 3;
    ScriptedRandom random;
    // Twelve draws fill nine places: the second 5, the second 0 and the second 3 are thrown away.
    // The first 0 is kept like any other number and takes up a place, so tile 8 never appears.
    for (const int c : {5, 5, 0, 3, 0, 9, 1, 3, 2, 4, 6, 7})
        random.push(ScriptedRandom::drawFor(c, 9));
    drawTiles(state, random);
    EXPECT_EQ(tilesOf(state), (std::vector<int>{5, 0, 3, 9, 1, 2, 4, 6, 7}));
    // An empty script shows that the drawing used all twelve values. It stopped at the ninth
    // different number.
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(DrawTiles, RoundsHalvesToEvenAndReachesTheBlankNearOne)
{
    GameState state;
    state.size = 4;
    ScriptedRandom random;
    // Sixteenths are exact in single precision, so each product is exact.
    for (const float draw :
         {2.5f / 16, 3.5f / 16, std::nextafter(1.0f, 0.0f), 0.5f / 16, 1.5f / 16, 14.5f / 16})
        random.push(draw);
    // Eleven more numbers complete the sixteen places beside the five kept above. Tile 15 is left
    // out because the 0 holds a place.
    for (const int c : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        random.push(ScriptedRandom::drawFor(c, 16));
    drawTiles(state, random);
    EXPECT_EQ(tilesOf(state),
              (std::vector<int>{2, 4, 16, 0, 14, 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(Deal, DrawsAgainUntilCompleteAndSolvableThenStartsTheCountsAfresh)
{
    GameState state = boardWithBlankAt(4, {1, 1});
    state.tries = 12;
    state.elapsed = 34;
    // The size changes while the old 4 x 4 tiles are still in the state, as when a player picks
    // another size. The deal must go by the new size.
    state.size = 3;
    ScriptedRandom random;
    random.deal({1, 2, 3, 4, 5, 6, 7, 0, 9}); // a tile missing
    random.deal({2, 1, 3, 4, 5, 6, 7, 8, 9}); // no moves can solve it
    // Tiles 6 and 9 have changed places, which is one move away from solved. Cell 6 on a board of
    // 3 is column 2, row 3, so that is where the blank must be recorded.
    random.deal({1, 2, 3, 4, 5, 9, 7, 8, 6}); // the blank in cell 6
    deal(state, random);
    EXPECT_EQ(tilesOf(state), (std::vector<int>{1, 2, 3, 4, 5, 9, 7, 8, 6}));
    EXPECT_EQ(state.blank, (Cell{2, 3}));
    EXPECT_EQ(state.tries, 0);
    EXPECT_EQ(state.elapsed, 0);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(Deal, DealsSolvablePermutationsWithTheBlankAnywhere)
{
    // A fixed seed makes the run repeatable, and one source serves all sizes, so each deal carries
    // on from where the last one stopped.
    BoundedRandom random(1);
    for (int n = kSmallestSize; n <= kLargestSize; ++n) {
        SCOPED_TRACE(::testing::Message() << "n=" << n);
        GameState state;
        state.size = n;
        std::set<int> blankCells;
        // Enough deals that a cell the blank never reaches is out of chance.
        for (int round = 0; round < 25 * n * n; ++round) {
            deal(state, random);
            // An assertion that ends the test, so a board with missing or repeated tiles is never
            // passed to the solver below.
            ASSERT_TRUE(isPermutationOfTiles(tilesOf(state), n)) << "deal " << round;
            ASSERT_TRUE(isSolvable(solverBoardOf(state))) << "deal " << round;
            ASSERT_EQ(state.tileAt(state.blank), n * n) << "deal " << round;
            blankCells.insert(cellNumber(state.blank, n));
        }
        // On a 4 x 4 board 400 deals are made for 16 cells. If the cells are equally likely, the
        // chance of missing a given one is (15/16)^400, far below one in a billion.
        EXPECT_EQ(blankCells.size(), static_cast<std::size_t>(n * n));
    }
}

TEST(Deal, EndsWithASolvablePermutationForEverySeedTried)
{
    // Both ends of the seed range are covered: the two largest seeds here and 0 to 39 from the
    // loop.
    std::vector<std::uint64_t> seeds = {123'456'789, kLargestSeed - 1, kLargestSeed};
    for (std::uint64_t seed = 0; seed < 40; ++seed)
        seeds.push_back(seed);
    for (int n = kSmallestSize; n <= kLargestSize; ++n) {
        for (const std::uint64_t seed : seeds) {
            SCOPED_TRACE(::testing::Message() << "n=" << n << " seed " << seed);
            // A new source for each deal, so the bound on draws applies to every seed and size
            // separately.
            BoundedRandom random(seed);
            GameState state;
            state.size = n;
            deal(state, random);
            EXPECT_TRUE(isPermutationOfTiles(tilesOf(state), n));
            EXPECT_TRUE(isSolvable(solverBoardOf(state)));
            EXPECT_EQ(state.tileAt(state.blank), n * n);
        }
    }
}

// ---- Counts and clock text ----

TEST(Incremented, AddsOneAndStopsAtTheTop)
{
    // At this value one more would overflow a signed integer, which C++ leaves undefined, so the
    // count has to stay where it is.
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    const std::pair<std::int32_t, std::int32_t> rows[] = {
        {0, 1}, {41, 42}, {-1, 0}, {top - 1, top}, {top, top}};
    for (const auto& [count, expected] : rows)
        EXPECT_EQ(incremented(count), expected) << "from " << count;
}

TEST(ClockText, MinutesAndUnpaddedSeconds)
{
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
    // Minutes are rounded down, not toward zero, which keeps the seconds between 0 and 59 for
    // negative times: -61 is -2 minutes plus 59 seconds. The lowest value, -2147483648, is
    // -35791395 * 60 + 52. Seconds get no leading zero, so 65 reads 1:5.
    const std::pair<std::int32_t, std::string> rows[] = {
        {0, "0:0"},    {1, "0:1"},     {59, "0:59"},        {60, "1:0"},
        {65, "1:5"},   {630, "10:30"}, {3600, "60:0"},      {-1, "-1:59"},
        {-60, "-1:0"}, {-61, "-2:59"}, {top, "35791394:7"}, {bottom, "-35791395:52"},
    };
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(clockText(seconds), text) << "for " << seconds;
}

} // namespace
} // namespace tessarine
