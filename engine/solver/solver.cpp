#include "engine/solver/solver.h"

#include "engine/solver/grid.h"
#include "engine/solver/optimal_search.h"
#include "engine/solver/pattern_database.h"
#include "engine/solver/reduction.h"
#include "engine/solver/three_table.h"

#include <atomic>
#include <cassert>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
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

} // namespace

struct Solver::Impl {
    const solving::ThreeByThreeTable& threeByThree()
    {
        std::call_once(threeOnce,
                       [this] { three = std::make_unique<solving::ThreeByThreeTable>(); });
        return *three;
    }

    void prepare()
    {
        std::call_once(buildOnce, [this] {
            builder = std::jthread([this](std::stop_token stop) { build(stop); });
        });
    }

    void build(const std::stop_token& stop)
    {
        std::unique_ptr<const solving::FourByFourHeuristic> built;
        std::exception_ptr error;
        try {
            built = solving::FourByFourHeuristic::build(stop);
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex);
            heuristic = std::move(built);
            failure = error;
            finished = true;
            ready.store(heuristic != nullptr, std::memory_order_release);
        }
        builtSignal.notify_all();
    }

    // The 4 x 4 tables, or null when stop is requested first.
    const solving::FourByFourHeuristic* fourByFour(const std::stop_token& stop)
    {
        prepare();
        std::unique_lock lock(mutex);
        if (!builtSignal.wait(lock, stop, [this] { return finished; })) {
            return nullptr;
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
        return heuristic.get();
    }

    std::once_flag threeOnce;
    std::unique_ptr<const solving::ThreeByThreeTable> three;

    std::once_flag buildOnce;
    std::mutex mutex;
    std::condition_variable_any builtSignal;
    bool finished = false; // guarded by mutex
    std::exception_ptr failure;
    std::unique_ptr<const solving::FourByFourHeuristic> heuristic;
    std::atomic<bool> ready{false};
    // Last, so that it is stopped and joined before anything it uses goes.
    std::jthread builder;
};

Solver::Solver() : impl_(std::make_unique<Impl>()) {}

Solver::~Solver() = default;

void Solver::prepare()
{
    impl_->prepare();
}

bool Solver::ready() const noexcept
{
    return impl_->ready.load(std::memory_order_acquire);
}

Solution Solver::solve(const SolverBoard& board, std::stop_token stop)
{
    if (std::string problem = boardProblem(board); !problem.empty()) {
        return {SolveOutcome::Invalid, {}, false, std::move(problem)};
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
        return solved(impl_->threeByThree().solve(grid), true);
    }

    const solving::FourByFourHeuristic* heuristic = impl_->fourByFour(stop);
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
    append(moves, impl_->threeByThree().solve(solving::cornerOf(grid, 3)));
    return solved(std::move(moves), false);
}

} // namespace tessarine
