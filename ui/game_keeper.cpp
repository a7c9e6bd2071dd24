/*
 * Turns the session's signals into writes of the unfinished game. A deal or a pause asks for a
 * keep without waiting for the interval, moves and clock changes go through keepIfDue(), and a win
 * drops the kept file. keptAt_ and unkept_ carry the timing from one signal to the next.
 */
#include "ui/game_keeper.h"

#include "ui/game_session.h"

namespace tessarine {

GameKeeper::GameKeeper(GameSession& session, QString folder, QString whyNoFolder, QObject* parent)
    : QObject(parent), session_(session), games_(std::move(folder), std::move(whyNoFolder))
{
    games_.whenCannotKeep([this](const QString& why) { emit cannotKeep(why); });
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
            games_.forget();
    });
}

void GameKeeper::keepIfDue()
{
    // With the last keep at 40 seconds and a move at 55, nothing is written until the clock
    // reaches 70.
    if (unkept_ && session_.state().elapsed - keptAt_ >= kKeepEverySeconds)
        keepSoon();
}

// A board dealt and not won: asked as the deal is told, before the phase is.
bool GameKeeper::worthKeeping() const
{
    return session_.state().dealt() && !isSolved(session_.state());
}

QByteArray GameKeeper::keptText()
{
    // Building the text also restarts the interval, so call this only when the text then goes to
    // games_.
    keptAt_ = session_.state().elapsed;
    unkept_ = false;
    const std::string text = writeGameText(session_.gameToKeep());
    return QByteArray(text.data(), qsizetype(text.size()));
}

void GameKeeper::keepSoon()
{
    if (worthKeeping())
        games_.keep(keptText());
}

void GameKeeper::keepNow()
{
    if (worthKeeping())
        games_.keepNow(keptText());
}

} // namespace tessarine
