#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace tessarine {

// The folder the game keeps its own files in (the best results, the kept
// games, the player's choices), by the XDG rules: under $XDG_DATA_HOME when
// that is an absolute path, else under $HOME/.local/share when $HOME is one.
// Empty when neither is: the game then keeps nothing rather than write at
// the root or beside the working folder.
QString dataFolder();

// The words a path is shown in.
QString shownPath(const QString& path);

// The system's reason for an error number, " (No space left on device)",
// ready to follow a sentence; empty for none.
QString systemReason(int error);

// Makes the folder and those above it; why it cannot, in words that fit
// after "cannot be kept: ", or nothing.
QString makeFolder(const QString& folder);

// Why a lock file (a small file of the game's own) could not be made at
// `lock`, as the system says it: the folder refuses it, or the disk is full.
// Says it of `path`, the file the lock guards.
QString lockProblem(const QString& lock, const QString& path);

// A small file of the game's own, read whole: at most `largest` bytes, its
// kind known before it is opened, so that a pipe is never waited on.
struct SmallFile {
    enum class State { Read, Absent, TooLarge, Unreadable };
    State state = State::Absent;
    QByteArray bytes;
    QString problem; // for TooLarge and Unreadable, in words after "cannot be …: "
};
SmallFile readSmallFile(const QString& path, qint64 largest);

// Whose folder a file is written in. Only in the game's own folder are the
// scratch files of writes that were killed halfway cleared away: anywhere
// else a file of that look may be the player's.
enum class Folder { Game, Player };

// Writes a file whole or not at all: a new file beside it, every byte of it
// checked as written, synced to the disk, then renamed over the old one and
// the folder synced, so that a reader, a full disk or a power cut leaves the
// old file or the new one and nothing between. A file that a link names is
// written where the link leads, and keeps its permissions. Returns why the
// file could not be written, or nothing: the old file is then as it was.
QString writeWhole(const QString& path, const QByteArray& bytes, Folder folder);

// The name of the scratch file a write of `path` starts, but for its six
// letters; only such a name is ever cleared.
QString scratchPrefix(const QString& path);

// Where the texts of this module are found for translation.
struct KeptFiles {
    Q_DECLARE_TR_FUNCTIONS(KeptFiles)
};

} // namespace tessarine
