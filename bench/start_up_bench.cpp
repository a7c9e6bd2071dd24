/*
 * Measures how long a game window takes to appear, first cold and then repeatedly. The result of
 * openFirstWindow goes to registerStartUpBenchmark, whose lambda keeps a copy; startUp times
 * further windows and adds the first one's figures as counters. An empty result makes the
 * benchmark skip with an error before it times anything.
 */
#include "bench/start_up_bench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <memory>

#include "bench/real_window.h"
#include "ui/game_window.h"

namespace tessarine::bench {

namespace {

void reportFirstWindow(benchmark::State& state, const FirstWindow& first)
{
    state.counters["first_ms"] = first.seconds * 1000.0;
    if (first.memory) {
        using benchmark::Counter;
        state.counters["peak_mem"] = Counter(static_cast<double>(first.memory->peakResident),
                                             Counter::kDefaults, Counter::OneK::kIs1024);
        state.counters["rss"] = Counter(static_cast<double>(first.memory->resident),
                                        Counter::kDefaults, Counter::OneK::kIs1024);
    }
}

void startUp(benchmark::State& state, const std::optional<FirstWindow>& first)
{
    if (!first) {
        state.SkipWithError("the first window never appeared, or lacks its pictures");
        return;
    }
    for (auto _ : state) {
        auto window = std::make_unique<GameWindow>();
        const bool shown = showAndSettle(*window);
        // Closing the window stays out of the time, and the events it leaves are handled here so
        // that they do not run into the next iteration.
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!shown) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("the window never appeared");
            break;
        }
    }
    reportFirstWindow(state, *first);
}

} // namespace

std::optional<FirstWindow> openFirstWindow()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point begin = Clock::now();
    auto window = std::make_unique<GameWindow>();
    if (!showAndSettle(*window) || !picturesLoaded(*window))
        return std::nullopt;
    // The clock stops before the memory is read and the window closed, so neither counts.
    const std::chrono::duration<double> elapsed = Clock::now() - begin;
    const FirstWindow first{elapsed.count(), readProcessMemory()};
    window.reset();
    QCoreApplication::processEvents();
    return first;
}

void registerStartUpBenchmark(std::optional<FirstWindow> first)
{
    benchmark::RegisterBenchmark("BM_StartUp", [first](benchmark::State& state) {
        startUp(state, first);
    })->UseRealTime();
}

} // namespace tessarine::bench
