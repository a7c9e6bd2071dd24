#include "storage/kept_games.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include "storage/background_writer.h"
#include "storage/whole_file.h"

namespace tessarine {

namespace {

const QString kSuffix = QStringLiteral(".txt");

QString lockName(const QString& path)
{
    return path + QStringLiteral(".lock");
}

// Held for the window's life: stale only when the process that took it has
// ended, however long ago that was.
std::unique_ptr<QLockFile> takeLock(const QString& path, QLockFile::LockError& error)
{
    auto lock = std::make_unique<QLockFile>(lockName(path));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    error = lock->error();
    return nullptr;
}

// Beside it, with a suffix no kept game bears, for the player to look at.
void moveAside(const QString& path)
{
    QString aside = path + QStringLiteral(".unusable");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unusable-%1").arg(n);
    QFile::rename(path, aside);
}

} // namespace

KeptGames::KeptGames(QString folder, QString whyNoFolder)
    : folder_(std::move(folder)), whyNoFolder_(std::move(whyNoFolder)),
      writer_(std::make_unique<BackgroundWriter>())
{
    QObject::connect(writer_.get(), &BackgroundWriter::failed, writer_.get(),
                     [this](const QString& why) { tell(why); });
}

KeptGames::~KeptGames() = default;

QString KeptGames::defaultFolder()
{
    const QString data = dataFolder();
    return data.isEmpty() ? QString() : data + QStringLiteral("/unfinished-games");
}

KeptGames::Found KeptGames::takeOverLast()
{
    if (folder_.isEmpty())
        return {};
    const QDir folder(folder_);
    const QStringList names =
        folder.entryList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::Hidden, QDir::Time);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        QLockFile::LockError error = QLockFile::NoError;
        std::unique_ptr<QLockFile> lock = takeLock(path, error);
        if (!lock && error == QLockFile::LockFailedError)
            continue; // a window still playing it
        const SmallFile file = readSmallFile(path, qint64(kLargestGameText));
        const GameTextReading reading =
            file.state == SmallFile::State::Read
                ? readGameText(
                      std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())))
                : GameTextReading{GameTextFault::TooLarge, 0, {}};
        if (reading.fault != GameTextFault::None) {
            moveAside(path);
            return {Found::Kind::Unusable, {}};
        }
        // Without its lock the file stays where it is: this window keeps the
        // game in a file of its own, when the folder lets it.
        if (lock) {
            path_ = path;
            lock_ = std::move(lock);
        }
        return {Found::Kind::Game, reading.game};
    }
    return {};
}

void KeptGames::keep(const QByteArray& text)
{
    if (startFile().isEmpty())
        return;
    writer_->ask(QStringLiteral("game"),
                 [path = path_, text] { return writeWhole(path, text, Folder::Game); });
}

void KeptGames::keepNow(const QByteArray& text)
{
    if (startFile().isEmpty())
        return;
    const QString why = writer_->writeNow(QStringLiteral("game"),
                                          [&] { return writeWhole(path_, text, Folder::Game); });
    if (!why.isEmpty())
        tell(why);
}

bool KeptGames::waitUntilWritten(std::chrono::milliseconds bound)
{
    return writer_->waitUntilWritten(bound);
}

void KeptGames::forget()
{
    if (path_.isEmpty())
        return;
    writer_->writeNow(QStringLiteral("game"), [this] {
        QFile::remove(path_);
        return QString();
    });
    lock_.reset();
    path_.clear();
}

void KeptGames::whenCannotKeep(std::function<void(const QString&)> tell)
{
    tellCannotKeep_ = std::move(tell);
}

// This window's file, named when it first keeps a game: the time and the
// process make it one no other window takes.
QString KeptGames::startFile()
{
    if (folder_.isEmpty()) {
        tell(whyNoFolder_);
        return {};
    }
    if (!path_.isEmpty())
        return path_;
    if (const QString why = makeFolder(folder_); !why.isEmpty()) {
        tell(why);
        return {};
    }
    const QString path = QDir(folder_).filePath(
        QStringLiteral("game-%1-%2%3")
            .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")))
            .arg(QCoreApplication::applicationPid())
            .arg(kSuffix));
    QLockFile::LockError error = QLockFile::NoError;
    lock_ = takeLock(path, error);
    if (!lock_) {
        tell(lockProblem(lockName(path), path));
        return {};
    }
    path_ = path;
    return path_;
}

void KeptGames::tell(const QString& why)
{
    if (std::exchange(told_, true))
        return;
    if (tellCannotKeep_)
        tellCannotKeep_(why);
}

} // namespace tessarine
