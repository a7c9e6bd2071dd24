#include "ui/command_line.h"

#include <QCoreApplication>
#include <QFile>

#include <utility>

#include "tessarine_version.h"
#include "ui/zoom_steps.h"

namespace tessarine {

namespace {

// Where the translation tools find them, as CommandLine's.
struct Said {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

CommandLine mistake(const QString& what)
{
    CommandLine line;
    line.action = CommandLine::Action::Mistake;
    line.mistake = what;
    return line;
}

} // namespace

CommandLine readCommandLine(const std::vector<QByteArray>& arguments)
{
    CommandLine line;
    bool optionsEnd = false;
    bool dealNext = false;
    bool zoomNext = false;
    for (const QByteArray& argument : arguments) {
        if (std::exchange(zoomNext, false)) {
            line.zoom = readZoom(argument.toStdString());
            if (!line.zoom)
                //: --zoom's value was not one of the zoom's steps.
                return mistake(Said::tr("%1 is not a zoom: a percentage from 100 to 1000 in "
                                        "steps of 25, such as 150")
                                   .arg(QFile::decodeName(argument)));
            continue;
        }
        if (std::exchange(dealNext, false)) {
            line.deal = readDealNumber(argument.toStdString());
            //: A mistake on the command line: %1 is what followed --deal.
            if (!line.deal)
                return mistake(Said::tr("%1 is not a deal number, such as 4-2718281828")
                                   .arg(QFile::decodeName(argument)));
            continue;
        }
        const bool option = !optionsEnd && argument.startsWith('-') && argument.size() > 1;
        if (option && argument == "--") {
            optionsEnd = true;
        } else if (option && (argument == "-h" || argument == "--help")) {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (option && (argument == "-v" || argument == "--version")) {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (option && argument == "--natural") {
            line.natural = true;
        } else if (option && argument == "--deal") {
            dealNext = true;
        } else if (option && argument == "--zoom") {
            zoomNext = true;
        } else if (option) {
            return mistake(Said::tr("unknown option %1").arg(QFile::decodeName(argument)));
        } else if (!line.picture.isEmpty()) {
            return mistake(Said::tr("one picture at a time, not %1 and %2")
                               .arg(QFile::decodeName(line.picture), QFile::decodeName(argument)));
        } else {
            line.picture = argument;
        }
    }
    if (dealNext)
        //: A mistake on the command line: --deal came last.
        return mistake(Said::tr("--deal needs a deal number, such as 4-2718281828"));
    if (zoomNext)
        return mistake(Said::tr("--zoom needs a percentage, such as 150"));
    return line;
}

QString usageText()
{
    //: The answer to --help, in a terminal: keep the options' names and the
    //: column the descriptions start in, and lines within 80 characters.
    QString usage =
        Said::tr("Usage: tessarine [options] [--] [picture]\n"
                 "A sliding-tile picture puzzle: slide the tiles home to make the picture whole.\n"
                 "\n"
                 "Arguments:\n"
                 "  picture        a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture to play\n"
                 "                 with, loaded as Load Picture would load it, fitted whole\n"
                 "\n"
                 "Options:\n"
                 "  --natural      show pictures at their natural size, from the top-left\n"
                 "                 corner, instead of fitted whole\n"
                 "  --deal NUMBER  start with the board of that deal dealt, such as 4-2718281828\n"
                 "  -h, --help     show this help and end\n"
                 "  -v, --version  show the version and end\n"
                 "  --             what follows is the picture, even if it starts with -\n");
    //: The answer to --help goes on with these lines, before -h, --help: keep
    //: the option's name and the column the description starts in.
    const QString zoom =
        Said::tr("  --zoom PERCENT draw the whole window larger for this run: 100 to 1000 in\n"
                 "                 steps of 25, as far as the screen has room\n");
    // Translations keep the options' names, and so the line to go before.
    const qsizetype help = usage.indexOf(QLatin1String("\n  -h, --help"));
    usage.insert(help < 0 ? usage.size() : help + 1, zoom);
    return usage;
}

QString versionText()
{
    return QStringLiteral("Tessarine %1\n").arg(QStringLiteral(TESSARINE_VERSION));
}

} // namespace tessarine
