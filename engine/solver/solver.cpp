#include "engine/solver/solver.h"

#include "engine/solver/grid.h"
#include "engine/solver/optimal_search.h"
#include "engine/solver/pattern_database.h"
#include "engine/solver/reduction.h"
#include "engine/solver/three_table.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace tessarine {

namespace {

using solving::Grid;
using solving::gridOf;

// How the 4 x 4 corner of a larger board is finished: the shortest way if a
// few thousand nodes find it, else by searches that weigh the lower bound
// ever more and so dive sooner, each with a cap on its nodes. Together they
// take at most some milliseconds' worth of nodes, and come to a few moves
// above the shortest on average.
struct CornerStep {
    solving::Weight weight;
    std::uint64_t nodeLimit;
};
constexpr CornerStep kCornerSteps[] = {
    {{1, 1}, 5'000},
    {{5, 4}, 10'000},
    {{3, 2}, 20'000},
    {{2, 1}, 20'000},
};

Solution solved(std::vector<SolverMove> moves, bool shortest)
{
    // No moves at all is as short as it gets.
    const bool none = moves.empty();
    return {SolveOutcome::Solved, std::move(moves), shortest || none, {}};
}

Solution cancelled()
{
    return {SolveOutcome::Cancelled, {}, false, {}};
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

constexpr const char* kBuilding = "could not build the 4 x 4 tables";
constexpr const char* kSolving = "could not solve the board";

std::shared_ptr<const solving::FourByFourHeuristic> buildFourByFour(std::stop_token stop)
{
    return solving::FourByFourHeuristic::build(std::move(stop));
}

} // namespace

struct Solver::Impl {
    explicit Impl(TableBuild build) : buildTables(std::move(build)) {}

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
        if (state == TableState::Building || state == TableState::Built) {
            return;
        }
        finished = std::move(builder);
        state = TableState::Building;
        problem.clear();
        try {
            builder = std::jthread([this](std::stop_token stop) { build(stop); });
        } catch (...) {
            fail(std::current_exception());
        }
    }

    void build(const std::stop_token& stop)
    {
        std::shared_ptr<const solving::FourByFourHeuristic> built;
        std::exception_ptr error;
        try {
            built = buildTables(stop);
            if (built == nullptr) {
                // Only the solver's end stops a build, and no one waits then.
                throw std::runtime_error("the build was stopped");
            }
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex);
            if (error) {
                fail(error);
            } else {
                heuristic = std::move(built);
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

    // The 4 x 4 tables, or null when stop is requested first or their build
    // failed, and then why in why.
    std::shared_ptr<const solving::FourByFourHeuristic> fourByFour(const std::stop_token& stop,
                                                                   std::string& why)
    {
        prepare();
        std::unique_lock lock(mutex);
        if (!builtSignal.wait(lock, stop, [this] { return state != TableState::Building; })) {
            return nullptr;
        }
        if (state != TableState::Built) {
            why = problem;
            return nullptr;
        }
        return heuristic;
    }

    Solution solve(const SolverBoard& board, const std::stop_token& stop);

    const TableBuild buildTables;

    std::once_flag threeOnce;
    std::unique_ptr<const solving::ThreeByThreeTable> three;

    enum class TableState { NotStarted, Building, Built, Failed };
    std::mutex mutex;
    std::condition_variable_any builtSignal;
    TableState state = TableState::NotStarted; // guarded by mutex, as are the next two
    std::string problem;                       // why the last build failed
    std::shared_ptr<const solving::FourByFourHeuristic> heuristic;
    std::atomic<bool> ready{false};
    // Last, so that it is stopped and joined before anything it uses goes.
    std::jthread builder;
};

Solver::Solver() : Solver(buildFourByFour) {}

Solver::Solver(TableBuild buildTables) : impl_(std::make_unique<Impl>(std::move(buildTables))) {}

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

std::string Solver::buildProblem() const
{
    const std::lock_guard lock(impl_->mutex);
    return impl_->state == Impl::TableState::Failed ? impl_->problem : std::string();
}

Solution Solver::solve(const SolverBoard& board, std::stop_token stop)
{
    try {
        return impl_->solve(board, stop);
    } catch (...) {
        return failed(kSolving, std::current_exception());
    }
}

Solution Solver::Impl::solve(const SolverBoard& board, const std::stop_token& stop)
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
    if (grid.n == 4) {
        const auto result = solving::searchShortest(*heuristic, grid, stop);
        if (result.end != solving::SearchEnd::Found) {
            return cancelled();
        }
        return solved(result.moves, true);
    }

    std::vector<SolverMove> moves;
    solving::Reducer reducer(stop);
    if (!reducer.reduce(grid, 4, moves)) {
        return cancelled();
    }
    const Grid corner = solving::cornerOf(grid, 4);
    for (const CornerStep& step : kCornerSteps) {
        const auto result =
            step.weight.numerator == step.weight.denominator
                ? solving::searchShortest(*heuristic, corner, stop, step.nodeLimit)
                : solving::searchWeighted(*heuristic, corner, step.weight, stop, step.nodeLimit);
        if (result.end == solving::SearchEnd::Cancelled) {
            return cancelled();
        }
        if (result.end == solving::SearchEnd::Found) {
            append(moves, result.moves);
            return solved(std::move(moves), false);
        }
    }
    // Past every cap: one more row and column, and the 3 x 3 table.
    if (!reducer.reduce(grid, 3, moves)) {
        return cancelled();
    }
    append(moves, threeByThree().solve(solving::cornerOf(grid, 3)));
    return solved(std::move(moves), false);
}

} // namespace tessarine
