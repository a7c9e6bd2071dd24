#include "storage/shared_file.h"

#include <QFileInfo>
#include <QLockFile>

namespace tessarine {

QString changeShared(const QString& path, qint64 largest,
                     const std::function<Rewritten(const SmallFile& now)>& change)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QString why = makeFolder(folder); !why.isEmpty())
        return why;
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    // Stale only when the window that took it has ended: a slow disk makes
    // a live window hold it long.
    lock.setStaleLockTime(0);
    if (!lock.lock())
        return lockProblem(lockPath, path);
    const Rewritten next = change(readSmallFile(path, largest));
    switch (next.kind) {
    case Rewritten::Kind::Keep:
        return {};
    case Rewritten::Kind::Refuse:
        return next.problem;
    case Rewritten::Kind::Write:
        break;
    }
    return writeWhole(path, next.bytes, Folder::Game);
}

} // namespace tessarine
