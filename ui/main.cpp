#include <QApplication>

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "ui/application.h"
#include "ui/clipboard_fetch.h"
#include "ui/command_line.h"
#include "ui/game_window.h"
#include "ui/player_language.h"

using tessarine::CommandLine;

namespace {

// --help and --version answer before the window's application exists, so
// they need no display; the help speaks the player's language all the same.
std::optional<int> answerWithoutWindow(const CommandLine& line, char* programName)
{
    if (line.action == CommandLine::Action::Help) {
        int argc = 1;
        char* argv[] = {programName, nullptr};
        const QCoreApplication core(argc, argv);
        tessarine::PlayerLanguage language;
        language.speak(QLocale::system().uiLanguages());
        std::fputs(qPrintable(tessarine::usageText()), stdout);
        return 0;
    }
    if (line.action == CommandLine::Action::Version) {
        std::fputs(qPrintable(tessarine::versionText()), stdout);
        return 0;
    }
    return std::nullopt;
}

int firstAfterOptionsEnd(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return i;
    }
    return argc;
}

} // namespace

int main(int argc, char* argv[])
{
    // The game run again to fetch another program's clipboard for a paste.
    if (argc == 2 && std::strcmp(argv[1], tessarine::kFetchClipboardOption) == 0)
        return tessarine::fetchClipboardPicture(argc, argv);

    // Qt takes its own options (-platform, -reverse …) from what comes before
    // "--"; what follows is the game's alone, so that a picture named like
    // one of Qt's options stays a picture. Arguments stay the bytes the
    // system gave, so that a name that is no valid UTF-8 still opens.
    const int optionsEnd = firstAfterOptionsEnd(argc, argv);
    std::vector<QByteArray> rest(argv + optionsEnd, argv + argc);
    for (int i = 1; i < optionsEnd; ++i) {
        if (const auto status = answerWithoutWindow(tessarine::readCommandLine({argv[i]}), argv[0]))
            return *status;
    }

    tessarine::keepFromLaunchingASessionBus();
    int qtArgc = optionsEnd;
    QApplication app(qtArgc, argv);
    tessarine::prepareApplication();
    tessarine::PlayerLanguage language;
    language.speak(QLocale::system().uiLanguages());

    std::vector<QByteArray> arguments(argv + 1, argv + qtArgc);
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    const CommandLine line = tessarine::readCommandLine(arguments);
    if (line.action == CommandLine::Action::Mistake) {
        std::fprintf(stderr, "tessarine: %s\n%s", qPrintable(line.mistake),
                     qPrintable(tessarine::usageText()));
        return 2;
    }

    return tessarine::runGame(line);
}
