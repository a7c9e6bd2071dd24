// A paste of a very large picture from another program, as the player
// meets it: how long the window's thread is held, and how much the game's
// memory grows. Another copy of this program holds the clipboard. Needs an X
// display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bench/process_memory.h"
#include "ui/game_window.h"
#include "ui/picture_source.h"

namespace {

using namespace tessarine;

constexpr char kOwnOption[] = "--own-clipboard";
constexpr qsizetype kPastedBytes = 400LL * 1024 * 1024;

// The other program: puts that many bytes on the clipboard as a PNG would
// be (or the PNG file named after the option), says so, and serves them
// until it is ended.
int ownTheClipboard(int argc, char* argv[])
{
    QApplication application(argc, argv);
    auto* data = new QMimeData;
    QByteArray bytes(kPastedBytes, '\0');
    std::memcpy(bytes.data(), "\x89PNG\r\n\x1a\n", 8);
    if (argc == 3) {
        QFile file(QFile::decodeName(argv[2]));
        bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    data->setData(QStringLiteral("image/png"), bytes);
    QGuiApplication::clipboard()->setMimeData(data);
    std::puts("ready");
    std::fflush(stdout);
    return QApplication::exec();
}

struct Owner {
    QProcess process;
    bool start()
    {
        process.start(QCoreApplication::applicationFilePath(), {QLatin1String(kOwnOption)});
        return process.waitForReadyRead(60'000) && process.readLine().startsWith("ready");
    }
    ~Owner()
    {
        process.kill();
        process.waitForFinished();
    }
};

// Says nothing, but keeps what it was asked to say.
class QuietMessages final : public MessageBox {
public:
    void show(const QString& text, const QString&, Icon) override { last = text; }
    QString last;
};

// The window's longest stretch without turning its event loop, while
// `work` runs until `ended` fires.
template <typename Work> qint64 longestPause(QObject* sender, const char* ended, Work work)
{
    QSignalSpy done(sender, ended);
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    beat.start();
    work();
    longest = std::max(longest, clock.elapsed() - last);
    last = clock.elapsed();
    done.wait(120'000);
    return std::max(longest, clock.elapsed() - last);
}

// The paste as the game makes it: fetched by a process of its own.
void BM_PasteOfAnotherProgramsHugePicture(benchmark::State& state)
{
    Owner owner;
    if (!owner.start()) {
        state.SkipWithError("no program holds the clipboard");
        return;
    }
    PlatformServices services;
    auto messages = std::make_unique<QuietMessages>();
    QuietMessages* said = messages.get();
    services.messageBox = std::move(messages);
    GameWindow window(std::move(services));
    window.pictures().setPasteProgram(QStringLiteral(TESSARINE_PROGRAM));
    window.show();
    auto* paste = window.findChild<QAction*>(QStringLiteral("pastePicture"));
    qint64 longest = 0;
    long long peakRise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::resetPeakMemory();
        const auto before = bench::readProcessMemory();
        state.ResumeTiming();
        longest = std::max(longest, longestPause(&window.pictures(), SIGNAL(loadEnded(bool)),
                                                 [&] { paste->trigger(); }));
        const auto after = bench::readProcessMemory();
        if (before && after)
            peakRise = std::max(peakRise, after->peakResident - before->resident);
    }
    if (!said->last.contains(QLatin1String("too large")))
        state.SkipWithError(qPrintable(QStringLiteral("the paste ended otherwise: ") + said->last));
    state.counters["longest_pause_ms"] = double(longest);
    state.counters["peak_rise_MiB"] = double(peakRise) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PasteOfAnotherProgramsHugePicture)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same clipboard fetched on the window's thread, as Qt hands it over:
// the pause the game no longer makes.
void BM_FetchOnTheWindowsThread(benchmark::State& state)
{
    Owner owner;
    if (!owner.start()) {
        state.SkipWithError("no program holds the clipboard");
        return;
    }
    qint64 longest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const QByteArray bytes =
            QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"));
        longest = std::max(longest, clock.elapsed());
        if (bytes.size() != kPastedBytes) {
            state.SkipWithError("the clipboard did not hand the whole picture over");
            return;
        }
    }
    state.counters["longest_pause_ms"] = double(longest);
}
BENCHMARK(BM_FetchOnTheWindowsThread)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], kOwnOption) == 0)
        return ownTheClipboard(argc, argv);
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
