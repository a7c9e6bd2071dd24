#pragma once

// The solver: moves that bring every tile home.
//
// - 3 x 3: always a shortest solution, read from a table of every board.
// - 4 x 4: always a shortest solution, by iterative-deepening A* over tables
//   of 6, 6 and 3 tiles ("the 4 x 4 tables": 11 MiB, built in memory on a
//   thread of the solver's own the first time they are asked for, in about
//   two seconds; never written anywhere).
// - 5 x 5 to 7 x 7: a good solution, not the shortest: rows and columns are
//   brought home from the top left until a 4 x 4 corner is left, which the
//   4 x 4 search finishes, the shortest way when that is quick and nearly so
//   otherwise.
//
// A program keeps one Solver, calls prepare() at start-up, asks ready() from
// any thread whenever it likes (it never blocks), and calls solve() on a
// worker thread with a stop token it can trip to cancel:
//
//     Solution s = solver.solve(board, stopToken);
//     for (SolverMove move : s.moves)
//         ...
//
// Every member may be called from any thread, solve() from several at once.
// Once a Solver is made, nothing here throws: running out of memory or of
// threads comes back as a Failed solution, and the next call tries again.

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/solver/board.h"

namespace tessarine {

namespace solving {
class FourByFourHeuristic;
}

enum class SolveOutcome {
    Solved,     // moves bring every tile home
    Unsolvable, // no moves can: two tiles would have to trade places
    Invalid,    // not a board the solver takes; problem says why
    Cancelled,  // the stop token was tripped first
    Failed,     // the solver ran out of memory or threads; problem says so
};

struct Solution {
    SolveOutcome outcome = SolveOutcome::Invalid;
    // The moves to play in order.
    std::vector<SolverMove> moves;
    // True when no shorter solution exists: always at 3 x 3 and 4 x 4.
    bool shortest = false;
    // Why, in plain words, when Invalid or Failed.
    std::string problem;
};

class Solver {
public:
    // What builds the 4 x 4 tables: nothing when stop is requested first,
    // and it may throw.
    using TableBuild =
        std::function<std::shared_ptr<const solving::FourByFourHeuristic>(std::stop_token)>;

    Solver();
    // Builds the 4 x 4 tables with buildTables: tests share one set of
    // tables among solvers this way, and make a build fail.
    explicit Solver(TableBuild buildTables);
    // Stops a build of the tables in progress and waits for its thread.
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Starts building the 4 x 4 tables on a thread of the solver's own and
    // returns at once. While they are being built, or once they are, it does
    // nothing more; after a build that failed, it starts another.
    void prepare();

    // Whether the 4 x 4 tables are built. Never blocks.
    bool ready() const noexcept;

    // Why the last build of the 4 x 4 tables failed, while no other has
    // started since; "" otherwise.
    std::string buildProblem() const;

    // Solves a board. Unsolvable and invalid boards are answered at once. At
    // 4 x 4 and above it needs the 4 x 4 tables: it starts their build if
    // need be, or again if the last one failed, and waits for it. Tripping
    // stop makes it return Cancelled within a millisecond or so, whether it
    // is waiting or searching. With the tables built, 5 x 5 to 7 x 7 boards
    // take a few milliseconds; a 4 x 4 board takes milliseconds to a
    // fraction of a second, but the very hardest (80 moves from solved) take
    // minutes. When memory or threads run out, in the build or in the
    // search, it returns Failed and says so.
    Solution solve(const SolverBoard& board, std::stop_token stop = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tessarine
