#pragma once

#include <QByteArray>
#include <QString>

#include <stop_token>

#include "pictures/picture_reader.h"

namespace tessarine {

// A paste is fetched from the clipboard by the game itself, run again with
// this private option in a process of its own: fetching a picture from
// another program can take seconds and as much memory as the picture, and
// the window's thread and memory must not pay for it. The child writes what
// it found to its standard output, which is a file the game reads back with
// the picture reader's own bounds.
inline constexpr char kFetchClipboardOption[] = "--fetch-clipboard-picture";

// The child's side: run instead of the game when main() sees the option.
int fetchClipboardPicture(int argc, char* argv[]);

// What another program's clipboard held, as the game's child fetched it.
struct FetchedClipboard {
    enum class Kind { Picture, File, Nothing, Refused, Stopped };
    Kind kind = Kind::Nothing;
    QByteArray bytes; // a picture's bytes, at most kMostPastedBytes
    QByteArray path;  // a copied file, as the system spells it
    QString problem;  // why it was refused, a sentence about the picture
};

// A pasted picture is held whole in the game's memory to be read (and read
// again for Choose the Part): at most this large, the reader's own bound.
// The child that fetches it is ended as soon as it writes more.
inline constexpr qint64 kMostPastedBytes = kMostLoadingBytes;

// The game's side, off the window's thread: program is the game's own
// executable. A stop kills the child at once; nothing is left running.
FetchedClipboard fetchClipboard(const QString& program, std::stop_token stop);

} // namespace tessarine
