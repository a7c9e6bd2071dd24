#include "ui/game_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMetaObject>

#include "ui/game_session.h"
#include "ui/kept_files.h"

namespace tessarine {

namespace {

const QString kSuffix = QStringLiteral(".txt");

QString lockName(const QString& path)
{
    return path + QStringLiteral(".lock");
}

// Held for the window's life: stale only when the process that took it has
// ended, however long ago that was.
std::unique_ptr<QLockFile> takeLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(lockName(path));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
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

GameKeeper::GameKeeper(GameSession& session, QString folder, QString whyNoFolder, QObject* parent)
    : QObject(parent), session_(session), folder_(std::move(folder)),
      whyNoFolder_(std::move(whyNoFolder)),
      writer_([this](std::stop_token stop) { writeLoop(stop); })
{
    connect(&session_, &GameSession::dealt, this, [this] {
        keptAt_ = session_.state().elapsed;
        unkept_ = false;
        keepSoon();
    });
    connect(&session_, &GameSession::moved, this, [this] {
        unkept_ = true;
        keepIfDue();
    });
    connect(&session_, &GameSession::clockChanged, this, &GameKeeper::keepIfDue);
    connect(&session_, &GameSession::phaseChanged, this, [this](Phase phase) {
        if (phase == Phase::Paused)
            keepSoon();
        else if (phase == Phase::Won)
            forget();
    });
}

GameKeeper::~GameKeeper()
{
    writer_.request_stop();
    changed_.notify_all();
    writer_.join();
}

QString GameKeeper::defaultFolder()
{
    const QString data = dataFolder();
    return data.isEmpty() ? QString() : data + QStringLiteral("/unfinished-games");
}

GameKeeper::Found GameKeeper::takeOverLastGame()
{
    if (folder_.isEmpty())
        return {};
    const QDir folder(folder_);
    const QStringList names =
        folder.entryList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::Hidden, QDir::Time);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        std::unique_ptr<QLockFile> lock = takeLock(path);
        if (!lock)
            continue; // a window still playing it
        const SmallFile file = readSmallFile(path, qint64(kLargestGameText));
        const GameTextReading reading =
            file.state == SmallFile::State::Read
                ? readGameText(
                      std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())))
                : GameTextReading{GameTextFault::TooLarge, 0, {}, {}};
        if (reading.fault != GameTextFault::None) {
            moveAside(path);
            return {Found::Kind::Unusable, {}};
        }
        path_ = path;
        lock_ = std::move(lock);
        return {Found::Kind::Game, reading.record};
    }
    return {};
}

void GameKeeper::keepIfDue()
{
    if (unkept_ && session_.state().elapsed - keptAt_ >= kKeepEverySeconds)
        keepSoon();
}

// A board dealt and not won: asked as the deal is told, before the phase is.
bool GameKeeper::worthKeeping() const
{
    return session_.state().dealt() && !isSolved(session_.state());
}

void GameKeeper::keepSoon()
{
    if (!worthKeeping())
        return;
    keptAt_ = session_.state().elapsed;
    unkept_ = false;
    if (startFile().isEmpty())
        return;
    const std::string text = writeGameText(session_.record());
    {
        const std::scoped_lock hold(mutex_);
        pending_ = QByteArray(text.data(), qsizetype(text.size()));
    }
    changed_.notify_all();
}

void GameKeeper::keepNow()
{
    if (!worthKeeping() || startFile().isEmpty())
        return;
    keptAt_ = session_.state().elapsed;
    unkept_ = false;
    const std::string text = writeGameText(session_.record());
    std::unique_lock hold(mutex_);
    pending_.reset();
    changed_.wait(hold, [this] { return !writing_; });
    const QString why = writeWhole(path_, QByteArray(text.data(), qsizetype(text.size())));
    hold.unlock();
    if (!why.isEmpty())
        tell(why);
}

bool GameKeeper::waitUntilWritten(std::chrono::milliseconds bound)
{
    std::unique_lock hold(mutex_);
    return changed_.wait_for(hold, bound, [this] { return !pending_ && !writing_; });
}

// A won game is kept no more; the next game starts a file of its own.
void GameKeeper::forget()
{
    std::unique_lock hold(mutex_);
    pending_.reset();
    changed_.wait(hold, [this] { return !writing_; });
    if (!path_.isEmpty())
        QFile::remove(path_);
    lock_.reset();
    path_.clear();
}

// This window's file, named when it first keeps a game: the time and the
// process make it one no other window takes.
QString GameKeeper::startFile()
{
    if (folder_.isEmpty()) {
        tell(whyNoFolder_);
        return {};
    }
    if (!path_.isEmpty())
        return path_;
    if (!QDir().mkpath(folder_)) {
        tell(KeptFiles::tr("the folder \"%1\" cannot be made").arg(shownPath(folder_)));
        return {};
    }
    const QString path = QDir(folder_).filePath(
        QStringLiteral("game-%1-%2%3")
            .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")))
            .arg(QCoreApplication::applicationPid())
            .arg(kSuffix));
    lock_ = takeLock(path);
    if (!lock_) {
        //: %1 is the path of a file beside the kept game, which marks it as
        //: this window's.
        tell(KeptFiles::tr("\"%1\" cannot be written").arg(shownPath(lockName(path))));
        return {};
    }
    path_ = path;
    return path_;
}

void GameKeeper::writeLoop(std::stop_token stop)
{
    std::unique_lock hold(mutex_);
    while (true) {
        changed_.wait(hold, stop, [this] { return pending_.has_value(); });
        if (stop.stop_requested())
            return;
        const QByteArray text = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        const QString path = path_;
        hold.unlock();
        const QString why = writeWhole(path, text);
        hold.lock();
        writing_ = false;
        changed_.notify_all();
        if (!why.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, why] { tell(why); }, Qt::QueuedConnection);
    }
}

void GameKeeper::tell(const QString& why)
{
    if (told_)
        return;
    told_ = true;
    emit cannotKeep(why);
}

} // namespace tessarine
