// The benchmarks that need Qt's GUI run inside a QApplication, headless
// unless a platform is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench/start_up_bench.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows keep their games: in a folder of the run's own, never in
    // the player's, and none is brought back from an earlier run.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    // Before anything else makes a window, so that its start-up is cold.
    tessarine::bench::registerStartUpBenchmark(tessarine::bench::openFirstWindow());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
