#pragma once

#include <QObject>

#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/game_state.h"

namespace tessarine {

class RandomSource;
class Ticker;
class TimeSource;

// Where a game stands. Only a running game takes moves and counts seconds.
enum class Phase { Idle, Running, Paused, Won };

// Who made a move: the player, or Solve on the player's behalf.
enum class Mover { Player, Computer };

// One game after another: the board, the phase, the clock and the counts.
// Every input reaches the board through here, read as a move and then made,
// and what changed is said through the signals.
class GameSession : public QObject {
    Q_OBJECT

public:
    GameSession(RandomSource& random, TimeSource& time, QObject* parent = nullptr);

    const GameState& state() const { return state_; }
    Phase phase() const { return phase_; }
    bool isRunning() const { return phase_ == Phase::Running; }

    // The size of the next deal; 4 until another is chosen.
    void setSize(int size);

    // Deals a board of the chosen size and runs it, whatever the phase.
    void newGame();
    // The same deal again from its start: no tries, the clock from 0, running.
    void restart();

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
    // what could be made again; a new game or a restart clears both.
    bool canUndo() const { return isRunning() && !done_.empty(); }
    bool canRedo() const { return isRunning() && !undone_.empty(); }
    void undo();
    void redo();

    // Whether Solve made a move in this game: its win is not the player's.
    bool computerPlayed() const { return computerPlayed_; }

    void pause();
    void resume();
    void togglePause();

    // One second of play; the session's own clock calls it every second while
    // the game runs.
    void tick();

signals:
    // A new board, with both counts at 0.
    void dealt();
    // The moves of one input, made in this order.
    void moved(const std::vector<Move>& moves, Mover mover);
    void triesChanged(std::int32_t tries);
    void clockChanged(std::int32_t seconds);
    void phaseChanged(Phase phase);
    // The last move brought every tile home; the phase is already Won.
    void won();

private:
    enum class Step { New, Undo, Redo };
    void makeMoves(const std::vector<Direction>& directions, Mover mover, Step step = Step::New);
    void begin();
    void setPhase(Phase phase);

    RandomSource& random_;
    GameState state_;
    GameState dealt_;          // the board as it was dealt, for a restart
    std::vector<Move> done_;   // the moves that can be taken back, last last
    std::vector<Move> undone_; // the moves taken back, last last
    bool computerPlayed_ = false;
    Phase phase_ = Phase::Idle;
    Ticker* clock_;
};

} // namespace tessarine
