#include <QApplication>

#include <cstdio>

#include "tessarine_version.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/game_window.h"

using tessarine::CommandLine;

namespace {

// --help and --version answer before Qt starts, so they need no display.
// Anything else waits until Qt has taken its own arguments (-platform …).
std::optional<int> answerWithoutWindow(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--"))
            break;
        const CommandLine line = tessarine::readCommandLine({argument});
        if (line.action == CommandLine::Action::Help) {
            std::fputs(qPrintable(tessarine::usageText()), stdout);
            return 0;
        }
        if (line.action == CommandLine::Action::Version) {
            std::fputs(qPrintable(tessarine::versionText()), stdout);
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = answerWithoutWindow(argc, argv))
        return *status;

    QApplication app(argc, argv);
    tessarine::prepareApplication();

    const CommandLine line = tessarine::readCommandLine(QApplication::arguments().mid(1));
    if (line.action == CommandLine::Action::Mistake) {
        std::fprintf(stderr, "tessarine: %s\n%s", qPrintable(line.mistake),
                     qPrintable(tessarine::usageText()));
        return 2;
    }

    const auto window = tessarine::openGameWindow(line.picture);
    return QApplication::exec();
}
