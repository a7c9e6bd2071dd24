#pragma once

#include <QString>

#include <optional>

#include "bench/process_memory.h"

namespace tessarine::bench {

// The first window of the process: its start-up is cold, paying for what
// later windows find ready, such as the font database.
struct FirstWindow {
    double seconds;                      // construction, show and the events that showing posts
    std::optional<ProcessMemory> memory; // read once it is shown
};

// Opens, measures and closes the process's first window. Call before any
// other window is made.
std::optional<FirstWindow> openFirstWindow();

// The start-up benchmark, timing every later window and reporting the first
// one's figures beside its own.
void registerStartUpBenchmark(std::optional<FirstWindow> first);

// Set to a zoom file, this program only opens a window at that file's zoom
// and ends: a process of its own for the start-up at a remembered zoom.
inline constexpr char kStartAtZoom[] = "TESSARINE_BENCH_START_AT_ZOOM";
// Opens the window at the zoom that file remembers, shows it and ends:
// 0 when it was shown at that zoom.
int startAtZoomAndEnd(const QString& zoomFile);

} // namespace tessarine::bench
