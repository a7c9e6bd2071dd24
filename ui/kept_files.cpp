#include "ui/kept_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace tessarine {

namespace {

// The system's reason, where it gave one: a failed rename leaves Qt with
// none, and "(Unknown error)" would tell the player nothing.
QString systemReason(const QFileDevice& file)
{
    const QString reason = file.errorString();
    if (reason.isEmpty() || reason == QFile().errorString())
        return {};
    return QStringLiteral(" (%1)").arg(reason);
}

QString absoluteEnvironmentPath(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

// Why the folder could not be made: a file stands where one of the folders
// should be, or the folder above refuses a new one.
QString folderProblem(const QString& folder)
{
    QFileInfo step(folder);
    while (!step.exists() && !step.isRoot() && step.absolutePath() != step.absoluteFilePath())
        step.setFile(step.absolutePath());
    if (step.exists() && !step.isDir())
        return KeptFiles::tr("\"%1\" is a file where a folder should be")
            .arg(shownPath(step.absoluteFilePath()));
    return KeptFiles::tr("the folder \"%1\" cannot be made").arg(shownPath(folder));
}

// QSaveFile's temporaries are the file's name and six more letters or digits.
void removeStrayTemporaries(const QString& path)
{
    const QFileInfo target(path);
    const QRegularExpression stray(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(target.fileName())));
    QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList({target.fileName() + QStringLiteral(".*")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        if (stray.match(name).hasMatch())
            folder.remove(name);
    }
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
            KeptFiles::tr("\"%1\" cannot be read%2").arg(shownPath(path), systemReason(file)));
    QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable(
            KeptFiles::tr("\"%1\" cannot be read%2").arg(shownPath(path), systemReason(file)));
    if (bytes.size() > largest)
        return {SmallFile::State::TooLarge, {}, {}}; // it grew since it was measured
    return {SmallFile::State::Read, std::move(bytes), {}};
}

QString writeWhole(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return folderProblem(folder);
    removeStrayTemporaries(path);
    // No direct-write fallback: where no new file can be made beside the old
    // one, the old one stays as it is.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        if (file.commit())
            return {};
    }
    // Qt's reason here names the path once more.
    const QFileInfo existing(path);
    if (existing.isFile() && !existing.isWritable())
        return KeptFiles::tr("\"%1\" cannot be written, as it is read-only").arg(shownPath(path));
    return KeptFiles::tr("\"%1\" cannot be written%2").arg(shownPath(path), systemReason(file));
}

QString writeWholeLocked(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return folderProblem(folder);
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMilliseconds);
    if (!lock.tryLock(kLockWaitMilliseconds) && lock.error() == QLockFile::LockFailedError)
        return QCoreApplication::translate("BestResults",
                                           "\"%1\" is held by another window of the game")
            .arg(shownPath(path));
    return writeWhole(path, bytes);
}

} // namespace tessarine
