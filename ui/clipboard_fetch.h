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

// The game's side, off the window's thread: program is the game's own
// executable. A stop kills the child at once; nothing is left running.
// Returns the picture, or why not, in words for a paste; an empty clipboard
// gives noPicture.
struct PastedPicture {
    Picture picture;
    bool noPicture = false;
};
PastedPicture readClipboardPicture(const QString& program, const PictureRequest& request);

} // namespace tessarine
