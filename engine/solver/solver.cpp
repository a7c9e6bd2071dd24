#include "engine/solver/solver.h"

#include "engine/solver/grid.h"
#include "engine/solver/optimal_search.h"
#include "engine/solver/pattern_database.h"
#include "engine/solver/reduction.h"
#include "engine/solver/table_file.h"
#include "engine/solver/thread_priority.h"
#include "engine/solver/three_table.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>
#include <span>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace tessarine {

namespace {

using solving::Grid;
using solving::gridOf;

// How a 4 x 4 grid is finished when its search is held to a count of
// nodes: the shortest way if that many find it, else by searches that weigh
// the lower bound ever more and so dive sooner, each with a cap on its
// nodes; past them all, by one more row and column and the 3 x 3 table.
struct FinishStep {
    solving::Weight weight;
    std::uint64_t nodeLimit;
};

// A larger board's 4 x 4 corner: some milliseconds' worth of nodes in all,
// and a few moves above the shortest on average.
constexpr FinishStep kCornerSteps[] = {
    {{1, 1}, 5'000},
    {{5, 4}, 10'000},
    {{3, 2}, 20'000},
    {{2, 1}, 20'000},
};

// A 4 x 4 board at a bounded effort: well under a second on a slow, shared
// machine. The shortest search's share finds the shortest solution of all
// but about one random board in seven, and of 85 of Korf's hundred; past it,
// a weight of 5/4 finds most of the rest of Korf's within a few moves, and
// 3/2 the hardest boards there are.
constexpr FinishStep kBoundedSteps[] = {
    {{1, 1}, 600'000},
    {{5, 4}, 100'000},
    {{3, 2}, 50'000},
    {{2, 1}, 50'000},
};

constexpr std::uint64_t nodesOf(std::span<const FinishStep> steps)
{
    std::uint64_t nodes = 0;
    for (const FinishStep& step : steps) {
        nodes += step.nodeLimit;
    }
    return nodes;
}
static_assert(nodesOf(kBoundedSteps) == kBoundedEffortNodes);

Solution solved(std::vector<SolverMove> moves, bool shortest, std::uint64_t nodes = 0)
{
    // No moves at all is as short as it gets.
    const bool none = moves.empty();
    return {SolveOutcome::Solved, std::move(moves), shortest || none, {}, nodes};
}

Solution cancelled()
{
    return {SolveOutcome::Cancelled, {}, false, {}};
}

Solution outOfBound(std::uint64_t nodes)
{
    return {SolveOutcome::OutOfBound, {}, false, {}, nodes};
}

void append(std::vector<SolverMove>& moves, const std::vector<SolverMove>& more)
{
    moves.insert(moves.end(), more.begin(), more.end());
}

// What went wrong, in plain words, after what was being done.
std::string describe(const char* doing, const std::exception_ptr& error)
{
    std::string why;
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        why = "not enough memory";
    } catch (const std::system_error& e) {
        why = e.code() == std::errc::resource_unavailable_try_again
                  ? "the system would start no more threads"
                  : e.what();
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        why = "an unknown error";
    }
    return std::string(doing) + ": " + why;
}

// A Failed solution that says why, even when there is no memory left to say
// it at length.
Solution failed(const char* doing, const std::exception_ptr& error) noexcept
{
    Solution solution;
    solution.outcome = SolveOutcome::Failed;
    try {
        solution.problem = describe(doing, error);
    } catch (...) {
        solution.problem = "out of memory"; // short enough to need no allocation
    }
    return solution;
}

constexpr auto kNoDeadline = std::chrono::steady_clock::time_point::max();

constexpr const char* kBuilding = "could not build the 4 x 4 tables";
constexpr const char* kSolving = "could not solve the board";

std::shared_ptr<const solving::FourByFourHeuristic> buildFourByFour(std::stop_token stop)
{
    return solving::FourByFourHeuristic::build(std::move(stop));
}

} // namespace

struct Solver::Impl {
    explicit Impl(TableSource source)
        : tableFile(std::move(source.file)),
          buildTables(source.build ? std::move(source.build) : TableBuild(buildFourByFour))
    {}

    const solving::ThreeByThreeTable& threeByThree()
    {
        // A construction that throws leaves the flag unset: the next call tries again.
        std::call_once(threeOnce,
                       [this] { three = std::make_unique<solving::ThreeByThreeTable>(); });
        return *three;
    }

    void prepare()
    {
        // The thread of a failed build, joined once the lock is released.
        std::jthread finished;
        const std::lock_guard lock(mutex);
        if (state == TableState::Preparing || state == TableState::Built) {
            return;
        }
        finished = std::move(builder);
        state = TableState::Preparing;
        problem.clear();
        try {
            builder = std::jthread([this](std::stop_token stop) { obtain(stop); });
        } catch (...) {
            fail(std::current_exception());
        }
    }

    // Reads the tables from their file, or builds them when there is none
    // or it cannot be trusted.
    void obtain(const std::stop_token& stop)
    {
        std::shared_ptr<const solving::FourByFourHeuristic> obtained;
        if (!tableFile.empty()) {
            solving::TableFileReading reading = solving::readTableFile(tableFile);
            obtained = std::move(reading.tables);
            const std::lock_guard lock(mutex);
            fileProblem = std::move(reading.problem);
            if (obtained == nullptr && fileProblem.empty()) {
                fileProblem = "out of memory"; // short enough to need no allocation
            }
        }
        std::exception_ptr error;
        if (obtained == nullptr) {
            if (!tableFile.empty()) {
                // Standing in for the file, while the program goes on.
                solving::lowerThisThreadsPriority();
            }
            buildingNow.store(true, std::memory_order_release);
            try {
                obtained = buildTables(stop);
                if (obtained == nullptr) {
                    // Only the solver's end stops a build, and no one waits then.
                    throw std::runtime_error("the build was stopped");
                }
            } catch (...) {
                error = std::current_exception();
            }
        }
        {
            const std::lock_guard lock(mutex);
            buildingNow.store(false, std::memory_order_release);
            if (error) {
                fail(error);
            } else {
                heuristic = std::move(obtained);
                state = TableState::Built;
                ready.store(true, std::memory_order_release);
            }
        }
        builtSignal.notify_all();
    }

    // With the lock held.
    void fail(const std::exception_ptr& error) noexcept
    {
        state = TableState::Failed;
        try {
            problem = describe(kBuilding, error);
        } catch (...) {
            problem = "out of memory";
        }
    }

    // The 4 x 4 tables, or null when stop is requested or the deadline
    // passes first, or their build failed, and then why in why.
    std::shared_ptr<const solving::FourByFourHeuristic>
    fourByFour(const std::stop_token& stop, std::string& why,
               std::chrono::steady_clock::time_point deadline = kNoDeadline)
    {
        prepare();
        std::unique_lock lock(mutex);
        const auto got = [this] { return state != TableState::Preparing; };
        if (!(deadline == kNoDeadline ? builtSignal.wait(lock, stop, got)
                                      : builtSignal.wait_until(lock, stop, deadline, got))) {
            return nullptr;
        }
        if (state != TableState::Built) {
            why = problem;
            return nullptr;
        }
        return heuristic;
    }

    Solution solve(const SolverBoard& board, const std::stop_token& stop, Effort effort,
                   const Progress& progress);
    Solution solveShortest(const SolverBoard& board, const std::stop_token& stop,
                           ShortestBound bound, const Progress& progress);

    struct Finished {
        bool cancelled = false;
        bool shortest = false; // found by the first step, unweighted
        std::uint64_t nodes = 0;
    };
    Finished finish(const solving::FourByFourHeuristic& heuristic, Grid grid,
                    std::span<const FinishStep> steps, const std::stop_token& stop,
                    const Progress& progress, std::vector<SolverMove>& moves);

    const std::filesystem::path tableFile;
    const TableBuild buildTables;

    std::once_flag threeOnce;
    std::unique_ptr<const solving::ThreeByThreeTable> three;

    enum class TableState { NotStarted, Preparing, Built, Failed };
    mutable std::mutex mutex;
    mutable std::condition_variable_any builtSignal;
    TableState state = TableState::NotStarted; // guarded by mutex, as are the next three
    std::string problem;                       // why the last build failed
    std::string fileProblem;                   // why the file was passed over
    std::shared_ptr<const solving::FourByFourHeuristic> heuristic;
    std::atomic<bool> ready{false};
    std::atomic<bool> buildingNow{false};
    // Last, so that it is stopped and joined before anything it uses goes.
    std::jthread builder;
};

Solver::Solver() : Solver(TableSource{}) {}

Solver::Solver(TableBuild buildTables) : Solver(TableSource{{}, std::move(buildTables)}) {}

Solver::Solver(TableSource tables) : impl_(std::make_unique<Impl>(std::move(tables))) {}

Solver::~Solver() = default;

void Solver::prepare()
{
    try {
        impl_->prepare();
    } catch (...) {
        // Only the lock can throw here, and then nothing has changed: the
        // next prepare() or solve() tries again.
    }
}

bool Solver::ready() const noexcept
{
    return impl_->ready.load(std::memory_order_acquire);
}

bool Solver::building() const noexcept
{
    return impl_->buildingNow.load(std::memory_order_acquire);
}

bool Solver::waitForTables(std::chrono::milliseconds atMost) const
{
    std::unique_lock lock(impl_->mutex);
    impl_->builtSignal.wait_for(lock, atMost,
                                [this] { return impl_->state != Impl::TableState::Preparing; });
    return impl_->state == Impl::TableState::Built;
}

std::string Solver::buildProblem() const
{
    const std::lock_guard lock(impl_->mutex);
    return impl_->state == Impl::TableState::Failed ? impl_->problem : std::string();
}

std::string Solver::tableFileProblem() const
{
    const std::lock_guard lock(impl_->mutex);
    return impl_->fileProblem;
}

Solution Solver::solve(const SolverBoard& board, std::stop_token stop, Effort effort,
                       const Progress& progress)
{
    try {
        return impl_->solve(board, stop, effort, progress);
    } catch (...) {
        return failed(kSolving, std::current_exception());
    }
}

Solution Solver::solveShortest(const SolverBoard& board, std::stop_token stop, ShortestBound bound,
                               const Progress& progress)
{
    try {
        return impl_->solveShortest(board, stop, bound, progress);
    } catch (...) {
        return failed(kSolving, std::current_exception());
    }
}

// Finishes a 4 x 4 grid, a board's own or the corner a larger board's
// reduction left: the steps in order, the first to find a solution within its
// nodes giving the moves; past them all, one more row and column of the grid
// and the 3 x 3 table. Appends the moves.
Solver::Impl::Finished Solver::Impl::finish(const solving::FourByFourHeuristic& heuristic,
                                            Grid grid, std::span<const FinishStep> steps,
                                            const std::stop_token& stop, const Progress& progress,
                                            std::vector<SolverMove>& moves)
{
    Finished finished;
    // Each search counts from 0: told on, its count follows the searches before.
    solving::SearchProgress countOn;
    if (progress) {
        countOn = [&](std::uint64_t nodes) { progress(finished.nodes + nodes); };
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const FinishStep& step = steps[i];
        const auto result =
            step.weight.numerator == step.weight.denominator
                ? solving::searchShortest(heuristic, grid, stop, {step.nodeLimit}, countOn)
                : solving::searchWeighted(heuristic, grid, step.weight, stop, {step.nodeLimit},
                                          countOn);
        finished.nodes += result.nodes;
        if (result.end == solving::SearchEnd::Cancelled) {
            finished.cancelled = true;
            return finished;
        }
        if (result.end == solving::SearchEnd::Found) {
            append(moves, result.moves);
            finished.shortest = i == 0 && step.weight.numerator == step.weight.denominator;
            return finished;
        }
    }
    solving::Reducer reducer(stop);
    if (!reducer.reduce(grid, 3, moves)) {
        finished.cancelled = true;
        return finished;
    }
    append(moves, threeByThree().solve(solving::cornerOf(grid, 3)));
    return finished;
}

Solution Solver::Impl::solve(const SolverBoard& board, const std::stop_token& stop, Effort effort,
                             const Progress& progress)
{
    if (std::string why = boardProblem(board); !why.empty()) {
        return {SolveOutcome::Invalid, {}, false, std::move(why)};
    }
    if (!isSolvable(board)) {
        return {SolveOutcome::Unsolvable, {}, false, {}};
    }
    if (stop.stop_requested()) {
        return cancelled();
    }
    Grid grid = gridOf(board);
    if (solving::isSolved(grid)) {
        return solved({}, true);
    }
    if (grid.n == 3) {
        return solved(threeByThree().solve(grid), true);
    }

    std::string buildFailure;
    const auto heuristic = fourByFour(stop, buildFailure);
    if (!buildFailure.empty()) {
        return {SolveOutcome::Failed, {}, false, std::move(buildFailure)};
    }
    if (heuristic == nullptr) {
        return cancelled();
    }
    if (grid.n == 4 && effort == Effort::Shortest) {
        const auto result = solving::searchShortest(*heuristic, grid, stop, {}, progress);
        if (result.end != solving::SearchEnd::Found) {
            return cancelled();
        }
        return solved(result.moves, true, result.nodes);
    }
    std::vector<SolverMove> moves;
    if (grid.n == 4) {
        const Finished finished = finish(*heuristic, grid, kBoundedSteps, stop, progress, moves);
        if (finished.cancelled) {
            return cancelled();
        }
        return solved(std::move(moves), finished.shortest, finished.nodes);
    }

    solving::Reducer reducer(stop);
    if (!reducer.reduce(grid, 4, moves)) {
        return cancelled();
    }
    const Finished finished =
        finish(*heuristic, solving::cornerOf(grid, 4), kCornerSteps, stop, progress, moves);
    if (finished.cancelled) {
        return cancelled();
    }
    return solved(std::move(moves), false, finished.nodes);
}

Solution Solver::Impl::solveShortest(const SolverBoard& board, const std::stop_token& stop,
                                     ShortestBound bound, const Progress& progress)
{
    if (std::string why = boardProblem(board); !why.empty()) {
        return {SolveOutcome::Invalid, {}, false, std::move(why)};
    }
    if (board.n > 4) {
        const std::string side = std::to_string(board.n);
        std::string why = "the shortest solution is searched for at 3 x 3 and 4 x 4 only, not at ";
        why += side + " x " + side;
        return {SolveOutcome::Invalid, {}, false, std::move(why)};
    }
    if (!isSolvable(board)) {
        return {SolveOutcome::Unsolvable, {}, false, {}};
    }
    if (stop.stop_requested()) {
        return cancelled();
    }
    const Grid grid = gridOf(board);
    if (solving::isSolved(grid)) {
        return solved({}, true);
    }
    if (grid.n == 3) {
        return solved(threeByThree().solve(grid), true);
    }
    std::string buildFailure;
    const auto heuristic = fourByFour(stop, buildFailure, bound.deadline);
    if (!buildFailure.empty()) {
        return {SolveOutcome::Failed, {}, false, std::move(buildFailure)};
    }
    if (heuristic == nullptr) {
        return stop.stop_requested() ? cancelled() : outOfBound(0);
    }
    const auto result =
        solving::searchShortest(*heuristic, grid, stop, {bound.nodes, bound.deadline}, progress);
    switch (result.end) {
    case solving::SearchEnd::Found:
        return solved(result.moves, true, result.nodes);
    case solving::SearchEnd::Cancelled:
        return cancelled();
    case solving::SearchEnd::OutOfNodes:
    case solving::SearchEnd::OutOfTime:
        break;
    }
    return outOfBound(result.nodes);
}

} // namespace tessarine
