#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace tessarine {

// The folder the game keeps its own files in (the best results, the kept
// games), by the XDG rules: under $XDG_DATA_HOME when that is an absolute
// path, else under $HOME/.local/share when $HOME is one. Empty when neither
// is: the game then keeps nothing rather than write at the root or beside
// the working folder.
QString dataFolder();

// A small file of the game's own, read whole: at most `largest` bytes, its
// kind known before it is opened, so that a pipe is never waited on.
struct SmallFile {
    enum class State { Read, Absent, TooLarge, Unreadable };
    State state = State::Absent;
    QByteArray bytes;
    QString problem; // for TooLarge and Unreadable, in words after "cannot be …: "
};
SmallFile readSmallFile(const QString& path, qint64 largest);

// Writes a file whole: a new file beside it, then renamed over it, so that a
// reader sees the old file or the new one and nothing between. Temporaries
// that an earlier write left when it was killed halfway go first. Returns
// why the file could not be written, or nothing.
QString writeWhole(const QString& path, const QByteArray& bytes);

// How long a window waits for another that holds a kept file's lock, and
// how old a lock is when the window that took it ended without letting go.
inline constexpr int kLockWaitMilliseconds = 3'000;
inline constexpr int kStaleLockMilliseconds = 10'000;

// The same under a lock file beside it, for a file that any window may
// write at any time; another window that holds the lock is waited for a
// moment, and a lock left by one that ended is taken over.
QString writeWholeLocked(const QString& path, const QByteArray& bytes);

// The words a path is shown in.
QString shownPath(const QString& path);

// Where the texts of this module are found for translation.
struct KeptFiles {
    Q_DECLARE_TR_FUNCTIONS(KeptFiles)
};

} // namespace tessarine
