#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/deal_number.h"
#include "engine/game_record.h"
#include "engine/game_state.h"
#include "storage/best_results.h"

namespace tessarine {

class RandomSource;
class Ticker;
class TimeSource;

// Where a game stands. Only a running game takes moves and counts seconds.
enum class Phase { Idle, Running, Paused, Won };

// Who made a move: the player, or Solve on the player's behalf.
enum class Mover { Player, Computer };

// What a won game came to.
struct WinReport {
    int size = 0;
    std::int32_t tries = 0;
    std::int32_t seconds = 0;
    bool computerPlayed = false; // Solve finished it, or helped
    bool counted = false;        // among the best results: a fresh deal the player played
    WinOutcome outcome;          // what it did to the best results, when counted
};

// One game after another: the board, the phase, the clock, the counts, the
// history, how the game began and its picture. Every input reaches the board
// through here, read as a move and then made, and what changed is said
// through the signals. A game is a value (record()) that can be kept, saved
// and brought back exactly.
class GameSession : public QObject {
    Q_OBJECT

public:
    // freshSeed gives the seed of each new deal; bests, when given, takes
    // the wins that count.
    GameSession(RandomSource& random, TimeSource& time, std::function<std::uint64_t()> freshSeed,
                BestResults* bests, QObject* parent = nullptr);

    const GameState& state() const { return state_; }
    Phase phase() const { return phase_; }
    bool isRunning() const { return phase_ == Phase::Running; }
    bool isUnfinished() const { return phase_ == Phase::Running || phase_ == Phase::Paused; }

    // The size of the next deal; 4 until the player picks another.
    int nextSize() const { return nextSize_; }
    bool sizeChosen() const { return sizeChosen_; }
    void setSize(int size);

    // Deals a board of the next size from a fresh seed and runs it, whatever
    // the phase.
    void newGame();
    // Deals the board of this number and runs it.
    void playDeal(const DealNumber& number);
    // The same deal again from its start: no tries, the clock from 0, running.
    void restart();
    // A saved game, paused.
    void open(const ReplayedGame& game);
    // The game kept when the program last ended: the same game, paused.
    void bringBack(const ReplayedGame& game);

    std::optional<DealNumber> dealNumber() const { return number_; }
    GameRecord record() const;
    // The game worth keeping for the next start: the one on the board, or,
    // until a new deal's first move, the game it replaced when that one had
    // been played. A fresh deal never takes the place of a game with moves.
    GameRecord gameToKeep() const;

    // The picture the game is played with; a saved or kept game names it.
    const PictureNote& picture() const { return picture_; }
    void setPicture(const PictureNote& picture) { picture_ = picture; }

    // A move in this direction, made while the game runs. Says what the input
    // came to: a game that is not running takes none.
    MoveReading::Kind move(Direction direction, Mover mover = Mover::Player);
    // Moves made one after another as one input, until the game is won.
    void moveAll(const std::vector<Direction>& directions, Mover mover);

    // A click on the tile in this cell: the tiles from it to the blank slide,
    // each a move of its own, until the line is played or the game is won.
    // Returns the number of moves made.
    int moveLine(Cell cell);

    // Takes the last move back, or makes again the last one taken back: a
    // move like any other, counted, while the game runs. A new move clears
    // what could be made again; a new game or a restart clears both. Right
    // after a new deal, an opened game or a numbered one, and until its
    // first move, Undo brings back the game that was left instead.
    bool canUndo() const;
    bool canRedo() const { return isRunning() && !undone_.empty(); }
    void undo();
    void redo();

    // Whether Solve made a move in this game: its win is not the player's.
    bool computerPlayed() const { return computerPlayed_; }
    // A win of this game would count among the best results.
    bool counts() const { return origin_ == GameOrigin::Fresh && !computerPlayed_; }

    void pause();
    void resume();
    void togglePause();
    // A panel over the board (About) pauses a game it finds running, and
    // resumes that game when it closes; any other start, pause or resume in
    // between leaves the game as the player put it.
    void openPanel();
    void closePanel();

    // One second of play; the session's own clock calls it every second while
    // the game runs.
    void tick();

    const WinReport& lastWin() const { return lastWin_; }

signals:
    // A new board, with its counts: dealt, restarted, opened or brought back.
    void dealt();
    // Another game than the one played took the board (taken back, opened,
    // brought back): its picture and size may differ.
    void gameReplaced();
    // The moves of one input, made in this order.
    void moved(const std::vector<Move>& moves, Mover mover);
    void triesChanged(std::int32_t tries);
    void clockChanged(std::int32_t seconds);
    void phaseChanged(Phase phase);
    // The last move brought every tile home; the phase is already Won and
    // lastWin() says what the win came to.
    void won();

private:
    enum class Step { New, Undo, Redo };
    struct ReplacedGame {
        GameRecord record;
        Phase phase;
    };
    void makeMoves(const std::vector<Direction>& directions, Mover mover, Step step = Step::New);
    void dealFrom(const DealNumber& number, GameOrigin origin);
    void replaceCurrentGame();
    void take(const ReplayedGame& game, Phase phase);
    void begin(Phase phase);
    void setPhase(Phase phase);
    void recordWin();

    RandomSource& random_;
    std::function<std::uint64_t()> freshSeed_;
    BestResults* bests_;
    GameState state_;
    GameState dealt_;          // the board as it was dealt, for a restart
    std::vector<Move> done_;   // the moves that can be taken back, last last
    std::vector<Move> undone_; // the moves taken back, last last
    std::optional<DealNumber> number_;
    GameOrigin origin_ = GameOrigin::Fresh;
    PictureNote picture_;
    int nextSize_ = 4;
    bool sizeChosen_ = false;
    bool computerPlayed_ = false;
    bool panelPaused_ = false;
    std::optional<ReplacedGame> replaced_; // the game a new one replaced, until its first move
    std::optional<GameRecord>
        playedBefore_; // the last game with moves a new one replaced, likewise
    Phase phase_ = Phase::Idle;
    WinReport lastWin_;
    Ticker* clock_;
};

} // namespace tessarine
