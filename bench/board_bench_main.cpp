// The benchmarks that need Qt's GUI run inside a QApplication, headless
// unless a platform is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench/start_up_bench.h"

int main(int argc, char* argv[])
{
    // A screen with room for the window at 200 %, for the zoom's benchmarks.
    QTemporaryDir folder;
    const QString screens = QDir(folder.path()).filePath(QStringLiteral("screens.json"));
    QFile config(screens);
    if (folder.isValid() && config.open(QIODevice::WriteOnly)) {
        config.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 2560,
            "height": 1600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        config.close();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    // The windows keep their games: in a folder of the run's own, never in
    // the player's, and none is brought back from an earlier run.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    if (const QString zoomFile = qEnvironmentVariable(tessarine::bench::kStartAtZoom);
        !zoomFile.isEmpty())
        return tessarine::bench::startAtZoomAndEnd(zoomFile);
    // Before anything else makes a window, so that its start-up is cold.
    tessarine::bench::registerStartUpBenchmark(tessarine::bench::openFirstWindow());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
