// The solver: building the 4 x 4 tables, or reading them from the file the
// build made, until a first answer; the shortest solutions of random 4 x 4
// boards and of a thousand deals, and the answers within a bounded effort to
// the hardest; and the solutions of 5 x 5 to 7 x 7 boards, with how long
// those are next to a lower bound and, near solved, next to the shortest.
#include <benchmark/benchmark.h>

#include "bench/heap_count.h"
#include "engine/deal_number.h"
#include "engine/solver/board.h"
#include "engine/solver/grid.h"
#include "engine/solver/optimal_search.h"
#include "engine/solver/pattern_database.h"
#include "engine/solver/solver.h"
#include "engine/solver/table_file.h"
#include "engine/solver_bridge.h"

#include "tests/support/korf_instances.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <time.h>
#include <unistd.h>
#endif

namespace {

using namespace tessarine;
using Clock = std::chrono::steady_clock;

constexpr unsigned kSeed = 20240611;
constexpr int kBoardsPerSet = 25;

SolverBoard solvedBoard(int n)
{
    SolverBoard board{n, std::vector<int>(static_cast<std::size_t>(n * n))};
    std::iota(board.cells.begin(), board.cells.end() - 1, 1);
    board.cells.back() = 0;
    return board;
}

// Uniform among solvable boards, as a new game deals them.
SolverBoard randomBoard(int n, std::mt19937& random)
{
    SolverBoard board = solvedBoard(n);
    do {
        std::shuffle(board.cells.begin(), board.cells.end(), random);
    } while (!isSolvable(board));
    return board;
}

std::vector<SolverBoard> randomBoards(int n)
{
    std::mt19937 random(kSeed + static_cast<unsigned>(n));
    std::vector<SolverBoard> boards;
    for (int i = 0; i < kBoardsPerSet; ++i) {
        boards.push_back(randomBoard(n, random));
    }
    return boards;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Manhattan distance plus linear conflicts: each tile in its home row (or
// column) that must leave it to let others of that line pass costs two more.
// The tiles that may stay are a longest increasing run of their homes.
int lowerBound(const SolverBoard& board)
{
    const int n = board.n;
    int bound = 0;
    for (int cell = 0; cell < n * n; ++cell) {
        const int tile = board.cells[static_cast<std::size_t>(cell)];
        if (tile != 0) {
            bound += std::abs(cell / n - (tile - 1) / n) + std::abs(cell % n - (tile - 1) % n);
        }
    }
    for (int line = 0; line < n; ++line) {
        for (const bool rows : {true, false}) {
            std::vector<int> homes; // of the line's own tiles, in line order
            for (int along = 0; along < n; ++along) {
                const int cell = rows ? line * n + along : along * n + line;
                const int tile = board.cells[static_cast<std::size_t>(cell)];
                if (tile == 0) {
                    continue;
                }
                const int homeLine = rows ? (tile - 1) / n : (tile - 1) % n;
                if (homeLine == line) {
                    homes.push_back(rows ? (tile - 1) % n : (tile - 1) / n);
                }
            }
            std::vector<int> longest(homes.size(), 1);
            int best = 0;
            for (std::size_t i = 0; i < homes.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    if (homes[j] < homes[i]) {
                        longest[i] = std::max(longest[i], longest[j] + 1);
                    }
                }
                best = std::max(best, longest[i]);
            }
            bound += 2 * (static_cast<int>(homes.size()) - best);
        }
    }
    return bound;
}

// The shortest solution's length by plain IDA* on that lower bound: slow,
// but fine for boards a few dozen moves from solved.
class ExactDistance {
public:
    explicit ExactDistance(SolverBoard board) : board_(std::move(board)) {}

    int run()
    {
        for (int bound = lowerBound(board_);; bound += 2) {
            if (visit(0, bound, -1)) {
                return bound;
            }
        }
    }

private:
    bool visit(int moves, int bound, int cameFrom)
    {
        const int estimate = lowerBound(board_);
        if (moves + estimate > bound) {
            return false;
        }
        if (estimate == 0) {
            return true;
        }
        const int n = board_.n;
        const auto blank = static_cast<int>(std::find(board_.cells.begin(), board_.cells.end(), 0) -
                                            board_.cells.begin());
        for (const int step : {-n, n, -1, 1}) {
            const int next = blank + step;
            const bool inRow = step == n || step == -n || next / n == blank / n;
            if (next < 0 || next >= n * n || !inRow || next == cameFrom) {
                continue;
            }
            std::swap(board_.cells[static_cast<std::size_t>(blank)],
                      board_.cells[static_cast<std::size_t>(next)]);
            const bool found = visit(moves + 1, bound, blank);
            std::swap(board_.cells[static_cast<std::size_t>(blank)],
                      board_.cells[static_cast<std::size_t>(next)]);
            if (found) {
                return true;
            }
        }
        return false;
    }

    SolverBoard board_;
};

// A solver whose tables are built: solving a board one move from solved
// waits for them.
Solver& builtSolver()
{
    static Solver solver;
    SolverBoard board = solvedBoard(4);
    std::swap(board.cells[14], board.cells[15]);
    solver.solve(board);
    return solver;
}

// ---- Benchmarks ----

void BM_BuildFourByFourTables(benchmark::State& state)
{
    std::size_t tableBytes = 0;
    long long heapPeak = 0;
    for (auto _ : state) {
        const long long before = bench::liveHeapBytes();
        bench::resetPeakHeapBytes();
        auto heuristic = solving::FourByFourHeuristic::build({});
        if (heuristic == nullptr) {
            state.SkipWithError("the build stopped");
            return;
        }
        tableBytes = heuristic->bytes();
        heapPeak = std::max(heapPeak, bench::peakHeapBytes() - before);
        benchmark::DoNotOptimize(heuristic);
    }
    state.counters["tables"] =
        benchmark::Counter(static_cast<double>(tableBytes), benchmark::Counter::kDefaults,
                           benchmark::Counter::kIs1024);
    state.counters["heap_peak"] = benchmark::Counter(
        static_cast<double>(heapPeak), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK(BM_BuildFourByFourTables)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// A board one move from solved: its answer takes no search to speak of, so
// the time to it is the time to get the tables.
SolverBoard oneMoveFromSolved()
{
    SolverBoard board = solvedBoard(4);
    std::swap(board.cells[14], board.cells[15]);
    return board;
}

// Drops the file's pages from the system's cache, so that reading it comes
// from the disk. Where that cannot be done, the next read is warm.
bool dropFromCache(const std::filesystem::path& file)
{
#ifdef __linux__
    const int descriptor = ::open(file.c_str(), O_RDONLY);
    if (descriptor < 0) {
        return false;
    }
    const bool dropped =
        ::fdatasync(descriptor) == 0 && ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED) == 0;
    ::close(descriptor);
    return dropped;
#else
    static_cast<void>(file);
    return false;
#endif
}

// From a new solver, given the table file, to its first 4 x 4 answer, as the
// window asks it: reading the file is in it. cache:0 reads the file from
// the system's cache, as a second game of the day does; cache:1 from the
// disk, as the first after a reboot does.
void BM_FirstAnswerReadingTables(benchmark::State& state)
{
    const std::filesystem::path file = TESSARINE_SOLVER_TABLES;
    const bool fromDisk = state.range(0) != 0;
    const SolverBoard board = oneMoveFromSolved();
    for (auto _ : state) {
        if (fromDisk) {
            state.PauseTiming();
            if (!dropFromCache(file)) {
                state.SkipWithError("the file cannot be dropped from the cache here");
                return;
            }
            state.ResumeTiming();
        }
        Solver solver(Solver::TableSource{
            file, [](std::stop_token) -> std::shared_ptr<const solving::FourByFourHeuristic> {
                return nullptr;
            }});
        // Not const: newer Google Benchmarks deprecate DoNotOptimize of a const value.
        Solution solution = solver.solve(board, {}, Effort::Bounded);
        if (solution.outcome != SolveOutcome::Solved) {
            state.SkipWithError("the file was not read");
            return;
        }
        benchmark::DoNotOptimize(solution);
    }
    state.counters["file"] =
        benchmark::Counter(static_cast<double>(solving::tableFileSize()),
                           benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK(BM_FirstAnswerReadingTables)
    ->ArgName("cache")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The same with no file, as before the file was made: the solver builds its
// tables in memory, at the priority of the program.
void BM_FirstAnswerBuildingTables(benchmark::State& state)
{
    const SolverBoard board = oneMoveFromSolved();
    for (auto _ : state) {
        Solver solver;
        // Not const: newer Google Benchmarks deprecate DoNotOptimize of a const value.
        Solution solution = solver.solve(board, {}, Effort::Bounded);
        if (solution.outcome != SolveOutcome::Solved) {
            state.SkipWithError("the tables were not built");
            return;
        }
        benchmark::DoNotOptimize(solution);
    }
}
BENCHMARK(BM_FirstAnswerBuildingTables)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// The hardest boards there are within a bounded effort, tables in memory:
// board:0 is the 80-move board of solver_test, board:1 Korf's instance 56,
// the one of his hundred whose answer takes the most nodes.
void BM_HardBoardWithinBudget(benchmark::State& state)
{
    Solver& solver = builtSolver();
    const SolverBoard board =
        state.range(0) == 0
            ? fixtures::fromKorf({15, 14, 8, 12, 10, 11, 9, 13, 2, 6, 5, 1, 3, 7, 4, 0})
            : fixtures::fromKorf(fixtures::kKorfInstances[55].tiles);
    Solution solution;
    for (auto _ : state) {
        solution = solver.solve(board, {}, Effort::Bounded);
        if (solution.outcome != SolveOutcome::Solved) {
            state.SkipWithError("the board was not solved");
            return;
        }
    }
    state.counters["nodes"] = static_cast<double>(solution.nodes);
    state.counters["moves"] = static_cast<double>(solution.moves.size());
    state.counters["shortest"] = solution.shortest ? 1 : 0;
}
BENCHMARK(BM_HardBoardWithinBudget)
    ->ArgName("board")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Korf's hundred within a bounded effort, one after the other, tables in
// memory: how many get a shortest answer, and how much longer the others
// are than their published shortest.
void BM_KorfsHundredWithinBudget(benchmark::State& state)
{
    Solver& solver = builtSolver();
    std::vector<double> times;
    std::vector<double> extraMoves;
    int shortest = 0;
    for (auto _ : state) {
        times.clear();
        extraMoves.clear();
        shortest = 0;
        for (const auto& instance : fixtures::kKorfInstances) {
            const SolverBoard board = fixtures::fromKorf(instance.tiles);
            const auto start = Clock::now();
            const Solution solution = solver.solve(board, {}, Effort::Bounded);
            times.push_back(milliseconds(Clock::now() - start));
            if (solution.outcome != SolveOutcome::Solved) {
                state.SkipWithError("an instance was not solved");
                return;
            }
            if (solution.shortest) {
                ++shortest;
            } else {
                extraMoves.push_back(static_cast<double>(solution.moves.size()) - instance.length);
            }
        }
    }
    state.counters["median_ms"] = median(times);
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["shortest"] = shortest;
    state.counters["median_extra"] = extraMoves.empty() ? 0 : median(extraMoves);
    state.counters["worst_extra"] =
        extraMoves.empty() ? 0 : *std::max_element(extraMoves.begin(), extraMoves.end());
}
BENCHMARK(BM_KorfsHundredWithinBudget)->Unit(benchmark::kMillisecond)->UseRealTime();

// One iteration solves every board of the set; the counters are per board.
void BM_SolveFourByFourShortest(benchmark::State& state)
{
    static const auto heuristic = solving::FourByFourHeuristic::build({});
    const auto boards = randomBoards(4);
    std::vector<double> times;
    std::uint64_t nodes = 0;
    double seconds = 0;
    for (auto _ : state) {
        times.clear();
        for (const SolverBoard& board : boards) {
            const auto start = Clock::now();
            auto result = solving::searchShortest(*heuristic, solving::gridOf(board), {});
            const auto took = Clock::now() - start;
            benchmark::DoNotOptimize(result);
            times.push_back(milliseconds(took));
            nodes += result.nodes;
            seconds += std::chrono::duration<double>(took).count();
        }
    }
    state.counters["median_ms"] = median(times);
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["nodes_per_s"] = static_cast<double>(nodes) / seconds;
}
BENCHMARK(BM_SolveFourByFourShortest)->Unit(benchmark::kMillisecond)->UseRealTime();

// Korf's hundred, one after the other, by the search alone.
void BM_SolveKorfsHundred(benchmark::State& state)
{
    static const auto heuristic = solving::FourByFourHeuristic::build({});
    std::vector<double> times;
    std::vector<double> nodeCounts;
    std::uint64_t nodes = 0;
    double seconds = 0;
    for (auto _ : state) {
        times.clear();
        nodeCounts.clear();
        for (const auto& instance : fixtures::kKorfInstances) {
            const auto grid = solving::gridOf(fixtures::fromKorf(instance.tiles));
            const auto start = Clock::now();
            const auto result = solving::searchShortest(*heuristic, grid, {});
            const auto took = Clock::now() - start;
            if (static_cast<int>(result.moves.size()) != instance.length) {
                state.SkipWithError("a solution is not of the published length");
                return;
            }
            times.push_back(milliseconds(took));
            nodeCounts.push_back(static_cast<double>(result.nodes));
            nodes += result.nodes;
            seconds += std::chrono::duration<double>(took).count();
        }
    }
    state.counters["median_ms"] = median(times);
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["median_nodes"] = median(nodeCounts);
    state.counters["worst_nodes"] = *std::max_element(nodeCounts.begin(), nodeCounts.end());
    state.counters["nodes_per_s"] = static_cast<double>(nodes) / seconds;
}
BENCHMARK(BM_SolveKorfsHundred)->Unit(benchmark::kMillisecond)->UseRealTime();

// The time this thread has run, where that can be told; else the clock's.
double threadMilliseconds()
{
#ifdef __linux__
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
#else
    return milliseconds(Clock::now().time_since_epoch());
#endif
}

// The value below which a fraction of the values lie, by nearest rank.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// The shortest solutions of the deals numbered 4-1 to 4-1000, the boards a
// player gets who types those numbers, through Solver::solveShortest without
// a bound, the tables read from the build's file beforehand: what a bound on
// the game's background ask holds back. Per deal, the wall clock (ms) and
// the thread's CPU time (cpu_ms), median, 99th percentile and slowest; the
// nodes likewise; the slowest deal's number and length; and how many deals
// took longer than kShortestSearchTime on the wall clock.
void BM_ShortestOfDeals(benchmark::State& state)
{
    constexpr std::uint64_t kDeals = 1000;
    Solver solver(Solver::TableSource{
        TESSARINE_SOLVER_TABLES,
        [](std::stop_token) -> std::shared_ptr<const solving::FourByFourHeuristic> {
            return nullptr;
        }});
    solver.prepare();
    if (!solver.waitForTables(std::chrono::minutes(1))) {
        state.SkipWithError("the table file was not read");
        return;
    }
    std::vector<SolverBoard> boards;
    for (std::uint64_t seed = 1; seed <= kDeals; ++seed) {
        boards.push_back(solverBoardOf(dealNumbered({4, seed})));
    }
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> nodes;
    std::size_t slowest = 0;
    std::size_t slowestMoves = 0;
    int beyondBound = 0;
    for (auto _ : state) {
        wall.clear();
        cpu.clear();
        nodes.clear();
        slowest = 0;
        beyondBound = 0;
        for (const SolverBoard& board : boards) {
            const double cpuStart = threadMilliseconds();
            const auto start = Clock::now();
            const Solution solution = solver.solveShortest(board, {}, {});
            const auto took = Clock::now() - start;
            cpu.push_back(threadMilliseconds() - cpuStart);
            if (solution.outcome != SolveOutcome::Solved || !solution.shortest) {
                state.SkipWithError("a deal got no shortest solution");
                return;
            }
            if (took > kShortestSearchTime) {
                ++beyondBound;
            }
            wall.push_back(milliseconds(took));
            nodes.push_back(static_cast<double>(solution.nodes));
            if (wall.back() >= wall[slowest]) {
                slowest = wall.size() - 1;
                slowestMoves = solution.moves.size();
            }
        }
    }
    state.counters["median_ms"] = median(wall);
    state.counters["p99_ms"] = percentile(wall, 0.99);
    state.counters["worst_ms"] = *std::max_element(wall.begin(), wall.end());
    state.counters["median_cpu_ms"] = median(cpu);
    state.counters["p99_cpu_ms"] = percentile(cpu, 0.99);
    state.counters["worst_cpu_ms"] = *std::max_element(cpu.begin(), cpu.end());
    state.counters["median_nodes"] = median(nodes);
    state.counters["p99_nodes"] = percentile(nodes, 0.99);
    state.counters["worst_nodes"] = *std::max_element(nodes.begin(), nodes.end());
    state.counters["slowest_deal"] = static_cast<double>(slowest + 1);
    state.counters["slowest_moves"] = static_cast<double>(slowestMoves);
    state.counters["beyond_bound"] = beyondBound;
}
BENCHMARK(BM_ShortestOfDeals)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Random boards through the public solver, tables built beforehand.
void BM_SolveLarger(benchmark::State& state)
{
    Solver& solver = builtSolver();
    const int n = static_cast<int>(state.range(0));
    const auto boards = randomBoards(n);
    std::vector<double> times;
    std::vector<double> ratios;
    std::vector<double> lengths;
    for (auto _ : state) {
        times.clear();
        ratios.clear();
        lengths.clear();
        for (const SolverBoard& board : boards) {
            const auto start = Clock::now();
            const Solution solution = solver.solve(board);
            times.push_back(milliseconds(Clock::now() - start));
            if (solution.outcome != SolveOutcome::Solved) {
                state.SkipWithError("a board was not solved");
                return;
            }
            lengths.push_back(static_cast<double>(solution.moves.size()));
            ratios.push_back(static_cast<double>(solution.moves.size()) / lowerBound(board));
        }
    }
    state.counters["median_moves"] = median(lengths);
    state.counters["median_ms"] = median(times);
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["moves_per_bound"] = median(ratios);
    state.counters["worst_per_bound"] = *std::max_element(ratios.begin(), ratios.end());
}
BENCHMARK(BM_SolveLarger)->ArgName("N")->DenseRange(5, 7)->Unit(benchmark::kMillisecond);

// Boards a random walk of 40 moves from solved, whose shortest solutions a
// plain search can still find: how much longer the solver's are.
void BM_LargerNearSolvedAgainstShortest(benchmark::State& state)
{
    Solver& solver = builtSolver();
    const int n = static_cast<int>(state.range(0));
    static std::map<int, std::vector<std::pair<SolverBoard, int>>> sets;
    auto& set = sets[n];
    if (set.empty()) {
        std::mt19937 random(kSeed + 100 + static_cast<unsigned>(n));
        for (int i = 0; i < 10; ++i) {
            SolverBoard board = solvedBoard(n);
            auto blank = static_cast<int>(board.cells.size()) - 1;
            int last = -1;
            for (int step = 0; step < 40;) {
                const int next = blank + std::array{-n, n, -1, 1}[random() % 4];
                const bool inRow = next / n == blank / n || next % n == blank % n;
                if (next < 0 || next >= n * n || !inRow || next == last) {
                    continue;
                }
                std::swap(board.cells[static_cast<std::size_t>(blank)],
                          board.cells[static_cast<std::size_t>(next)]);
                last = blank;
                blank = next;
                ++step;
            }
            set.emplace_back(board, ExactDistance(board).run());
        }
    }
    std::vector<double> ratios;
    for (auto _ : state) {
        ratios.clear();
        for (const auto& [board, shortest] : set) {
            const Solution solution = solver.solve(board);
            if (solution.outcome != SolveOutcome::Solved) {
                state.SkipWithError("a board was not solved");
                return;
            }
            ratios.push_back(shortest == 0 ? 1.0
                                           : static_cast<double>(solution.moves.size()) / shortest);
        }
    }
    state.counters["moves_per_shortest"] = median(ratios);
    state.counters["worst_per_shortest"] = *std::max_element(ratios.begin(), ratios.end());
}
BENCHMARK(BM_LargerNearSolvedAgainstShortest)
    ->ArgName("N")
    ->DenseRange(5, 7)
    ->Unit(benchmark::kMillisecond);

// Korf and Taylor's ten random 5 x 5 instances ("Finding optimal solutions
// to the Twenty-Four Puzzle", 1996) with their shortest lengths. Their goal
// has the blank first; turned half round and relabelled it is this game's.
void BM_FiveByFiveAgainstKorfAndTaylor(benchmark::State& state)
{
    struct Instance {
        std::array<int, 25> tiles;
        int length;
    };
    static const Instance instances[] = {
        {{17, 1, 20, 9, 16, 2, 22, 19, 14, 5, 15, 21, 0, 3, 24, 23, 18, 13, 12, 7, 10, 8, 6, 4, 11},
         100},
        {{14, 5, 9, 2, 18, 8, 23, 19, 12, 17, 15, 0, 10, 20, 4, 6, 11, 21, 1, 7, 24, 3, 16, 22, 13},
         95},
        {{7, 13, 11, 22, 12, 20, 1, 18, 21, 5, 0, 8, 14, 24, 19, 9, 4, 17, 16, 10, 23, 15, 3, 2, 6},
         108},
        {{18, 14, 0, 9, 8, 3, 7, 19, 2, 15, 5, 12, 1, 13, 24, 23, 4, 21, 10, 20, 16, 22, 11, 6, 17},
         98},
        {{2, 0, 10, 19, 1, 4, 16, 3, 15, 20, 22, 9, 6, 18, 5, 13, 12, 21, 8, 17, 23, 11, 24, 7, 14},
         101},
        {{16, 5, 1, 12, 6, 24, 17, 9, 2, 22, 4, 10, 13, 18, 19, 20, 0, 23, 7, 21, 15, 11, 8, 3, 14},
         96},
        {{21, 22, 15, 9, 24, 12, 16, 23, 2, 8, 5, 18, 17, 7, 10, 14, 13, 4, 0, 6, 20, 11, 3, 1, 19},
         104},
        {{6, 0, 24, 14, 8, 5, 21, 19, 9, 17, 16, 20, 10, 13, 2, 15, 11, 22, 1, 3, 7, 23, 4, 18, 12},
         97},
        {{3, 2, 17, 0, 14, 18, 22, 19, 15, 20, 9, 7, 10, 21, 16, 6, 24, 23, 8, 5, 1, 4, 11, 12, 13},
         113},
        {{23, 14, 0, 24, 17, 9, 20, 21, 2, 18, 10, 13, 22, 1, 3, 11, 4, 16, 6, 5, 7, 12, 8, 15, 19},
         114},
    };
    Solver& solver = builtSolver();
    std::vector<double> ratios;
    for (auto _ : state) {
        ratios.clear();
        for (const Instance& instance : instances) {
            SolverBoard board{5, std::vector<int>(25)};
            for (std::size_t p = 0; p < 25; ++p) {
                board.cells[24 - p] = instance.tiles[p] == 0 ? 0 : 25 - instance.tiles[p];
            }
            const Solution solution = solver.solve(board);
            if (solution.outcome != SolveOutcome::Solved) {
                state.SkipWithError("an instance was not solved");
                return;
            }
            ratios.push_back(static_cast<double>(solution.moves.size()) / instance.length);
        }
    }
    state.counters["moves_per_shortest"] = median(ratios);
    state.counters["worst_per_shortest"] = *std::max_element(ratios.begin(), ratios.end());
}
BENCHMARK(BM_FiveByFiveAgainstKorfAndTaylor)->Unit(benchmark::kMillisecond);

} // namespace
