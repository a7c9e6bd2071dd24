#include "ui/command_line.h"

#include <QCoreApplication>

#include "tessarine_version.h"

namespace tessarine {

CommandLine readCommandLine(const QStringList& arguments)
{
    CommandLine line;
    bool optionsEnd = false;
    for (const QString& argument : arguments) {
        if (!optionsEnd && argument == QLatin1String("--")) {
            optionsEnd = true;
        } else if (!optionsEnd &&
                   (argument == QLatin1String("-h") || argument == QLatin1String("--help"))) {
            return {CommandLine::Action::Help, {}, {}};
        } else if (!optionsEnd &&
                   (argument == QLatin1String("-v") || argument == QLatin1String("--version"))) {
            return {CommandLine::Action::Version, {}, {}};
        } else if (!optionsEnd && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            return {CommandLine::Action::Mistake,
                    {},
                    QCoreApplication::translate("CommandLine", "unknown option %1").arg(argument)};
        } else if (!line.picture.isEmpty()) {
            return {
                CommandLine::Action::Mistake,
                {},
                QCoreApplication::translate("CommandLine", "one picture at a time, not %1 and %2")
                    .arg(line.picture, argument)};
        } else {
            line.picture = argument;
        }
    }
    return line;
}

QString usageText()
{
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: tessarine [options] [picture]\n"
        "A sliding-tile picture puzzle: slide the tiles home to make the picture whole.\n"
        "\n"
        "Arguments:\n"
        "  picture        a BMP, GIF or JPEG picture to play with, loaded as\n"
        "                 Load Picture would load it\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and end\n"
        "  -v, --version  show the version and end\n");
}

QString versionText()
{
    return QStringLiteral("Tessarine %1\n").arg(QStringLiteral(TESSARINE_VERSION));
}

} // namespace tessarine
