// The game's board and moves as the solver takes them: the bridge between
// the two ways of numbering cells, and the game's moves for the solver's.

#include "engine/board.h"
#include "engine/cell_order.h"
#include "engine/game_state.h"
#include "engine/solver/solver.h"
#include "engine/solver_bridge.h"

#include <gtest/gtest.h>

#include "tests/support/game_boards.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <vector>

namespace tessarine {
namespace {

SolverBoard solvedBoard(int n)
{
    SolverBoard board{n, std::vector<int>(static_cast<std::size_t>(n * n))};
    std::iota(board.cells.begin(), board.cells.end() - 1, 1);
    board.cells.back() = 0;
    return board;
}

// Plays the solver's moves as the game's on the game's board: true when each
// is allowed and the last leaves every tile home.
::testing::AssertionResult solvesTheGame(const SolverBoard& board,
                                         const std::vector<SolverMove>& moves)
{
    GameState state = gameStateOf(board);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const MoveReading reading = readMove(state, directionOf(moves[i]));
        if (!reading.isMove()) {
            return ::testing::AssertionFailure() << "move " << i << " is blocked by the edge";
        }
        applyMove(state, reading.move);
    }
    if (!isSolved(state)) {
        return ::testing::AssertionFailure() << "the moves leave the board unsolved";
    }
    return ::testing::AssertionSuccess();
}

TEST(SolverBridge, ReadsTheGameBoardRowByRowAndNamesTilesByTheirHomeThere)
{
    // Down the columns: (1, 2, 3), (4, 9, 6), (7, 5, 8). The blank, tile 9,
    // is in the centre; right of it is tile 5, whose home is the centre, and
    // below that tile 8, whose home is right of the centre.
    const GameState state = test::boardOf(3, {1, 2, 3, 4, 9, 6, 7, 5, 8});
    const SolverBoard board = solverBoardOf(state);
    EXPECT_EQ(board, (SolverBoard{3, {1, 2, 3, 4, 0, 5, 7, 8, 6}}));

    // The one shortest way: the tile right of the blank left, then the one
    // below it up; the game's Left and Up.
    Solver solver;
    const Solution solution = solver.solve(board);
    ASSERT_EQ(solution.moves, (std::vector<SolverMove>{SolverMove::Left, SolverMove::Up}));
    EXPECT_EQ(directionOf(solution.moves[0]), Direction::Left);
    EXPECT_EQ(directionOf(solution.moves[1]), Direction::Up);
    EXPECT_TRUE(solvesTheGame(board, solution.moves));
}

TEST(SolverBridge, SolvedGameIsSolvedBoardAtEverySize)
{
    for (int n = kSolverSmallest; n <= kSolverLargest; ++n) {
        std::vector<int> tiles(static_cast<std::size_t>(n * n));
        std::iota(tiles.begin(), tiles.end(), 1);
        EXPECT_EQ(solverBoardOf(test::boardOf(n, tiles)), solvedBoard(n)) << "n=" << n;
    }
}

TEST(SolverBridge, RoundTripsAndAgreesOnEachCellAtEverySize)
{
    std::mt19937 random(11);
    for (int n = kSolverSmallest; n <= kSolverLargest; ++n) {
        for (int trial = 0; trial < 20; ++trial) {
            SCOPED_TRACE(::testing::Message() << "n=" << n << " trial " << trial);
            SolverBoard board = solvedBoard(n);
            std::shuffle(board.cells.begin(), board.cells.end(), random);
            const GameState state = gameStateOf(board);
            EXPECT_EQ(state.size, n);
            EXPECT_EQ(solverBoardOf(state), board);
            // Cell by cell: reading index r is column r % n + 1, row r / n + 1,
            // and label v belongs at column (v - 1) % n + 1, row (v - 1) / n + 1.
            for (int r = 0; r < n * n; ++r) {
                const int label = board.cells[static_cast<std::size_t>(r)];
                const Cell cell{r % n + 1, r / n + 1};
                const int tile =
                    label == 0 ? n * n : cellNumber({(label - 1) % n + 1, (label - 1) / n + 1}, n);
                ASSERT_EQ(state.tileAt(cell), tile) << "reading index " << r;
            }
        }
    }
}

TEST(SolverBridge, SolutionsPlayedAsTheGamesMovesSolveTheGame)
{
    // 3 x 3 boards need no tables, and their solutions take all four moves.
    Solver solver;
    std::mt19937 random(7);
    std::set<SolverMove> used;
    for (int trial = 0; trial < 100; ++trial) {
        SolverBoard board = solvedBoard(3);
        do {
            std::shuffle(board.cells.begin(), board.cells.end(), random);
        } while (!isSolvable(board));
        const Solution solution = solver.solve(board);
        ASSERT_EQ(solution.outcome, SolveOutcome::Solved);
        EXPECT_TRUE(solvesTheGame(board, solution.moves));
        used.insert(solution.moves.begin(), solution.moves.end());
    }
    EXPECT_EQ(used.size(), 4u);
}

TEST(SolverBridge, GameBoardsTheSolverDoesNotTakeAreRefusedAndNotSolvable)
{
    struct Row {
        const char* name;
        int n;
        std::vector<int> tiles;
        const char* problem;
    };
    const Row rows[] = {
        {"a tile missing",
         3,
         {1, 2, 3, 4, 5, 6, 7, 0, 9},
         "-1 is no tile of a 3 x 3 board (0 to 8)"},
        {"a tile twice", 3, {1, 2, 3, 4, 5, 6, 7, 9, 9}, "0 appears twice"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameState state;
        state.size = row.n;
        std::copy(row.tiles.begin(), row.tiles.end(), state.tiles.begin());
        const SolverBoard board = solverBoardOf(state);
        EXPECT_EQ(boardProblem(board), row.problem);
        EXPECT_FALSE(isSolvable(board));
    }
}

} // namespace
} // namespace tessarine
