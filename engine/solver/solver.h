#pragma once

// The solver: moves that bring every tile home.
//
// - 3 x 3: always a shortest solution, read from a table of every board.
// - 4 x 4: a shortest solution by iterative-deepening A* over tables of 6, 6
//   and 3 tiles ("the 4 x 4 tables": 11 MiB). Asked for the shortest
//   whatever it takes, it always gives one, in milliseconds for most boards
//   and a minute or so for the very hardest; asked for it within a bound,
//   it gives it or none. Asked for a bounded effort, as the window asks, it
//   gives the shortest when that is found within a fixed count of nodes, and
//   otherwise a good solution, a few moves longer, from searches that weigh
//   the lower bound more: an answer within a fraction of a second on any
//   board.
// - 5 x 5 to 7 x 7: a good solution, not the shortest: rows and columns are
//   brought home from the top left until a 4 x 4 corner is left, which the
//   4 x 4 search finishes, the shortest way when that is quick and nearly so
//   otherwise.
//
// The 4 x 4 tables are read from a file the build made, when the solver is
// given one (table_file.h): in milliseconds, the first time they are needed.
// Without a file, or when the file cannot be trusted, they are built in
// memory on a thread of the solver's own, in seconds; a build that stands in
// for a file runs at a lowered priority.
//
// A program keeps one Solver, calls prepare() when it knows the tables will
// be wanted, asks ready() from any thread whenever it likes (it never
// blocks), and calls solve() on a worker thread with a stop token it can trip
// to cancel:
//
//     Solution s = solver.solve(board, stopToken, Effort::Bounded);
//     for (SolverMove move : s.moves)
//         ...
//
// To know how long the shortest way is, without settling for a longer one,
// it calls solveShortest() on a worker thread with a bound, and gets either a
// shortest solution or OutOfBound:
//
//     Solution s = solver.solveShortest(board, stopToken,
//                                       ShortestBound::within(kShortestSearchTime));
//     if (s.outcome == SolveOutcome::Solved)
//         ... s.moves.size() ...
//
// Every member may be called from any thread, solve() and solveShortest()
// from several at once. Once a Solver is made, nothing here throws: running
// out of memory or of threads comes back as a Failed solution, and the next
// call tries again.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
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
    OutOfBound, // solveShortest passed its bound before it found the shortest
};

struct Solution {
    SolveOutcome outcome = SolveOutcome::Invalid;
    // The moves to play in order.
    std::vector<SolverMove> moves;
    // True when no shorter solution exists: always at 3 x 3, and at 4 x 4
    // unless a bounded effort settled for a good one.
    bool shortest = false;
    // Why, in plain words, when Invalid or Failed.
    std::string problem;
    // The nodes the 4 x 4 searches expanded, all of them together.
    std::uint64_t nodes = 0;
};

// How much work a 4 x 4 board may take.
enum class Effort {
    // A shortest solution however long its search takes: about 40 s of CPU
    // for the hardest boards, 80 moves from solved.
    Shortest,
    // A shortest solution when its search finds one within a fixed count of
    // nodes, else a good one from the weighted searches: kBoundedEffortNodes
    // at most in all, a fraction of a second on a slow machine. A count, not
    // a time, so that a board always gets the same answer.
    Bounded,
};

// The most nodes a Bounded 4 x 4 solve expands, every search together.
inline constexpr std::uint64_t kBoundedEffortNodes = 800'000;

// How far Solver::solveShortest may search before it gives up: until the
// clock passes the deadline, or once it has expanded so many nodes, whichever
// comes first. A deadline serves an ask made in the background well: the
// answer, when one comes, is the same however busy the machine is (a board
// has one shortest length), only whether it comes depends on the clock, and
// what the bound holds back is a player's wait, which is time, where a count
// of nodes lasts several times as long on a busy machine as on an idle one.
struct ShortestBound {
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    std::uint64_t nodes = std::numeric_limits<std::uint64_t>::max();

    // From now until `time` has passed.
    static ShortestBound within(std::chrono::steady_clock::duration time)
    {
        return {std::chrono::steady_clock::now() + time};
    }
};

// The time to give an ask for a 4 x 4 board's shortest solution in the
// background: three times the CPU time the slowest of a thousand deals takes,
// and half as much again as its wall clock on two cores shared four ways
// (performance.md has the figures). Only boards far harder than a deal
// usually is, such as the few 80 moves from solved, take longer, and get
// OutOfBound.
inline constexpr std::chrono::seconds kShortestSearchTime{5};

class Solver {
public:
    // What builds the 4 x 4 tables: nothing when stop is requested first,
    // and it may throw.
    using TableBuild =
        std::function<std::shared_ptr<const solving::FourByFourHeuristic>(std::stop_token)>;

    // Where the 4 x 4 tables come from.
    struct TableSource {
        // The file the build wrote them to, read the first time they are
        // needed; none when empty. A file that is missing or cannot be
        // trusted is passed over, and the tables built instead, at a lowered
        // priority.
        std::filesystem::path file;
        // What builds them; the solver's own build when empty.
        TableBuild build;
    };

    // Builds the 4 x 4 tables itself.
    Solver();
    // Builds the 4 x 4 tables with buildTables: tests share one set of
    // tables among solvers this way, and make a build fail.
    explicit Solver(TableBuild buildTables);
    explicit Solver(TableSource tables);
    // Stops a build of the tables in progress and waits for its thread.
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Starts getting the 4 x 4 tables, from their file or by building them,
    // on a thread of the solver's own, and returns at once. While that is
    // under way, or once it is done, it does nothing more; after a build that
    // failed, it starts another.
    void prepare();

    // Whether the 4 x 4 tables are in memory. Never blocks.
    bool ready() const noexcept;

    // Whether the 4 x 4 tables are being built, which takes seconds, and not
    // read from their file, which takes milliseconds. Never blocks.
    bool building() const noexcept;

    // Waits, for atMost at the longest, until getting the 4 x 4 tables ends,
    // when it is under way; true when they are in memory. Returns at once
    // when nothing is under way: prepare() starts it.
    bool waitForTables(std::chrono::milliseconds atMost) const;

    // Why the last build of the 4 x 4 tables failed, while no other has
    // started since; "" otherwise.
    std::string buildProblem() const;

    // Why the table file was passed over the last time it was read; "" when
    // it was read, or has not been yet.
    std::string tableFileProblem() const;

    // Solves a board. Unsolvable and invalid boards are answered at once. At
    // 4 x 4 and above it needs the 4 x 4 tables: it starts getting them if
    // need be, or again if the last build failed, and waits for them.
    // Tripping stop makes it return Cancelled within a millisecond or so,
    // whether it is waiting or searching. With the tables in memory, 5 x 5 to
    // 7 x 7 boards take a few milliseconds, and 4 x 4 boards what effort
    // says. When memory or threads run out, in the build or in the search, it
    // returns Failed and says so.
    //
    // progress, when given, is told how many nodes the 4 x 4 searches of
    // this solve have expanded so far, every few thousand, on the solving
    // thread, just before the search looks at stop: a caller can trip stop
    // at the very point it wants.
    using Progress = std::function<void(std::uint64_t nodes)>;
    Solution solve(const SolverBoard& board, std::stop_token stop = {},
                   Effort effort = Effort::Shortest, const Progress& progress = {});

    // A shortest solution of a 3 x 3 or 4 x 4 board, or none: never a
    // longer one. At 4 x 4, when the search passes its bound first, and
    // when the 4 x 4 tables are not in memory by the deadline, it returns
    // OutOfBound with no moves. A 3 x 3 board is looked up at once, bound
    // or not. A larger board is Invalid: no shortest solution is searched
    // for there. Otherwise as solve() with Effort::Shortest: unsolvable and
    // invalid boards are answered at once, stop cancels it within a
    // millisecond or so, and progress is told the nodes expanded.
    Solution solveShortest(const SolverBoard& board, std::stop_token stop, ShortestBound bound,
                           const Progress& progress = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tessarine
