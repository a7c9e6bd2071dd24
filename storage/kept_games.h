#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/game_record.h"

class QLockFile;

namespace tessarine {

class BackgroundWriter;

// The unfinished games that windows left, a file each in a folder of the
// game's own, so that the next start brings one back. Each window writes a
// file of its own, locked for as long as the window lives, so that two
// windows never write over each other's game; the next start takes over the
// file left last. Writes are whole, and made off the window's thread but
// for the last one.
class KeptGames {
public:
    // folder holds the kept games; an empty one keeps nothing, and
    // whyNoFolder says why once when a game would have been kept.
    KeptGames(QString folder, QString whyNoFolder);
    // Waits for every write asked.
    ~KeptGames();
    KeptGames(const KeptGames&) = delete;
    KeptGames& operator=(const KeptGames&) = delete;

    // dataFolder()'s folder of kept games, or empty.
    static QString defaultFolder();

    // The game that a window that has ended left last, from now on this
    // one's own to keep. One in a folder that takes no lock comes back all
    // the same, but cannot be kept: the first keep says why.
    struct Found {
        enum class Kind { Nothing, Game, Unusable };
        Kind kind = Kind::Nothing;
        std::optional<ReplayedGame> game; // for Game
    };
    Found takeOverLast();

    // Keeps the game's text in the background: a newer text takes the place
    // of one not yet written.
    void keep(const QByteArray& text);
    // Keeps it before returning: the window is going.
    void keepNow(const QByteArray& text);
    // The game is won: its file goes, and the next game starts one of its own.
    void forget();

    bool waitUntilWritten(std::chrono::milliseconds bound);
    // The file a write goes to; empty until the first keep.
    const QString& filePath() const { return path_; }

    // Told on the owner's thread, once, why a game could not be kept.
    void whenCannotKeep(std::function<void(const QString& why)> tell);

private:
    QString startFile();
    void tell(const QString& why);

    QString folder_;
    QString whyNoFolder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool told_ = false;
    std::function<void(const QString&)> tellCannotKeep_;
    std::unique_ptr<BackgroundWriter> writer_; // last: it ends first, its writes made
};

} // namespace tessarine
