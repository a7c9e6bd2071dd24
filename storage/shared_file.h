#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include "storage/whole_file.h"

namespace tessarine {

// What a change makes of a shared file: the bytes to write, or why it
// cannot be changed, or that it stays as it is.
struct Rewritten {
    enum class Kind { Write, Keep, Refuse };
    Kind kind = Kind::Write;
    QByteArray bytes;
    QString problem; // for Refuse
};

// A file of the game's own that any window may change at any time: read and
// written whole under a lock beside it (its name and ".lock"), so that one
// window's change is never lost to another's. A window that holds the lock
// is waited for as long as it holds it; a lock left by a window that ended
// is taken over. It can wait long: call it off the window's thread. Returns
// why the file could not be changed, or nothing.
QString changeShared(const QString& path, qint64 largest,
                     const std::function<Rewritten(const SmallFile& now)>& change);

} // namespace tessarine
