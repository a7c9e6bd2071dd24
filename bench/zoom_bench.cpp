// The window's zoom: one step at 7 x 7 on a photo, and starting at a
// remembered zoom of 200 % beside starting at 100 %. On the wide offscreen
// screen of this program's main, which has room for 200 %.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cmath>
#include <memory>

#include "bench/real_window.h"
#include "bench/start_up_bench.h"
#include "storage/best_results.h"
#include "ui/game_session.h"
#include "ui/game_window.h"
#include "ui/picture_box.h"
#include "ui/picture_source.h"
#include "ui/window_zoom.h"

namespace {

using namespace tessarine;
using Clock = std::chrono::steady_clock;
using bench::kStartAtZoom;

// Something like a photo, 3000 x 2000: soft gradients under fine texture,
// so that cutting it at a new density is real work.
bool writePhoto(const QString& path)
{
    QImage photo(3000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int texture = int(40 * std::sin(x * 0.07) * std::cos(y * 0.05));
            line[x] = qRgb(std::clamp(x * 255 / 3000 + texture, 0, 255),
                           std::clamp(y * 255 / 2000 - texture, 0, 255),
                           std::clamp(128 + texture + (x ^ y) % 16, 0, 255));
        }
    }
    return photo.save(path, "JPEG", 90);
}

// A window that keeps its game and its zoom in a scratch folder, never in
// the player's.
PlatformServices scratchServices(const QTemporaryDir& folder, const QString& zoomFile)
{
    PlatformServices services;
    services.zoomFile = zoomFile;
    services.keptGames = folder.filePath(QStringLiteral("unfinished-games"));
    services.bestResults =
        std::make_unique<BestResults>(folder.filePath(QStringLiteral("best.txt")));
    return services;
}

bool waitForPicture(GameWindow& window)
{
    const QDeadlineTimer deadline(20'000);
    while (window.pictures().isLoading()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QCoreApplication::processEvents();
    return true;
}

// One step of zoom, in and out by turns between 100 % and 125 %, at 7 x 7
// on a photo: from the step to the window redrawn at the new density and
// put on the screen, the photo's old cut in place. The photo is then read
// again at the new density beside the game: that read, and the board
// painted from it, are reported apart (read_again_ms), untimed.
void BM_ZoomOneStep(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("photo.jpg"));
    if (!folder.isValid() || !writePhoto(photo)) {
        state.SkipWithError("no photo");
        return;
    }
    auto window = std::make_unique<GameWindow>(
        scratchServices(folder, folder.filePath(QStringLiteral("zoom.txt"))));
    if (!bench::showAndSettle(*window) || !bench::startGameOfSize(*window, 7)) {
        state.SkipWithError("no window with a 7 x 7 game");
        return;
    }
    window->pictures().load(photo);
    if (!waitForPicture(*window) || window->session().picture().kind != PictureNote::Kind::File) {
        state.SkipWithError("the photo was not taken");
        return;
    }
    WindowZoom& zoom = window->zoom();
    if (zoom.largest() < 125) {
        state.SkipWithError("no room for 125 %");
        return;
    }
    double readAgain = 0;
    for (auto _ : state) {
        const Clock::time_point stepped = Clock::now();
        if (zoom.percent() == 100)
            zoom.zoomIn();
        else
            zoom.zoomOut();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (!waitForPicture(*window)) {
            state.SkipWithError("the photo was not read again");
            break;
        }
        readAgain += std::chrono::duration<double, std::milli>(Clock::now() - stepped).count();
        state.ResumeTiming();
    }
    state.counters["read_again_ms"] =
        readAgain / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_ZoomOneStep)->ArgName("N")->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime();

int readZoomFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
}

bool writeZoomFile(const QString& path, int percent)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(percent) + '\n') > 0 &&
           file.commit();
}

// How long a window takes to appear, from its construction to its surface
// shown, with this zoom file; 0 when it never appeared at that zoom.
double startUpSeconds(const QTemporaryDir& folder, const QString& zoomFile, int percent)
{
    const Clock::time_point begin = Clock::now();
    auto window = std::make_unique<GameWindow>(scratchServices(folder, zoomFile));
    const bool shown = bench::showAndSettle(*window);
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    const bool zoomed = window->zoom().percent() == percent;
    window.reset();
    QCoreApplication::processEvents();
    return shown && zoomed ? seconds : 0.0;
}

// A later window's start-up, as BM_StartUp times it, with a zoom of 200 %
// remembered, beside one with 100 % remembered: by turns in each iteration,
// so that both meet the same load. The iteration's time is the one at 200 %;
// at100_ms is the floor, ratio the one over the other. At 200 % the controls
// and pictures are made at that density from the start, nothing twice; what
// costs more is the window's four times as many pixels.
void BM_StartUpAt200Beside100(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString at100 = folder.filePath(QStringLiteral("zoom-100.txt"));
    const QString at200 = folder.filePath(QStringLiteral("zoom-200.txt"));
    if (!folder.isValid() || !writeZoomFile(at100, 100) || !writeZoomFile(at200, 200)) {
        state.SkipWithError("no zoom files");
        return;
    }
    double floor = 0;
    double zoomed = 0;
    for (auto _ : state) {
        const double normal = startUpSeconds(folder, at100, 100);
        const double twice = startUpSeconds(folder, at200, 200);
        if (normal == 0.0 || twice == 0.0) {
            state.SkipWithError("a window never appeared at its zoom");
            break;
        }
        floor += normal;
        zoomed += twice;
        state.SetIterationTime(twice);
    }
    const double iterations = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["at100_ms"] = 1000 * floor / iterations;
    state.counters["at200_ms"] = 1000 * zoomed / iterations;
    state.counters["ratio"] = floor > 0 ? zoomed / floor : 0;
}
BENCHMARK(BM_StartUpAt200Beside100)->Unit(benchmark::kMillisecond)->UseManualTime();

// The program's start as the player meets it: a process of its own (this
// one, asked by startAtZoomAndEnd()), from its spawn to its window shown and
// settled and the process ended, by turns: with 100 % remembered (the floor,
// at100_ms), with 200 % remembered (the iteration's time, at200_ms), and with
// 100 % on a screen of twice the density (QT_SCALE_FACTOR=2, dense_ms), which
// draws the same pixels as 200 %. ratio is at200 over the floor,
// ratio_to_dense at200 over dense: what the zoom itself costs.
void BM_StartUpInItsOwnProcess(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString at100 = folder.filePath(QStringLiteral("zoom-100.txt"));
    const QString at200 = folder.filePath(QStringLiteral("zoom-200.txt"));
    if (!folder.isValid() || !writeZoomFile(at100, 100) || !writeZoomFile(at200, 200)) {
        state.SkipWithError("no zoom files");
        return;
    }
    const auto startUp = [&](const QString& zoomFile, const char* scaleFactor) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kStartAtZoom), zoomFile);
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scaleFactor));
        process.setProcessEnvironment(environment);
        const Clock::time_point begin = Clock::now();
        process.start(QCoreApplication::applicationFilePath(), {});
        const bool ended = process.waitForFinished(30'000) && process.exitCode() == 0;
        return ended ? std::chrono::duration<double>(Clock::now() - begin).count() : 0.0;
    };
    double floor = 0;
    double zoomed = 0;
    double dense = 0;
    for (auto _ : state) {
        const double normal = startUp(at100, "1");
        const double twice = startUp(at200, "1");
        const double denser = startUp(at100, "2");
        if (normal == 0.0 || twice == 0.0 || denser == 0.0) {
            state.SkipWithError("a window never appeared at its zoom");
            break;
        }
        floor += normal;
        zoomed += twice;
        dense += denser;
        state.SetIterationTime(twice);
    }
    const double iterations = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["at100_ms"] = 1000 * floor / iterations;
    state.counters["at200_ms"] = 1000 * zoomed / iterations;
    state.counters["dense_ms"] = 1000 * dense / iterations;
    state.counters["ratio"] = floor > 0 ? zoomed / floor : 0;
    state.counters["ratio_to_dense"] = dense > 0 ? zoomed / dense : 0;
}
BENCHMARK(BM_StartUpInItsOwnProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

namespace tessarine::bench {

int startAtZoomAndEnd(const QString& zoomFile)
{
    QTemporaryDir folder;
    auto window = std::make_unique<GameWindow>(scratchServices(folder, zoomFile));
    return showAndSettle(*window) && readZoomFile(zoomFile) == window->zoom().percent() ? 0 : 1;
}

} // namespace tessarine::bench
