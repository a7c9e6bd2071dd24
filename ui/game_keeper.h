#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>

#include "storage/kept_games.h"

namespace tessarine {

class GameSession;
enum class Phase;

// Keeps the window's unfinished game among the kept games, so that the next
// start brings it back: when it is dealt, paused, hidden or left, and while
// moves are made at most every 30 seconds of play. A fresh deal with no move
// yet never takes the place of the game it replaced: that one is kept until
// the new one's first move. A won game's file goes.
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

    static QString defaultFolder() { return KeptGames::defaultFolder(); }

    using Found = KeptGames::Found;
    Found takeOverLastGame() { return games_.takeOverLast(); }

    // Keeps the game as it stands now, before returning: the window is going.
    void keepNow();
    // Waits until every keep asked for is on the disk, at most `bound`.
    bool waitUntilWritten(std::chrono::milliseconds bound)
    {
        return games_.waitUntilWritten(bound);
    }
    // The file a write goes to; empty until the first keep.
    const QString& filePath() const { return games_.filePath(); }

signals:
    // The first write that failed, and why: told once a run.
    void cannotKeep(const QString& why);

private:
    bool worthKeeping() const;
    QByteArray keptText();
    void keepSoon();
    void keepIfDue();

    GameSession& session_;
    KeptGames games_;
    std::int32_t keptAt_ = 0; // the game's seconds at the last keep
    bool unkept_ = false;     // moves made since
};

} // namespace tessarine
