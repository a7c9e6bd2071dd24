#include "storage/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessarine {

namespace {

QString absoluteEnvironmentPath(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

// Qt's reason for a file it could not open or read; a failed rename leaves
// it none, and "(Unknown error)" would tell the player nothing.
QString qtReason(const QFileDevice& file)
{
    const QString reason = file.errorString();
    if (reason.isEmpty() || reason == QFile().errorString())
        return {};
    return QStringLiteral(" (%1)").arg(reason);
}

QString cannotWrite(const QString& path, int error)
{
    return KeptFiles::tr("\"%1\" cannot be written%2").arg(shownPath(path), systemReason(error));
}

// Six letters or digits, as a scratch file's name ends.
QString scratchLetters()
{
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString letters;
    for (int i = 0; i < 6; ++i)
        letters += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    return letters;
}

void clearScratchFiles(const QString& path)
{
    const QFileInfo target(path);
    const QString prefix = QFileInfo(scratchPrefix(path)).fileName();
    const QRegularExpression scratch(
        QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(prefix)));
    QDir folder = target.absoluteDir();
    for (const QString& name :
         folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (scratch.match(name).hasMatch())
            folder.remove(name);
    }
}

// Every byte, or the error that stopped it: a short write is tried again
// for the rest, and a write that takes nothing means the disk is full.
int writeAll(int fd, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        next += written;
        left -= written;
    }
    return 0;
}

int syncFolder(const QString& folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot sync a folder: the rename is all they offer.
    return synced == EINVAL ? 0 : synced;
}

} // namespace

QString dataFolder()
{
    QString base = absoluteEnvironmentPath("XDG_DATA_HOME");
    if (base.isEmpty()) {
        const QString home = absoluteEnvironmentPath("HOME");
        if (home.isEmpty() || home == QLatin1String("/"))
            return {};
        base = home + QStringLiteral("/.local/share");
    }
    return QStringLiteral("%1/%2/%3")
        .arg(base, QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString systemReason(int error)
{
    if (error == 0)
        return {};
    return QStringLiteral(" (%1)").arg(qt_error_string(error));
}

QString makeFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(clean).isDir())
        return {};
    // The first folder that is missing is made first, so that the system's
    // reason is for the step that failed.
    QStringList missing;
    QFileInfo step(clean);
    while (!step.exists() && !step.isRoot() && step.absolutePath() != step.absoluteFilePath()) {
        missing.prepend(step.absoluteFilePath());
        step.setFile(step.absolutePath());
    }
    if (step.exists() && !step.isDir())
        return KeptFiles::tr("\"%1\" is a file where a folder should be")
            .arg(shownPath(step.absoluteFilePath()));
    for (const QString& next : missing) {
        if (::mkdir(QFile::encodeName(next).constData(), 0777) != 0 && errno != EEXIST)
            return KeptFiles::tr("the folder \"%1\" cannot be made%2")
                .arg(shownPath(folder), systemReason(errno));
    }
    return QFileInfo(clean).isDir()
               ? QString()
               : KeptFiles::tr("the folder \"%1\" cannot be made%2").arg(shownPath(folder), {});
}

QString lockProblem(const QString& lock, const QString& path)
{
    const QString folder = QFileInfo(lock).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return KeptFiles::tr("the folder \"%1\" cannot be written%2")
            .arg(shownPath(folder), systemReason(errno));
    // Made as the lock would be, a byte written, and taken away again.
    const QByteArray probe = QFile::encodeName(scratchPrefix(lock) + scratchLetters());
    int error = 0;
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = errno;
    } else {
        error = writeAll(fd, "1");
        ::close(fd);
        ::unlink(probe.constData());
    }
    return cannotWrite(path, error);
}

SmallFile readSmallFile(const QString& path, qint64 largest)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {SmallFile::State::Absent, {}, {}};
    const auto unreadable = [&](const QString& why) {
        return SmallFile{SmallFile::State::Unreadable, {}, why};
    };
    if (info.isDir())
        return unreadable(KeptFiles::tr("\"%1\" is a folder, not a file").arg(shownPath(path)));
    if (!info.isFile())
        return unreadable(KeptFiles::tr("\"%1\" is not a plain file").arg(shownPath(path)));
    if (info.size() > largest)
        return {SmallFile::State::TooLarge, {}, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(
            KeptFiles::tr("\"%1\" cannot be read%2").arg(shownPath(path), qtReason(file)));
    QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable(
            KeptFiles::tr("\"%1\" cannot be read%2").arg(shownPath(path), qtReason(file)));
    if (bytes.size() > largest)
        return {SmallFile::State::TooLarge, {}, {}}; // it grew since it was measured
    return {SmallFile::State::Read, std::move(bytes), {}};
}

QString scratchPrefix(const QString& path)
{
    const QFileInfo target(path);
    return target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() +
                                         QStringLiteral(".new-"));
}

QString writeWhole(const QString& path, const QByteArray& bytes, Folder owner)
{
    // A link is followed, as the player's editor would follow it.
    const QFileInfo named(path);
    const QString target = named.isSymLink() ? named.symLinkTarget() : named.absoluteFilePath();
    const QString folder = QFileInfo(target).absolutePath();
    if (QString why = makeFolder(folder); !why.isEmpty())
        return why;

    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing = {};
    const bool replaces = ::stat(targetName.constData(), &existing) == 0;
    // A file the player made read-only stays as it is.
    if (replaces && S_ISREG(existing.st_mode) && ::access(targetName.constData(), W_OK) != 0)
        return KeptFiles::tr("\"%1\" cannot be written, as it is read-only").arg(shownPath(path));
    if (owner == Folder::Game)
        clearScratchFiles(target);

    QByteArray scratch;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        scratch = QFile::encodeName(scratchPrefix(target) + scratchLetters());
        // Made as any new file is, as the umask allows.
        fd = ::open(scratch.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return cannotWrite(path, errno);
    }
    if (fd < 0)
        return cannotWrite(path, EEXIST);

    int error = writeAll(fd, bytes);
    if (error == 0 && replaces && S_ISREG(existing.st_mode) &&
        ::fchmod(fd, existing.st_mode & 07777) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(scratch.constData(), targetName.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(scratch.constData());
        return cannotWrite(path, error);
    }
    // The rename itself, kept through a power cut. The new file is in place
    // whatever this says.
    syncFolder(folder);
    return {};
}

} // namespace tessarine
