/*
 * Holds the sliding-tile solver against answers worked out without it: breadth-first searches over
 * small or nearby boards, Korf's published lengths, and a referee that replays the returned moves
 * by its own rule. The 4 x 4 tables are costly, so one set of them, and one solver that uses it,
 * serve the whole program. Tests that need a build to fail, to hang or to be counted make their
 * own solver around a build function of their own. Tests that stop a search under way call prepare
 * and waitForTables first, so that the stop lands in the search and not in the wait for tables.
 * Random boards come from fixed seeds.
 */
#include "engine/solver/board.h"
#include "engine/solver/solver.h"

#include "tests/support/korf_instances.h"
#include "tests/support/thread_gate.h"

// The solver's own pieces: its tables, shared by every solver here, and the
// path of the larger boards that a single board rarely takes.
#include "engine/solver/grid.h"
#include "engine/solver/optimal_search.h"
#include "engine/solver/pattern_database.h"
#include "engine/solver/reduction.h"
#include "engine/solver/table_file.h"
#include "engine/solver/three_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#ifdef __linux__
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tessarine {
namespace {

// The 4 x 4 tables, built once for the whole program: a second or two,
// several times that under the sanitizers.
std::shared_ptr<const solving::FourByFourHeuristic> sharedTables()
{
    // A local static is initialised once even when several threads arrive together: the first
    // builds and the others wait for it. That matters here, because solvers call this from their
    // build threads while a test may call it from its own.
    static const std::shared_ptr<const solving::FourByFourHeuristic> tables =
        solving::FourByFourHeuristic::build({});
    return tables;
}

// One solver for the whole program, which builds its tables on its own
// thread as any solver does, but builds the shared ones.
Solver& sharedSolver()
{
    // The stop token is ignored, so a stop asked of this solver's build does not cut short the
    // tables that the other tests share.
    static Solver solver([](std::stop_token) { return sharedTables(); });
    return solver;
}

// Tiles 1 to n * n - 1 in reading order with the blank, 0, in the last cell. For n = 3 the cells
// are 1 2 3 4 5 6 7 8 0.
SolverBoard solvedBoard(int n)
{
    SolverBoard board{n, std::vector<int>(static_cast<std::size_t>(n * n))};
    std::iota(board.cells.begin(), board.cells.end() - 1, 1);
    board.cells.back() = 0;
    return board;
}

// The reading-order board moves reach, played by a rule of the test's own.
bool playOnBoard(SolverBoard& board, SolverMove move)
{
    const int n = board.n;
    // The board must hold a 0. Without one, find returns the end, and the row and column worked
    // out below would lie off the board.
    const auto blank = static_cast<int>(std::find(board.cells.begin(), board.cells.end(), 0) -
                                        board.cells.begin());
    const int row = blank / n;
    const int column = blank % n;
    int partner = -1;
    // A move is named for the way the tile slides, so the tile comes from the opposite side of the
    // blank. On the solved 4 x 4 board the blank is cell 15: Down brings the tile from cell 11 and
    // Right the one from cell 14, while Up and Left are blocked.
    switch (move) {
    case SolverMove::Up:
        partner = row + 1 < n ? blank + n : -1;
        break;
    case SolverMove::Down:
        partner = row > 0 ? blank - n : -1;
        break;
    case SolverMove::Left:
        // The column is checked, not just the cell's number, as the next cell may be on another
        // row: with n = 4 and the blank in cell 3, cell 4 exists but starts row 1.
        partner = column + 1 < n ? blank + 1 : -1;
        break;
    case SolverMove::Right:
        partner = column > 0 ? blank - 1 : -1;
        break;
    }
    if (partner < 0) {
        // A blocked move leaves the board as it was, so random walks can ignore the result and
        // simply try another move.
        return false;
    }
    std::swap(board.cells[static_cast<std::size_t>(blank)],
              board.cells[static_cast<std::size_t>(partner)]);
    return true;
}

// A uniformly random solvable board: shuffled, then two tiles exchanged
// when the parity is wrong.
SolverBoard randomBoard(int n, std::mt19937& random)
{
    SolverBoard board = solvedBoard(n);
    std::shuffle(board.cells.begin(), board.cells.end(), random);
    // Exchanging two tiles while the blank stays put flips the parity, which turns an unsolvable
    // board into a solvable one. Exchanging the first two tiles in reading order pairs each
    // unsolvable board with exactly one solvable board, so the choice stays uniform.
    if (!isSolvable(board)) {
        auto first = std::find_if(board.cells.begin(), board.cells.end(), [](int v) { return v; });
        auto second =
            std::find_if(std::next(first), board.cells.end(), [](int v) { return v != 0; });
        std::iter_swap(first, second);
    }
    return board;
}

// The side, then the cells in reading order, on one line: the solved 3 x 3 board gives "3 1 2 3 4
// 5 6 7 8 0". Traces and failure messages print it so that a failing board can be typed in again.
std::string text(const SolverBoard& board)
{
    std::string out = std::to_string(board.n);
    for (const int cell : board.cells) {
        out += ' ' + std::to_string(cell);
    }
    return out;
}

// The referee: plays the moves by the rule of the game, independently of
// the solver's own. True when each move is allowed and the last one leaves
// every tile home.
::testing::AssertionResult solves(const SolverBoard& board, const std::vector<SolverMove>& moves)
{
    // The moves are played on a copy, so the caller's board can still be printed or solved again.
    // An empty list of moves passes only when the board is solved to begin with.
    SolverBoard played = board;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!playOnBoard(played, moves[i])) {
            return ::testing::AssertionFailure() << "move " << i << " is blocked by the edge";
        }
    }
    if (played != solvedBoard(board.n)) {
        return ::testing::AssertionFailure() << "the moves leave the board unsolved";
    }
    return ::testing::AssertionSuccess();
}

// ---- Solvability: the one test of it in the program ----

// Every 3 x 3 board that moves reach, with its distance, by a breadth-first
// search of the test's own over boards packed as the nine digits of a number.
const std::unordered_map<std::uint32_t, int>& threeByThreeDistances()
{
    // Built on first use and then shared, as several tests look distances up. The search starts
    // from the solved board, and as each move can be undone, the distance found is also the number
    // of moves needed to solve.
    static const std::unordered_map<std::uint32_t, int> distances = [] {
        // The value of each cell's digit, cell 0 being the leading one. A blank in cell 0 makes
        // the number one digit shorter, yet dividing by 100000000 still reads 0 there. The largest
        // key, 876543210, fits in 32 bits.
        constexpr std::uint32_t kPowers[] = {100000000, 10000000, 1000000, 100000, 10000,
                                             1000,      100,      10,      1};
        constexpr std::uint32_t kSolved = 123456780;
        std::unordered_map<std::uint32_t, int> found;
        // Room for more than the 181440 boards there are, so that the map need not rehash as it
        // grows.
        found.reserve(400000);
        found.emplace(kSolved, 0);
        std::vector<std::uint32_t> layer{kSolved};
        // Each round turns the boards at distance d - 1 into those at distance d, and the search
        // ends after the first round that finds no new board.
        for (int d = 1; !layer.empty(); ++d) {
            std::vector<std::uint32_t> next;
            for (const std::uint32_t key : layer) {
                int blank = 0;
                while (key / kPowers[blank] % 10 != 0) {
                    ++blank;
                }
                // Steps of 3 change the row and steps of 1 the column.
                for (const int step : {-3, 3, -1, 1}) {
                    const int other = blank + step;
                    // Division rounds towards zero, so -1 / 3 is 0 and a step left from cell 0
                    // looks as if it stayed in row 0. The check for other < 0 is what refuses it.
                    // A step right from cell 2 gives cell 3, whose row is 1, and is refused by the
                    // row.
                    const bool sameRow = other / 3 == blank / 3;
                    if (other < 0 || other > 8 || ((step == -1 || step == 1) && !sameRow)) {
                        continue;
                    }
                    const std::uint32_t tile = key / kPowers[other] % 10;
                    // Takes the tile's digit out of its old place and adds it in the blank's. From
                    // 123456780 with the 8 sliding right: 123456780 - 80 + 8 = 123456708.
                    const std::uint32_t moved = key - tile * kPowers[other] + tile * kPowers[blank];
                    // emplace refuses a board already found, so each board keeps the distance of
                    // the first round that met it, which is the smallest.
                    if (found.emplace(moved, d).second) {
                        next.push_back(moved);
                    }
                }
            }
            layer = std::move(next);
        }
        return found;
    }();
    return distances;
}

// The reverse of the packing above, peeling digits off the end, so the cells are filled from the
// last to the first. When the blank is in cell 0 the key has run down to 0 by then, which is the
// right value for that cell.
SolverBoard threeByThreeFromKey(std::uint32_t key)
{
    SolverBoard board{3, std::vector<int>(9)};
    for (int i = 8; i >= 0; --i) {
        board.cells[static_cast<std::size_t>(i)] = static_cast<int>(key % 10);
        key /= 10;
    }
    return board;
}

// Compares the parity rule with plain reachability on each of the 9! arrangements, so the rule is
// proved for this side and not just sampled.
TEST(IsSolvable, HoldsExactlyOnTheBoardsReachableFromSolvedAtThree)
{
    const auto& reachable = threeByThreeDistances();
    // Half of 9! = 362880: moves reach exactly one of the two parities. A wrong count here would
    // mean that the test's own search is broken, not isSolvable.
    ASSERT_EQ(reachable.size(), 181440u);
    // next_permutation goes through all orders only when it starts from the sorted one. The count
    // after the loop confirms that none was left out.
    std::vector<int> cells = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    int permutations = 0;
    do {
        std::uint32_t key = 0;
        for (const int cell : cells) {
            key = key * 10 + static_cast<std::uint32_t>(cell);
        }
        ASSERT_EQ(isSolvable(SolverBoard{3, cells}), reachable.contains(key)) << key;
        ++permutations;
    } while (std::next_permutation(cells.begin(), cells.end()));
    EXPECT_EQ(permutations, 362880);
}

// Sides above 3 have too many boards to list, so two facts are checked instead: moves never break
// solvability, and one exchange of two tiles always does.
TEST(IsSolvable, RandomWalksStaySolvableAndOneSwapBreaksThemAtEverySize)
{
    std::mt19937 walker(2024);
    constexpr SolverMove kMoves[] = {SolverMove::Up, SolverMove::Down, SolverMove::Left,
                                     SolverMove::Right};
    for (int n = kSolverSmallest; n <= kSolverLargest; ++n) {
        // The board is not reset between walks, so each of the 20 sets out from where the last one
        // ended and they drift further from solved.
        SolverBoard board = solvedBoard(n);
        for (int walk = 0; walk < 20; ++walk) {
            for (int step = 0; step < 150; ++step) {
                // Moves blocked by the edge are simply lost, so a walk makes 150 attempts and
                // somewhat fewer moves.
                playOnBoard(board, kMoves[walker() % 4]);
            }
            ASSERT_TRUE(isSolvable(board)) << text(board);
            // Two tiles that are not the blank exchanged: one transposition off.
            std::vector<std::size_t> tiles;
            for (std::size_t i = 0; i < board.cells.size(); ++i) {
                if (board.cells[i] != 0) {
                    tiles.push_back(i);
                }
            }
            std::shuffle(tiles.begin(), tiles.end(), walker);
            // The exchange is made on a copy, since the next walk has to go on from a solvable
            // board.
            SolverBoard swapped = board;
            std::swap(swapped.cells[tiles[0]], swapped.cells[tiles[1]]);
            EXPECT_FALSE(isSolvable(swapped)) << text(swapped);
        }
    }
}

// ---- Boards the solver refuses or cannot solve ----

TEST(Solve, RefusesWhatIsNoBoardSaysWhyAndCallsItUnsolvable)
{
    struct Row {
        const char* name;
        SolverBoard board;
        const char* problem;
    };
    // The expected texts also pin which problem is named when a board has several. The 8 x 8 board
    // is all zeros but is refused for its side, and the board of ten cells holds a 9 but is
    // refused for its count, so the side comes first, then the count, then the tiles.
    const Row rows[] = {
        {"too small", {2, {1, 2, 3, 0}}, "the side is 2, not 3 to 7"},
        {"too large", {8, std::vector<int>(64, 0)}, "the side is 8, not 3 to 7"},
        {"no side", {0, {}}, "the side is 0, not 3 to 7"},
        {"too few cells", {3, {1, 2, 3, 4, 5, 6, 7, 0}}, "a 3 x 3 board has 9 cells, not 8"},
        {"too many cells",
         {3, {1, 2, 3, 4, 5, 6, 7, 8, 0, 9}},
         "a 3 x 3 board has 9 cells, not 10"},
        {"a tile too large",
         {3, {1, 2, 3, 4, 5, 6, 7, 9, 0}},
         "9 is no tile of a 3 x 3 board (0 to 8)"},
        {"a negative tile",
         {3, {1, 2, 3, 4, 5, 6, 7, -8, 0}},
         "-8 is no tile of a 3 x 3 board (0 to 8)"},
        {"a tile twice",
         {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 0}},
         "14 appears twice"},
        {"two blanks", {3, {1, 2, 3, 4, 5, 6, 7, 0, 0}}, "0 appears twice"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The same text must come from boardProblem and from solve, and isSolvable must answer
        // false for such input rather than judge its parity.
        EXPECT_EQ(boardProblem(row.board), row.problem);
        EXPECT_FALSE(isSolvable(row.board));
        const Solution solution = sharedSolver().solve(row.board);
        EXPECT_EQ(solution.outcome, SolveOutcome::Invalid);
        EXPECT_EQ(solution.problem, row.problem);
        EXPECT_TRUE(solution.moves.empty());
    }
}

TEST(Solve, AnswersUnsolvableBoardsWithoutWaitingForTables)
{
    // A fresh solver: had it waited for the 4 x 4 tables, they would be built.
    Solver fresh;
    std::mt19937 random(3);
    for (int n = kSolverSmallest; n <= kSolverLargest; ++n) {
        for (int trial = 0; trial < 10; ++trial) {
            // Two tiles exchanged on a solvable board: one transposition off.
            SolverBoard board = randomBoard(n, random);
            std::vector<std::size_t> tiles;
            for (std::size_t i = 0; i < board.cells.size(); ++i) {
                if (board.cells[i] != 0) {
                    tiles.push_back(i);
                }
            }
            std::shuffle(tiles.begin(), tiles.end(), random);
            std::swap(board.cells[tiles[0]], board.cells[tiles[1]]);
            ASSERT_FALSE(isSolvable(board));
            // The sides from 4 up would need the 4 x 4 tables if they were searched, so parity has
            // to be settled before any table is asked for.
            const Solution solution = fresh.solve(board);
            EXPECT_EQ(solution.outcome, SolveOutcome::Unsolvable) << text(board);
            EXPECT_TRUE(solution.moves.empty());
        }
    }
    EXPECT_FALSE(fresh.ready());
}

// ---- 3 x 3: always a shortest solution ----

TEST(SolveThreeByThree, IsAsShortAsABreadthFirstSearchSays)
{
    const auto distances = threeByThreeDistances();
    ASSERT_EQ(distances.size(), 181440u);

    std::vector<std::pair<std::uint32_t, int>> all(distances.begin(), distances.end());
    // An unordered map gives its entries in no fixed order. Sorting first makes the sample depend
    // on the seed alone and not on how the map laid them out.
    std::sort(all.begin(), all.end());
    std::vector<std::pair<std::uint32_t, int>> chosen;
    std::sample(all.begin(), all.end(), std::back_inserter(chosen), 1000, std::mt19937(31));
    int hardest = 0;
    for (const auto& entry : all) {
        // The boards 31 moves away are added to the sample on purpose, as a random thousand would
        // probably miss both of them. One that was sampled as well is just solved twice.
        if (entry.second == 31) {
            chosen.push_back(entry);
            ++hardest;
        }
    }
    // Only two 3 x 3 boards are as far as 31 moves from solved. Counting them also checks the
    // test's own search at its far end.
    EXPECT_EQ(hardest, 2);

    for (const auto& [key, distance] : chosen) {
        const SolverBoard board = threeByThreeFromKey(key);
        SCOPED_TRACE(text(board));
        const Solution solution = sharedSolver().solve(board);
        ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
        EXPECT_TRUE(solution.shortest);
        EXPECT_EQ(static_cast<int>(solution.moves.size()), distance);
        EXPECT_TRUE(solves(board, solution.moves));
    }
}

// ---- 4 x 4: always a shortest solution ----

TEST(SolveFourByFour, TablesPreparedFromSeveralThreadsBecomeReady)
{
    Solver& solver = sharedSolver();
    std::vector<std::jthread> callers;
    // Four calls at about the same time must end in one set of usable tables. Whichever tests ran
    // earlier, the shared solver may already be ready, and then the calls must do no harm.
    for (int i = 0; i < 4; ++i) {
        callers.emplace_back([&solver] { solver.prepare(); });
    }
    // Destroying a jthread joins it, so all four calls to prepare have returned before the wait
    // below begins.
    callers.clear();
    EXPECT_TRUE(solver.waitForTables(test::kThreadBound));
    EXPECT_TRUE(solver.ready());
    solver.prepare();
    EXPECT_TRUE(solver.ready());
}

// Every 4 x 4 board within a few moves of solved, by breadth-first search.
std::vector<std::vector<SolverBoard>> fourByFourLayers(int depth)
{
    // Four bits a cell: sixteen cells of values 0 to 15 fill the 64 bits exactly, so different
    // boards cannot share a key.
    auto key = [](const SolverBoard& board) {
        std::uint64_t k = 0;
        for (const int cell : board.cells) {
            k = k << 4 | static_cast<std::uint64_t>(cell);
        }
        return k;
    };
    // layers[d] will hold the boards exactly d moves from solved, with the solved board alone in
    // layers[0]. A board is entered in the map when first met, so it belongs to one layer only.
    std::unordered_map<std::uint64_t, int> seen{{key(solvedBoard(4)), 0}};
    std::vector<std::vector<SolverBoard>> layers{{solvedBoard(4)}};
    for (int d = 1; d <= depth; ++d) {
        std::vector<SolverBoard> next;
        for (const SolverBoard& board : layers.back()) {
            for (const SolverMove move :
                 {SolverMove::Up, SolverMove::Down, SolverMove::Left, SolverMove::Right}) {
                SolverBoard moved = board;
                // The order of the two conditions matters: a blocked move leaves the board
                // unchanged, and the map is asked only about boards that a move really produced.
                if (playOnBoard(moved, move) && seen.emplace(key(moved), d).second) {
                    next.push_back(moved);
                }
            }
        }
        // Appended only after the loop over layers.back() has ended, since growing the outer
        // vector could move the layer being read.
        layers.push_back(std::move(next));
    }
    return layers;
}

// Boards near solved are where a bound that is one or two too high would show at once, and here
// the true distance is known from the test's own search. Three picks at each depth may repeat a
// board, which does no harm.
TEST(SolveFourByFour, MatchesBreadthFirstDistancesOfNearbyBoards)
{
    constexpr int kDepth = 14;
    const auto layers = fourByFourLayers(kDepth);
    std::mt19937 random(17);
    for (int d = 1; d <= kDepth; ++d) {
        for (int pick = 0; pick < 3; ++pick) {
            const auto& layer = layers[static_cast<std::size_t>(d)];
            const SolverBoard& board = layer[random() % layer.size()];
            SCOPED_TRACE(text(board));
            const Solution solution = sharedSolver().solve(board);
            ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
            EXPECT_TRUE(solution.shortest);
            EXPECT_EQ(static_cast<int>(solution.moves.size()), d);
            EXPECT_TRUE(solves(board, solution.moves));
        }
    }
}

using fixtures::fromKorf;
using fixtures::KorfInstance;

// Every build solves quick ones and the four longest; optimised builds
// solve all hundred.
std::vector<KorfInstance> korfInstancesToSolve()
{
#ifdef NDEBUG
    return {std::begin(fixtures::kKorfInstances), std::end(fixtures::kKorfInstances)};
#else
    std::vector<KorfInstance> chosen;
    for (const KorfInstance& instance : fixtures::kKorfInstances) {
        // Chosen by the number each instance carries, and kept in the order of the table rather
        // than of this list.
        for (const int number : {1, 2, 9, 12, 42, 55, 17, 53, 60, 88}) {
            if (instance.number == number) {
                chosen.push_back(instance);
            }
        }
    }
    return chosen;
#endif
}

// solve is called without an effort, and that has to mean a search to the very end: each answer
// must be marked as shortest and be exactly as long as published.
TEST(SolveFourByFour, FindsKorfsPublishedShortestSolutions)
{
    for (const KorfInstance& instance : korfInstancesToSolve()) {
        SCOPED_TRACE(testing::Message() << "Korf's instance " << instance.number);
        const SolverBoard board = fromKorf(instance.tiles);
        ASSERT_TRUE(isSolvable(board));
        const Solution solution = sharedSolver().solve(board);
        ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
        EXPECT_TRUE(solution.shortest);
        EXPECT_EQ(static_cast<int>(solution.moves.size()), instance.length);
        EXPECT_TRUE(solves(board, solution.moves));
    }
}

TEST(SolveFourByFour, WeightedSearchesStayWithinTheirFactorOfTheShortest)
{
    // The larger boards finish their 4 x 4 corner this way, with a cap on
    // their nodes; here they run to the end.
    const auto heuristic = sharedTables();
    // A weight of numerator / denominator lets a solution be at most that many times the shortest,
    // in exchange for a smaller search. The three run from the tightest, 5/4, to the loosest, 2/1.
    const solving::Weight weights[] = {{5, 4}, {3, 2}, {2, 1}};
    for (const KorfInstance& instance : fixtures::kKorfInstances) {
        const SolverBoard board = fromKorf(instance.tiles);
        for (const solving::Weight weight : weights) {
            SCOPED_TRACE(testing::Message() << "Korf's instance " << instance.number << ", weight "
                                            << weight.numerator << "/" << weight.denominator);
            const auto result =
                solving::searchWeighted(*heuristic, solving::gridOf(board), weight, {}, {});
            ASSERT_EQ(result.end, solving::SearchEnd::Found);
            EXPECT_GE(static_cast<int>(result.moves.size()), instance.length);
            // Both sides are multiplied out to stay in whole numbers. For a weight of 3/2 and a
            // shortest of 52 moves, 78 moves pass (156 <= 156) and 80 do not (160 > 156).
            EXPECT_LE(static_cast<int>(result.moves.size()) * weight.denominator,
                      instance.length * weight.numerator);
            EXPECT_TRUE(solves(board, result.moves));
        }
    }
}

// The search keeps its lower bound move by move; here it is played on random
// walks and held against the same bound summed from scratch after each move
// and each move taken back.
TEST(SolveFourByFour, TheSearchsBoardKeepsTheBoundASumFromScratchGives)
{
    const auto heuristic = sharedTables();
    // Works out the two sums with nothing carried over from earlier moves. Positions turn the
    // board inside out: the index is the tile, the blank as 0 among them, and the value is the
    // cell it is in.
    auto sums = [&](const SolverBoard& board) {
        solving::FourByFourHeuristic::Positions positions{};
        for (std::size_t cell = 0; cell < board.cells.size(); ++cell) {
            positions[static_cast<std::size_t>(board.cells[cell])] =
                static_cast<std::uint8_t>(cell);
        }
        int direct = 0;
        int mirrored = 0;
        // Each group of tiles adds its cost to the direct sum, and its cost on the mirrored board
        // to the other. The two are kept apart because the estimate is the larger of them, never
        // their total.
        for (int group = 0; group < solving::FourByFourHeuristic::kGroups; ++group) {
            direct += heuristic->groupCost(group, positions);
            mirrored += heuristic->mirrorGroupCost(group, positions);
        }
        return std::pair{direct, mirrored};
    };
    // A grid also serves the larger boards, so just its first 16 cells are taken for the
    // comparison.
    auto asBoard = [](const solving::Grid& grid) {
        SolverBoard board{4, std::vector<int>(16)};
        std::copy_n(grid.cells.begin(), 16, board.cells.begin());
        return board;
    };
    std::mt19937 random(53);
    for (int walk = 0; walk < 6; ++walk) {
        // The first walk starts from the solved board, where the estimate has to be 0 and grow
        // from there. The others start far away.
        SolverBoard board = walk == 0 ? solvedBoard(4) : randomBoard(4, random);
        solving::SearchBoard searched(*heuristic, solving::gridOf(board));
        // The cell the blank was in before the last move, or -1 when there is no last move.
        // movesFrom leaves out the move that would take the blank straight back there.
        int cameFrom = -1;
        for (int step = 0; step < 400; ++step) {
            SCOPED_TRACE(testing::Message() << text(board) << ", step " << step);
            ASSERT_EQ(asBoard(searched.grid()), board);
            ASSERT_EQ(searched.blank(), searched.grid().blank);
            const auto [direct, mirrored] = sums(board);
            ASSERT_EQ(searched.estimate(), std::max(direct, mirrored));

            solving::SearchBoard::Moves moves;
            const int count = searched.movesFrom(cameFrom, moves);
            int allowed = 0;
            for (const SolverMove move : solving::kMoves) {
                SolverBoard played = board;
                allowed += playOnBoard(played, move) ? 1 : 0;
            }
            // From the solved board the first step has 2 allowed moves and all are offered. One
            // step later the blank is on an edge with 3 allowed, of which 2 are offered. A cell
            // has at least 2 allowed moves, so count stays above zero for the random choice below.
            ASSERT_EQ(count, allowed - (cameFrom >= 0 ? 1 : 0));
            for (int i = 0; i < count; ++i) {
                const auto& move = moves[static_cast<std::size_t>(i)];
                SolverBoard played = board;
                ASSERT_TRUE(playOnBoard(played, move.move));
                // The bound a move would lead to is given before the move is made, so it is
                // compared with the sums of a copy on which the move was played.
                const auto [directAfter, mirroredAfter] = sums(played);
                EXPECT_EQ(searched.directAfter(move), directAfter);
                EXPECT_EQ(searched.mirroredAfter(move), mirroredAfter);
            }
            const auto& chosen = moves[random() % static_cast<unsigned>(count)];
            // Noted before make moves the blank. It becomes cameFrom for the next step, so reading
            // it afterwards would forbid the wrong move.
            const int blankBefore = searched.blank();
            const SolverBoard before = board;
            const auto undo = searched.make(chosen);
            ASSERT_TRUE(playOnBoard(board, chosen.move));
            // Now and then the move is taken back, and made again.
            if (random() % 4 == 0) {
                // Taking back needs both the move and what make returned for it. The cells and the
                // estimate must then be as before, or errors would pile up as a search backs out
                // of its branches.
                searched.takeBack(chosen, undo);
                ASSERT_EQ(asBoard(searched.grid()), before);
                const auto [directBefore, mirroredBefore] = sums(before);
                ASSERT_EQ(searched.estimate(), std::max(directBefore, mirroredBefore));
                // Made again so that the search's board catches up with the test's own, which has
                // already played the move.
                searched.make(chosen);
            }
            cameFrom = blankBefore;
        }
    }
}

// ---- 5 x 5 to 7 x 7: a good solution ----

TEST(SolveLarger, RandomBoardsAreSolved)
{
    std::mt19937 random(23);
    for (int n = 5; n <= kSolverLargest; ++n) {
        for (int trial = 0; trial < 15; ++trial) {
            const SolverBoard board = randomBoard(n, random);
            SCOPED_TRACE(text(board));
            const Solution solution = sharedSolver().solve(board);
            ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
            // The answer must not claim to be shortest: larger boards are first reduced row by row
            // and column by column, which gives a good solution and no proof that it is the best.
            EXPECT_FALSE(solution.shortest);
            EXPECT_TRUE(solves(board, solution.moves));
        }
    }
}

TEST(SolveLarger, AMixUpInTheLastCornerIsUndoneTheShortestWay)
{
    // Tiles outside the 4 x 4 corner at the bottom right stay home, so only
    // the corner is searched, exactly.
    std::mt19937 random(29);
    for (int n = 5; n <= kSolverLargest; ++n) {
        SolverBoard board = solvedBoard(n);
        // The blank ends two rows up and two columns left of its home, and never leaves the last
        // three rows and columns on the way. Tiles outside the 4 x 4 corner are therefore
        // untouched at each side from 5 to 7.
        const std::vector<SolverMove> walk = {SolverMove::Down,  SolverMove::Down,
                                              SolverMove::Right, SolverMove::Up,
                                              SolverMove::Right, SolverMove::Down};
        for (const SolverMove move : walk) {
            ASSERT_TRUE(playOnBoard(board, move));
        }
        const Solution solution = sharedSolver().solve(board);
        ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
        // The solution must have exactly the walk's six moves. A longer one would mean that the
        // reduction had disturbed tiles already home, or that the corner was not searched for its
        // shortest.
        EXPECT_EQ(solution.moves.size(), walk.size()) << text(board);
        EXPECT_TRUE(solves(board, solution.moves));
    }
}

TEST(SolveLarger, RowsAndColumnsReduceToAThreeByThreeCornerToo)
{
    // The way taken when the 4 x 4 corner is not solved quickly: one step
    // further, and the 3 x 3 table finishes.
    std::mt19937 random(37);
    // A table of the test's own, so the reduction and the 3 x 3 finish are checked directly,
    // without a Solver choosing between ways.
    const solving::ThreeByThreeTable table;
    for (int n = 4; n <= kSolverLargest; ++n) {
        for (int trial = 0; trial < 5; ++trial) {
            const SolverBoard board = randomBoard(n, random);
            SCOPED_TRACE(text(board));
            solving::Grid grid = solving::gridOf(board);
            std::vector<SolverMove> moves;
            solving::Reducer reducer{std::stop_token{}};
            // Changes the grid in place and puts the moves it made into the list. Its stop token
            // belongs to no source, so nothing can interrupt it.
            ASSERT_TRUE(reducer.reduce(grid, 3, moves));
            for (int cell = 0; cell < n * n; ++cell) {
                // The corner is the last three rows and columns. For n = 5 it is cells 12 to 14,
                // 17 to 19 and 22 to 24, and each other cell must already hold its own tile, the
                // cell's number plus one.
                const bool inCorner = cell / n >= n - 3 && cell % n >= n - 3;
                if (!inCorner) {
                    ASSERT_EQ(grid.cells[static_cast<std::size_t>(cell)], cell + 1);
                }
            }
            // Moves are directions, so those that solve the corner as a 3 x 3 board hold on the
            // whole board too. Added to the end of the list, they are judged together with the
            // reduction, from the board as it was at the start.
            const auto finish = table.solve(solving::cornerOf(grid, 3));
            moves.insert(moves.end(), finish.begin(), finish.end());
            EXPECT_TRUE(solves(board, moves));
        }
    }
}

// ---- When the tables cannot be built ----

// A build that throws the first time it is asked, as a real one does when
// memory or threads run out, and hands over the shared tables after that.
struct BuildFailingOnce {
    std::exception_ptr error;
    // Held through a shared pointer so that copies count together: the solver is given a copy of
    // this object, and the test reads the count from the one it kept.
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);

    std::shared_ptr<const solving::FourByFourHeuristic> operator()(const std::stop_token&) const
    {
        // fetch_add returns the count before the call, so exactly one call sees 0 and throws, even
        // if two were to come at once.
        if (calls->fetch_add(1) == 0) {
            std::rethrow_exception(error);
        }
        return sharedTables();
    }
};

TEST(FailedBuild, IsAnsweredAsFailedAndTheNextSolveBuildsAgain)
{
    struct Row {
        const char* name;
        std::exception_ptr error;
        const char* problem;
    };
    // Running out of memory and running out of threads have wordings of their own. For any other
    // exception its own text is passed on after the same opening words.
    const Row rows[] = {
        {"memory runs out", std::make_exception_ptr(std::bad_alloc()),
         "could not build the 4 x 4 tables: not enough memory"},
        {"no thread starts",
         std::make_exception_ptr(
             std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again))),
         "could not build the 4 x 4 tables: the system would start no more threads"},
        {"anything else", std::make_exception_ptr(std::runtime_error("a table came out short")),
         "could not build the 4 x 4 tables: a table came out short"},
    };
    SolverBoard fourByFour = solvedBoard(4);
    // One move from solved, so the answer once the tables exist is known to be the single move Up.
    ASSERT_TRUE(playOnBoard(fourByFour, SolverMove::Down));
    SolverBoard threeByThree = solvedBoard(3);
    // A 3 x 3 board does not use the 4 x 4 tables, so it must still be solved while their build
    // stands failed.
    ASSERT_TRUE(playOnBoard(threeByThree, SolverMove::Right));

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const BuildFailingOnce build{row.error};
        Solver solver(build);
        const Solution failed = solver.solve(fourByFour);
        EXPECT_EQ(failed.outcome, SolveOutcome::Failed);
        EXPECT_EQ(failed.problem, row.problem);
        EXPECT_TRUE(failed.moves.empty());
        EXPECT_FALSE(solver.ready());
        EXPECT_EQ(solver.buildProblem(), row.problem);

        // What needs no tables is still answered.
        const Solution small = solver.solve(threeByThree);
        EXPECT_EQ(small.outcome, SolveOutcome::Solved);
        EXPECT_TRUE(solves(threeByThree, small.moves));

        // A failure must not stick. This solve starts a second build, which succeeds, and the
        // earlier problem has to be cleared with it.
        const Solution solved = solver.solve(fourByFour);
        EXPECT_EQ(solved.outcome, SolveOutcome::Solved);
        EXPECT_EQ(solved.moves, std::vector<SolverMove>{SolverMove::Up});
        EXPECT_TRUE(solver.ready());
        EXPECT_EQ(solver.buildProblem(), "");
        // One failed build and one good one. The 3 x 3 solve between them must not have started
        // another.
        EXPECT_EQ(*build.calls, 2);
    }
}

TEST(FailedBuild, IsToldAfterPrepareAndTheNextPrepareBuildsAgain)
{
    const BuildFailingOnce build{std::make_exception_ptr(std::bad_alloc())};
    Solver solver(build);
    // Waiting does not start a build by itself: with none under way it answers false, and the
    // count below stays at 0.
    EXPECT_FALSE(solver.waitForTables(test::kThreadBound)) << "nothing under way yet";
    EXPECT_EQ(*build.calls, 0);
    solver.prepare();
    // The wait also ends with false when the build fails, so buildProblem is what tells a failure
    // from a build that was never started.
    EXPECT_FALSE(solver.waitForTables(test::kThreadBound));
    EXPECT_EQ(solver.buildProblem(), "could not build the 4 x 4 tables: not enough memory");
    EXPECT_FALSE(solver.ready());

    solver.prepare();
    EXPECT_TRUE(solver.waitForTables(test::kThreadBound));
    EXPECT_TRUE(solver.ready());
    EXPECT_EQ(solver.buildProblem(), "");
    EXPECT_EQ(*build.calls, 2);
}

// ---- The table file ----

namespace fs = std::filesystem;

// The file this build made, as the game reads it.
const fs::path kBuiltTableFile = TESSARINE_SOLVER_TABLES;

bool sameTables(const solving::FourByFourHeuristic& one, const solving::FourByFourHeuristic& other)
{
    for (int group = 0; group < solving::FourByFourHeuristic::kGroups; ++group) {
        const auto a = one.table(group);
        const auto b = other.table(group);
        // Given both ends of both ranges, equal also answers false when the lengths differ, and
        // does not read past the shorter table.
        if (!std::equal(a.begin(), a.end(), b.begin(), b.end())) {
            return false;
        }
    }
    return true;
}

// The bytes of a good file, written from the tables the tests built.
const std::string& goodFileBytes()
{
    // Written once and then kept, as several tests need the bytes. They are never changed in
    // place: a test that wants a damaged file alters a copy.
    static const std::string bytes = [] {
        std::ostringstream out(std::ios::binary);
        EXPECT_TRUE(solving::writeTableFile(*sharedTables(), out));
        return out.str();
    }();
    return bytes;
}

// A folder of the test's own for the files it writes.
fs::path scratchFolder()
{
    // Named after the running test, so tests do not meet in one folder. It has to be called from
    // inside a test, as there is no current test to ask outside one.
    const fs::path folder =
        fs::path(::testing::TempDir()) /
        ("solver_test_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Each call starts from an empty folder, whatever an earlier run or an earlier row of the same
    // test left there. Files from an earlier call in the same test are therefore gone.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void writeFile(const fs::path& file, const std::string& bytes)
{
    // Binary mode keeps the bytes exactly as given, where text mode may rewrite line ends on some
    // platforms.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << file;
}

// A build that stands in for a file that was passed over: it counts its
// calls and hands over the shared tables.
struct CountedBuild {
    // Shared between copies for the same reason as in BuildFailingOnce: the solver calls its copy
    // and the test reads the count from its own.
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);

    std::shared_ptr<const solving::FourByFourHeuristic> operator()(const std::stop_token&) const
    {
        ++*calls;
        return sharedTables();
    }
};

// Compares the file three ways: by size, by the tables read from it, and byte for byte with what
// writeTableFile produces now. It fails when the tables or the format change and the file was not
// made again.
TEST(TableFile, TheBuildsFileHoldsExactlyTheTablesTheSolverBuilds)
{
    EXPECT_EQ(fs::file_size(kBuiltTableFile), solving::tableFileSize());
    const auto reading = solving::readTableFile(kBuiltTableFile);
    ASSERT_NE(reading.tables, nullptr) << reading.problem;
    EXPECT_EQ(reading.problem, "");
    EXPECT_TRUE(sameTables(*reading.tables, *sharedTables()));
    std::ifstream in(kBuiltTableFile, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the contents of both files on a
    // mismatch.
    EXPECT_TRUE(bytes == goodFileBytes()) << "the generator writes what writeTableFile writes";
}

TEST(TableFile, ReadBackGivesTheTablesWritten)
{
    const fs::path file = scratchFolder() / "tables";
    writeFile(file, goodFileBytes());
    const auto reading = solving::readTableFile(file);
    ASSERT_NE(reading.tables, nullptr) << reading.problem;
    EXPECT_TRUE(sameTables(*reading.tables, *sharedTables()));
}

TEST(TableFile, AGoodFileGivesTheSameAnswersAsBuiltTablesAndNoBuild)
{
    const CountedBuild build;
    // A table source pairs a file with the build to fall back on. The count at the end shows that
    // the fallback was never called.
    Solver fromFile(Solver::TableSource{kBuiltTableFile, build});
    std::vector<std::pair<SolverBoard, Effort>> asks;
    std::mt19937 random(43);
    for (int n = 4; n <= kSolverLargest; ++n) {
        for (int trial = 0; trial < 4; ++trial) {
            asks.emplace_back(randomBoard(n, random), Effort::Bounded);
        }
    }
    // Instances are numbered from 1 and the array from 0, hence the - 1.
    for (const int number : {1, 9, 12, 42}) {
        asks.emplace_back(fromKorf(fixtures::kKorfInstances[number - 1].tiles), Effort::Shortest);
    }
    // Index 16 is instance 17, which a bounded effort cannot finish with a shortest answer, so the
    // weighted searches are compared between the two solvers as well.
    asks.emplace_back(fromKorf(fixtures::kKorfInstances[16].tiles), Effort::Bounded);
    for (const auto& [board, effort] : asks) {
        SCOPED_TRACE(text(board));
        const Solution read = fromFile.solve(board, {}, effort);
        const Solution built = sharedSolver().solve(board, {}, effort);
        ASSERT_EQ(read.outcome, SolveOutcome::Solved);
        EXPECT_EQ(read.moves, built.moves);
        EXPECT_EQ(read.shortest, built.shortest);
        // Equal tables must lead to the same search node for node, so the count of nodes would
        // show a difference that happened to leave the solution alone.
        EXPECT_EQ(read.nodes, built.nodes);
        EXPECT_TRUE(solves(board, read.moves));
    }
    EXPECT_TRUE(fromFile.ready());
    EXPECT_EQ(fromFile.tableFileProblem(), "");
    EXPECT_EQ(*build.calls, 0);
}

// Writes a damaged or foreign file, or none, into the folder given and
// returns its path.
using Damage = std::function<fs::path(const fs::path& folder)>;

// Turns a change to the bytes of a good file into a Damage that writes the changed file. The bytes
// are copied first, so one row's damage does not reach the next.
Damage writing(std::function<void(std::string&)> change)
{
    return [change](const fs::path& folder) {
        std::string bytes = goodFileBytes();
        change(bytes);
        const fs::path file = folder / "tables";
        writeFile(file, bytes);
        return file;
    };
}

// Where the header's fields start: the magic, the version, the tables'
// count, the first table's tiles' count, and the checksum last.
constexpr std::size_t kVersionAt = 8;
constexpr std::size_t kFirstTilesAt = 16;
// The checksum takes the eight bytes from here, lowest byte first.
constexpr std::size_t kChecksumAt = 76;
// The first table starts right after the checksum: 76 + 8 = 84.
constexpr std::size_t kHeaderBytes = 84;

// Whatever is wrong with the file, the reader must give no tables and say why, and the solver must
// then build once and answer as if there had been no file.
TEST(TableFile, ADamagedForeignOrMissingFileIsPassedOverAndTheTablesBuilt)
{
    struct Row {
        const char* name;
        Damage damage;
        std::string problem;
    };
    const std::string size = std::to_string(solving::tableFileSize());
    // The texts also pin the order of the checks. Seven bytes of text are called foreign and not
    // cut short, as their opening bytes are wrong, while 40 bytes with the right opening are
    // called cut short. A wrong version or split is named as such, though the checksum has no part
    // in either answer.
    const Row rows[] = {
        {"cut in half", writing([](std::string& b) { b.resize(b.size() / 2); }),
         "it is cut short: " + std::to_string(goodFileBytes().size() / 2) + " bytes of the " +
             size + " bytes expected"},
        {"cut in its header", writing([](std::string& b) { b.resize(40); }),
         "it is cut short: 40 bytes of the " + size + " bytes expected"},
        {"cut by its last byte", writing([](std::string& b) { b.pop_back(); }),
         "it is cut short: " + std::to_string(goodFileBytes().size() - 1) + " bytes of the " +
             size + " bytes expected"},
        {"a byte too long", writing([](std::string& b) { b.push_back('\0'); }),
         "it is longer than its tables: " + std::to_string(goodFileBytes().size() + 1) +
             " bytes, not " + size + " bytes"},
        {"a byte of a table flipped", writing([](std::string& b) { b[b.size() / 3] ^= 0x01; }),
         "it is damaged: its checksum does not match"},
        {"the last byte flipped",
         writing([](std::string& b) { b.back() ^= static_cast<char>(0x80); }),
         "it is damaged: its checksum does not match"},
        {"a byte of the checksum flipped",
         writing([](std::string& b) { b[kChecksumAt + 3] ^= 0x10; }),
         "it is damaged: its checksum does not match"},
        {"a cost of 0 where tiles are away, checksum made to match", writing([](std::string& b) {
             // Byte 1000 of the first table becomes 0, a cost that only holds when no tile needs
             // to move. The checksum is then worked out afresh, so that the check of the costs
             // themselves has to find the damage.
             b[kHeaderBytes + 1000] = 0;
             std::uint64_t sum = solving::kChecksumStart;
             std::size_t at = kHeaderBytes;
             for (int group = 0; group < solving::FourByFourHeuristic::kGroups; ++group) {
                 const auto size = solving::FourByFourHeuristic::tableSize(group);
                 // The sum runs on from one table to the next, each call starting from the last
                 // result, so the order of the groups matters. The header is not part of it.
                 sum = solving::tableChecksum(
                     sum, {reinterpret_cast<const std::uint8_t*>(b.data()) + at, size});
                 at += size;
             }
             for (int i = 0; i < 8; ++i) {
                 // Stores the sum lowest byte first, whatever the order of the machine: a sum of
                 // 0x0102 would be written as 02, 01 and then six zeros.
                 b[kChecksumAt + static_cast<std::size_t>(i)] = static_cast<char>(sum >> (8 * i));
             }
         }),
         "it is damaged: its tables are not the fewest moves"},
        {"the wrong magic", writing([](std::string& b) { b[0] = 'X'; }),
         "it is not a table file of this solver"},
        {"a picture", writing([](std::string& b) { b = "\x89PNG\r\n\x1a\n" + b.substr(8); }),
         "it is not a table file of this solver"},
        {"a few bytes of text", writing([](std::string& b) { b = "tables\n"; }),
         "it is not a table file of this solver"},
        {"the wrong version", writing([](std::string& b) { b[kVersionAt] = 2; }),
         "it is of version 2, not 1"},
        {"another split of the tiles", writing([](std::string& b) { b[kFirstTilesAt] = 5; }),
         "it was made for other tables"},
        {"empty", writing([](std::string& b) { b.clear(); }), "it is empty"},
        {"a folder",
         [](const fs::path& folder) {
             // The path exists but names a folder, which has to be told apart from a missing file.
             fs::create_directory(folder / "tables");
             return folder / "tables";
         },
         "it is a folder"},
        {"missing", [](const fs::path& folder) { return folder / "tables"; },
         "there is no such file"},
    };
    SolverBoard fourByFour = solvedBoard(4);
    // Three moves from solved, so a right answer is easy to know and quick to find once the tables
    // are there.
    for (const SolverMove move : {SolverMove::Down, SolverMove::Right, SolverMove::Down}) {
        ASSERT_TRUE(playOnBoard(fourByFour, move));
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = row.damage(scratchFolder());
        const auto reading = solving::readTableFile(file);
        EXPECT_EQ(reading.tables, nullptr);
        EXPECT_EQ(reading.problem, row.problem);

        const CountedBuild build;
        Solver solver(Solver::TableSource{file, build});
        const Solution solution = solver.solve(fourByFour);
        ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
        EXPECT_TRUE(solution.shortest);
        EXPECT_EQ(solution.moves.size(), 3u);
        EXPECT_TRUE(solves(fourByFour, solution.moves));
        EXPECT_EQ(*build.calls, 1) << "built once, in place of the file";
        // Why the file was passed over is kept even though the solver now has its tables.
        // buildProblem stays empty, as the build itself went well.
        EXPECT_EQ(solver.tableFileProblem(), row.problem);
        EXPECT_EQ(solver.buildProblem(), "");
    }
}

#ifdef __linux__
// Linux keeps a nice value for each thread, so the thread's own id is asked about. getpriority may
// rightly return -1, so only errno, cleared beforehand, tells an error from a value.
int niceOfThisThread()
{
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    EXPECT_EQ(errno, 0);
    return nice;
}

TEST(TableFile, TheBuildInPlaceOfAFileRunsAtALowerPriorityAndOtherBuildsDoNot)
{
    const int ours = niceOfThisThread();
    // 19 is the highest nice value and so the lowest priority. From there a build could not be
    // seen to go any lower.
    if (ours >= 19) {
        GTEST_SKIP() << "the test already runs at the lowest priority";
    }
    // Lies outside the range of nice values, -20 to 19, so a build that never ran would fail the
    // comparisons instead of passing by chance.
    auto niceOfBuild = std::make_shared<std::atomic<int>>(-100);
    auto build = [niceOfBuild](const std::stop_token&) {
        *niceOfBuild = niceOfThisThread();
        return sharedTables();
    };
    SolverBoard board = solvedBoard(4);
    ASSERT_TRUE(playOnBoard(board, SolverMove::Down));

    // The file is missing, so the build runs in its place, and a higher nice value means a lower
    // priority. The value is taken inside the build because that is the thread in question, not
    // the one calling solve.
    Solver standingIn(Solver::TableSource{scratchFolder() / "missing", build});
    ASSERT_EQ(standingIn.solve(board).outcome, SolveOutcome::Solved);
    EXPECT_GT(niceOfBuild->load(), ours);

    // With no file in the source the build keeps the priority of the thread that started it. It
    // overwrites the value noted by the first solver.
    Solver buildingOnly(build);
    ASSERT_EQ(buildingOnly.solve(board).outcome, SolveOutcome::Solved);
    EXPECT_EQ(niceOfBuild->load(), ours);
}
#endif

// ---- A bounded effort ----

// Korf's instances whose shortest search takes more nodes than a bounded
// effort gives it (600,000 of its 800,000).
constexpr int kKorfOverTheBudget[] = {3, 15, 17, 22, 26, 32, 49, 53, 56, 59, 60, 72, 82, 88, 98};

bool overTheBudget(int number)
{
    return std::find(std::begin(kKorfOverTheBudget), std::end(kKorfOverTheBudget), number) !=
           std::end(kKorfOverTheBudget);
}

// Every build answers some of each kind and the hardest board; optimised
// builds answer all hundred.
std::vector<KorfInstance> korfInstancesToAnswer()
{
#ifdef NDEBUG
    return {std::begin(fixtures::kKorfInstances), std::end(fixtures::kKorfInstances)};
#else
    std::vector<KorfInstance> chosen;
    // Numbers 1, 9 and 42 are within the budget and 17, 56, 60 and 88 over it, so both tests below
    // have something to do in every build.
    for (const int number : {1, 9, 17, 42, 56, 60, 88}) {
        chosen.push_back(fixtures::kKorfInstances[number - 1]);
    }
    return chosen;
#endif
}

// Declared ahead because the tests of bounded effort need it, while it is defined beside the tests
// of cancelling.
SolverBoard eightyMoveBoard();

TEST(BoundedEffort, HardBoardsComeBackSolvedNotShortestWithinTheBudget)
{
    struct Hard {
        int number; // 0 for the eighty-move board
        SolverBoard board;
        int shortest;
    };
    std::vector<Hard> hard{{0, eightyMoveBoard(), 80}};
    for (const KorfInstance& instance : korfInstancesToAnswer()) {
        // The array is indexed by number - 1 in several places, which holds only while the
        // instances stand in the order of their numbers.
        ASSERT_EQ(instance.number, fixtures::kKorfInstances[instance.number - 1].number);
        if (overTheBudget(instance.number)) {
            hard.push_back({instance.number, fromKorf(instance.tiles), instance.length});
        }
    }
    for (const Hard& board : hard) {
        SCOPED_TRACE(testing::Message() << "Korf's instance " << board.number);
        const Solution solution = sharedSolver().solve(board.board, {}, Effort::Bounded);
        ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
        EXPECT_FALSE(solution.shortest);
        // The bound covers the whole effort, the shortest search and the weighted ones after it
        // together. More than 600,000 nodes shows that the first share was used up before the
        // solver settled for less.
        EXPECT_LE(solution.nodes, kBoundedEffortNodes);
        EXPECT_GT(solution.nodes, 600'000u) << "the shortest search had its share first";
        EXPECT_GE(static_cast<int>(solution.moves.size()), board.shortest);
        // For the eighty-move board this allows 80 * 3 / 2 = 120 moves.
        EXPECT_LE(static_cast<int>(solution.moves.size()), board.shortest * 3 / 2)
            << "a good solution, from a weight of 3/2 at most";
        EXPECT_TRUE(solves(board.board, solution.moves));
    }
}

TEST(BoundedEffort, EasierBoardsStillGetShortestAnswers)
{
    for (const KorfInstance& instance : korfInstancesToAnswer()) {
        if (overTheBudget(instance.number)) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "Korf's instance " << instance.number);
        const SolverBoard board = fromKorf(instance.tiles);
        const Solution solution = sharedSolver().solve(board, {}, Effort::Bounded);
        ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
        EXPECT_TRUE(solution.shortest);
        EXPECT_EQ(static_cast<int>(solution.moves.size()), instance.length);
        // An answer found within the first share of nodes must come from the shortest search, so
        // it has to be marked shortest and have the published length.
        EXPECT_LE(solution.nodes, 600'000u);
        EXPECT_TRUE(solves(board, solution.moves));
    }
    constexpr int kDepth = 14;
    const auto layers = fourByFourLayers(kDepth);
    std::mt19937 random(47);
    for (int d = 1; d <= kDepth; ++d) {
        const auto& layer = layers[static_cast<std::size_t>(d)];
        const SolverBoard& board = layer[random() % layer.size()];
        SCOPED_TRACE(text(board));
        const Solution solution = sharedSolver().solve(board, {}, Effort::Bounded);
        ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
        EXPECT_TRUE(solution.shortest);
        EXPECT_EQ(static_cast<int>(solution.moves.size()), d);
    }
}

// Stops a search when it says it has passed a count of nodes, and remembers
// what it was told.
struct StopPast {
    // Passed to the solver through std::ref, so that the reports gather in the test's own object.
    // A copy would still stop the search, as copies of a stop source share their state, but its
    // list would be lost to the test.
    std::uint64_t count;
    std::stop_source stop;
    std::vector<std::uint64_t> told;

    void operator()(std::uint64_t nodes)
    {
        told.push_back(nodes);
        // Strictly more than the count, so a report of exactly that many nodes lets the search go
        // on. Asking again for a stop already requested changes nothing.
        if (nodes > count) {
            stop.request_stop();
        }
    }
};

// The search stopped at its first word past the count, and said nothing more.
void expectStoppedRightPast(const StopPast& watch)
{
    ASSERT_FALSE(watch.told.empty());
    EXPECT_GT(watch.told.back(), watch.count);
    // Reports come every kProgressEvery nodes, so the first one past the count can be at most that
    // far beyond it.
    EXPECT_LE(watch.told.back(), watch.count + solving::kProgressEvery);
    ASSERT_GE(watch.told.size(), 2u);
    // The report before the last was not yet past the count. With the last one past it, the stop
    // came at the first chance and no further report followed.
    EXPECT_LE(watch.told[watch.told.size() - 2], watch.count);
    EXPECT_TRUE(std::is_sorted(watch.told.begin(), watch.told.end()));
}

TEST(BoundedEffort, AStopDuringItsWeightedSearchesCancelsIt)
{
    Solver& solver = sharedSolver();
    // If this test runs alone, the shared solver has no tables yet. Waiting here keeps the build
    // out of the cancelled solve.
    solver.prepare();
    ASSERT_TRUE(solver.waitForTables(test::kThreadBound));
    // The shortest search has its 600,000 nodes first; the stop comes in
    // the weighted search after it.
    StopPast watch{600'000, {}, {}};
    const Solution solution =
        solver.solve(eightyMoveBoard(), watch.stop.get_token(), Effort::Bounded, std::ref(watch));
    EXPECT_EQ(solution.outcome, SolveOutcome::Cancelled);
    EXPECT_TRUE(solution.moves.empty());
    expectStoppedRightPast(watch);
}

// ---- The shortest or nothing, within a bound ----

TEST(SolveShortest, GivesTheShortestSolutionWhenItIsFoundWithinTheBound)
{
    Solver& solver = sharedSolver();
    // Far longer than these searches take, so the deadline never decides the result. The nodes are
    // left at their default.
    const ShortestBound bound = ShortestBound::within(std::chrono::hours(1));

    const auto& distances = threeByThreeDistances();
    std::vector<std::pair<std::uint32_t, int>> all(distances.begin(), distances.end());
    // Sorted before sampling, so that the order of the unordered map does not decide which boards
    // the seed picks.
    std::sort(all.begin(), all.end());
    std::vector<std::pair<std::uint32_t, int>> chosen;
    std::sample(all.begin(), all.end(), std::back_inserter(chosen), 200, std::mt19937(59));
    for (const auto& [key, distance] : chosen) {
        const SolverBoard board = threeByThreeFromKey(key);
        SCOPED_TRACE(text(board));
        const Solution solution = solver.solveShortest(board, {}, bound);
        ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
        EXPECT_TRUE(solution.shortest);
        EXPECT_EQ(static_cast<int>(solution.moves.size()), distance);
        EXPECT_TRUE(solves(board, solution.moves));
    }

    // A solved board needs no moves, and an empty list is then a true shortest solution: the
    // outcome has to be Solved and not some failure.
    const Solution none = solver.solveShortest(solvedBoard(4), {}, bound);
    EXPECT_EQ(none.outcome, SolveOutcome::Solved);
    EXPECT_TRUE(none.moves.empty());
    EXPECT_TRUE(none.shortest);

    for (const int number : {1, 2, 9, 12, 42, 55}) {
        const KorfInstance& instance = fixtures::kKorfInstances[number - 1];
        SCOPED_TRACE(testing::Message() << "Korf's instance " << instance.number);
        const SolverBoard board = fromKorf(instance.tiles);
        const Solution solution = solver.solveShortest(board, {}, bound);
        ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
        EXPECT_TRUE(solution.shortest);
        EXPECT_EQ(static_cast<int>(solution.moves.size()), instance.length);
        EXPECT_TRUE(solves(board, solution.moves));
    }
}

TEST(SolveShortest, PastItsBoundGivesNothingRatherThanALongerSolution)
{
    Solver& solver = sharedSolver();
    solver.prepare();
    ASSERT_TRUE(solver.waitForTables(test::kThreadBound));
    const KorfInstance& instance = fixtures::kKorfInstances[11];
    const SolverBoard board = fromKorf(instance.tiles);
    // Bounds left at their defaults let the search finish. The nodes it reports set the exact
    // limit for the two runs below, which works because the same board and tables give the same
    // search each time.
    const Solution unbounded = solver.solveShortest(board, {}, {});
    ASSERT_EQ(unbounded.outcome, SolveOutcome::Solved);
    ASSERT_EQ(static_cast<int>(unbounded.moves.size()), instance.length);

    // Just the nodes its search takes are enough; one fewer is not.
    ShortestBound enough;
    enough.nodes = unbounded.nodes;
    const Solution found = solver.solveShortest(board, {}, enough);
    ASSERT_EQ(found.outcome, SolveOutcome::Solved);
    EXPECT_TRUE(found.shortest);
    EXPECT_EQ(found.moves.size(), unbounded.moves.size());
    EXPECT_EQ(found.nodes, unbounded.nodes);

    ShortestBound tooFew;
    // One node short, the search must give up without a solution, having used its allowance to the
    // last node and not gone over it.
    tooFew.nodes = unbounded.nodes - 1;
    const Solution notFound = solver.solveShortest(board, {}, tooFew);
    EXPECT_EQ(notFound.outcome, SolveOutcome::OutOfBound);
    EXPECT_TRUE(notFound.moves.empty());
    EXPECT_FALSE(notFound.shortest);
    EXPECT_EQ(notFound.nodes, tooFew.nodes);

    // A deadline already passed ends the search at its first look at the
    // clock, long before the eighty-move board's shortest could be found.
    const ShortestBound passed{std::chrono::steady_clock::now() - std::chrono::seconds(1)};
    const Solution late = solver.solveShortest(eightyMoveBoard(), {}, passed);
    EXPECT_EQ(late.outcome, SolveOutcome::OutOfBound);
    EXPECT_TRUE(late.moves.empty());
    // The clock is read only every kProgressEvery nodes, so a deadline already past is noticed at
    // exactly that count. The solves above have already made the tables ready, so no time is lost
    // on a build.
    EXPECT_EQ(late.nodes, solving::kProgressEvery);

    // A 3 x 3 board needs no search, and is answered whatever the bound.
    SolverBoard three = solvedBoard(3);
    // Exchanges the 8 with the blank beside it, which is a single move and not a change of parity.
    std::swap(three.cells[7], three.cells[8]);
    const Solution looked = solver.solveShortest(three, {}, passed);
    EXPECT_EQ(looked.outcome, SolveOutcome::Solved);
    EXPECT_EQ(looked.moves.size(), 1u);
}

TEST(SolveShortest, RefusesLargerBoardsAndIsCancelledAsSolveIs)
{
    Solver& solver = sharedSolver();
    std::mt19937 random(61);
    // Above 4 x 4 a shortest solution is not on offer, so such a board is refused as invalid even
    // though it is solvable, and the message has to name its side.
    for (int n = 5; n <= kSolverLargest; ++n) {
        const Solution solution = solver.solveShortest(randomBoard(n, random), {}, {});
        EXPECT_EQ(solution.outcome, SolveOutcome::Invalid) << "n=" << n;
        const std::string side = std::to_string(n);
        EXPECT_NE(solution.problem.find(side + " x " + side), std::string::npos)
            << solution.problem;
    }
    SolverBoard swapped = solvedBoard(4);
    // The 1 and the 2 exchanged with everything else home: one transposition off, so no moves can
    // solve it.
    std::swap(swapped.cells[0], swapped.cells[1]);
    EXPECT_EQ(solver.solveShortest(swapped, {}, {}).outcome, SolveOutcome::Unsolvable);
    const Solution wrong = solver.solveShortest({4, {1, 2, 3}}, {}, {});
    EXPECT_EQ(wrong.outcome, SolveOutcome::Invalid);
    EXPECT_FALSE(wrong.problem.empty());

    std::stop_source before;
    before.request_stop();
    EXPECT_EQ(solver.solveShortest(eightyMoveBoard(), before.get_token(), {}).outcome,
              SolveOutcome::Cancelled);

    solver.prepare();
    ASSERT_TRUE(solver.waitForTables(test::kThreadBound));
    // The first check above stops before any work. This one lets the search pass 50,000 nodes, to
    // show that solveShortest also listens while it runs.
    StopPast watch{50'000, {}, {}};
    const Solution stopped =
        solver.solveShortest(eightyMoveBoard(), watch.stop.get_token(), {}, std::ref(watch));
    EXPECT_EQ(stopped.outcome, SolveOutcome::Cancelled);
    EXPECT_TRUE(stopped.moves.empty());
    expectStoppedRightPast(watch);
}

TEST(SolveShortest, TablesNotInMemoryByTheDeadlineGiveNothing)
{
    // A build that goes on until the solver ends.
    test::ThreadGate build;
    // The gate is declared before the solver and so outlives it, which it must, as the build holds
    // a reference to it. pass returns once the solver's end stops the build, and the empty pointer
    // that follows is for no one.
    Solver fresh([&build](std::stop_token stop) {
        build.pass(stop);
        return std::shared_ptr<const solving::FourByFourHeuristic>();
    });
    // The bound covers the wait for tables as well as the search: 50 ms go by with no tables, and
    // the answer is OutOfBound rather than a wait without end.
    const Solution solution =
        fresh.solveShortest(fromKorf(fixtures::kKorfInstances[0].tiles), {},
                            ShortestBound::within(std::chrono::milliseconds(50)));
    EXPECT_EQ(solution.outcome, SolveOutcome::OutOfBound);
    EXPECT_TRUE(solution.moves.empty());
    EXPECT_TRUE(build.waitForArrivals(1)) << "the ask started the tables' build";
    EXPECT_FALSE(fresh.ready());
}

// ---- Cancelling ----

// One of the hardest 4 x 4 boards there are, 80 moves from solved (Gasser,
// 1995; none is further, Brüngger, Marzetta, Fukuda and Nievergelt, 1999).
// Its search runs for about 40 s of CPU, far past what any test waits.
SolverBoard eightyMoveBoard()
{
    return fromKorf({15, 14, 8, 12, 10, 11, 9, 13, 2, 6, 5, 1, 3, 7, 4, 0});
}

// A stop already requested wins at each side, even on the 3 x 3 boards, which need no search and
// could have been answered at once.
TEST(Cancel, AStopRequestedBeforehandReturnsCancelled)
{
    std::stop_source stop;
    stop.request_stop();
    std::mt19937 random(41);
    for (int n = kSolverSmallest; n <= kSolverLargest; ++n) {
        const Solution solution = sharedSolver().solve(randomBoard(n, random), stop.get_token());
        EXPECT_EQ(solution.outcome, SolveOutcome::Cancelled) << "n=" << n;
        EXPECT_TRUE(solution.moves.empty());
    }
}

TEST(Cancel, StopsASearchUnderWay)
{
    Solver& solver = sharedSolver();
    solver.prepare();
    ASSERT_TRUE(solver.waitForTables(test::kThreadBound));
    StopPast watch{100'000, {}, {}};
    const Solution solution =
        solver.solve(eightyMoveBoard(), watch.stop.get_token(), Effort::Shortest, std::ref(watch));
    EXPECT_EQ(solution.outcome, SolveOutcome::Cancelled);
    EXPECT_TRUE(solution.moves.empty());
    expectStoppedRightPast(watch);
}

TEST(Cancel, StopsAWaitForTheTablesAndTheirBuildEndsWithTheSolver)
{
    // A build that goes on until it is stopped: the solve can only wait.
    test::ThreadGate build;
    // Shared with the build by copy, so the flag can be read after the solver is gone. The inner
    // block exists to end the solver before that last check.
    auto buildEnded = std::make_shared<std::atomic<bool>>(false);
    {
        Solver fresh([&build, buildEnded](std::stop_token stop) {
            build.pass(stop);
            *buildEnded = true;
            return std::shared_ptr<const solving::FourByFourHeuristic>();
        });
        // Declared before the worker, so if the assertion below leaves early, the worker is
        // stopped and joined while the solution it writes to still exists.
        Solution solution;
        // The jthread hands its own stop token to the solve, so request_stop on the worker reaches
        // the solve but not the build, which has a token from the solver.
        std::jthread worker([&](std::stop_token stop) {
            solution = fresh.solve(fromKorf(fixtures::kKorfInstances[0].tiles), stop);
        });
        // The solve started the build, past its own check of the stop, and
        // can only be waiting for the tables.
        ASSERT_TRUE(build.waitForArrivals(1));
        worker.request_stop();
        // Joined before the solution is read, as the worker writes it without a lock.
        worker.join();
        EXPECT_EQ(solution.outcome, SolveOutcome::Cancelled);
        EXPECT_FALSE(fresh.ready());
        EXPECT_FALSE(*buildEnded) << "the solve's stop is not the build's";
    }
    // The solver's end must both stop its build and wait for it. If it did not wait, the build
    // could still be using the gate, and the flag might not be set yet.
    EXPECT_TRUE(*buildEnded);
}

} // namespace
} // namespace tessarine
