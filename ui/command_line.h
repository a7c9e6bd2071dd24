#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "engine/deal_number.h"

namespace tessarine {

// What the command line asks for:
//   tessarine [--help | --version] [--natural] [--deal NUMBER] [--zoom PERCENT]
//             [--] [picture]
struct CommandLine {
    enum class Action { Play, Help, Version, Mistake };
    Action action = Action::Play;
    // The picture to load at start, as the system spells its path (which
    // need not be valid UTF-8); empty when none is named.
    QByteArray picture;
    // Pictures at their natural size rather than fitted whole.
    bool natural = false;
    // The deal to start with, dealt and running as Start would deal it.
    std::optional<DealNumber> deal;
    // The window's zoom for this run, in percent; not remembered.
    std::optional<int> zoom;
    QString mistake; // what is wrong with the command line
};

// Reads the arguments after the program's name, as the system handed them
// over. Needs no application object, so that --help and --version answer
// where no window could open.
CommandLine readCommandLine(const std::vector<QByteArray>& arguments);

QString usageText();
QString versionText();

} // namespace tessarine
