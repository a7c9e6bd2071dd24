#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/game_record.h"

class QLockFile;

namespace tessarine {

class GameSession;
enum class Phase;

// Keeps the window's unfinished game in a file of its own among the kept
// games, so that the next start brings it back: when it is dealt, paused,
// hidden or left, and while moves are made at most every 30 seconds of play.
// Each window has its own file, locked for as long as the window lives, so
// that two windows never write over each other's game; the next start takes
// over the one left last. A won game's file goes.
//
// Writes while the game runs happen off the window's thread, so that keeping
// never holds a move up; keepNow() writes before it returns.
class GameKeeper : public QObject {
    Q_OBJECT

public:
    // Seconds of play after which moves made are kept.
    static constexpr int kKeepEverySeconds = 30;

    // folder holds the kept games; empty keeps nothing, and says why once
    // when a game would have been kept.
    GameKeeper(GameSession& session, QString folder, QString whyNoFolder = {},
               QObject* parent = nullptr);
    // Waits for a write under way.
    ~GameKeeper() override;

    // dataFolder()'s folder of kept games, or empty.
    static QString defaultFolder();

    // The game that a window that has ended left last, now this keeper's own.
    struct Found {
        enum class Kind { Nothing, Game, Unusable };
        Kind kind = Kind::Nothing;
        GameRecord record;
    };
    Found takeOverLastGame();

    // Keeps the game as it stands now, before returning: the window is going.
    void keepNow();
    // Waits until every keep asked for is on the disk, at most `bound`.
    bool waitUntilWritten(std::chrono::milliseconds bound);
    // The file a write goes to; empty until the first keep.
    const QString& filePath() const { return path_; }

signals:
    // The first write that failed, and why: told once a run.
    void cannotKeep(const QString& why);

private:
    bool worthKeeping() const;
    void keepSoon();
    void keepIfDue();
    void forget();
    QString startFile();
    void writeLoop(std::stop_token stop);
    void tell(const QString& why);

    GameSession& session_;
    QString folder_;
    QString whyNoFolder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    std::int32_t keptAt_ = 0; // the game's seconds at the last keep
    bool unkept_ = false;     // moves made since
    bool told_ = false;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<QByteArray> pending_; // the latest text to write
    bool writing_ = false;
    std::jthread writer_;
};

} // namespace tessarine
