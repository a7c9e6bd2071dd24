#include "ui/game_session.h"

#include "engine/deal.h"
#include "ui/time_source.h"

namespace tessarine {

GameSession::GameSession(RandomSource& random, TimeSource& time, QObject* parent)
    : QObject(parent), random_(random),
      clock_(time.makeTicker(1000, TimeSource::Repeat::Every, this))
{
    connect(clock_, &Ticker::ticked, this, &GameSession::tick);
}

void GameSession::setSize(int size)
{
    Q_ASSERT(size >= kSmallestSize && size <= kLargestSize);
    state_.size = size;
}

void GameSession::newGame()
{
    deal(state_, random_);
    dealt_ = state_;
    begin();
}

void GameSession::restart()
{
    if (!dealt_.dealt())
        return;
    state_ = dealt_;
    begin();
}

void GameSession::begin()
{
    done_.clear();
    undone_.clear();
    computerPlayed_ = false;
    emit dealt();
    emit triesChanged(state_.tries);
    emit clockChanged(state_.elapsed);
    // The new game's first second is a whole one, not what is left of the
    // last game's.
    clock_->stop();
    setPhase(Phase::Running);
}

MoveReading::Kind GameSession::move(Direction direction, Mover mover)
{
    if (!isRunning())
        return MoveReading::Kind::NotAMove;
    const MoveReading reading = readMove(state_, direction);
    if (reading.isMove())
        makeMoves({direction}, mover);
    return reading.kind;
}

void GameSession::moveAll(const std::vector<Direction>& directions, Mover mover)
{
    if (isRunning() && !directions.empty())
        makeMoves(directions, mover);
}

void GameSession::undo()
{
    if (canUndo())
        makeMoves({reverseOf(done_.back().direction)}, Mover::Player, Step::Undo);
}

void GameSession::redo()
{
    if (canRedo())
        makeMoves({undone_.back().direction}, Mover::Player, Step::Redo);
}

int GameSession::moveLine(Cell cell)
{
    if (!isRunning())
        return 0;
    const std::optional<LineMove> line = readLine(state_, cell);
    if (!line)
        return 0;
    makeMoves(std::vector<Direction>(std::size_t(line->count), line->direction), Mover::Player);
    return line->count;
}

// Each move is read, made and checked on its own; a win ends the input
// there. The moves are told together, then the count, then the win.
void GameSession::makeMoves(const std::vector<Direction>& directions, Mover mover, Step step)
{
    std::vector<Move> made;
    bool solved = false;
    for (auto direction = directions.begin(); direction != directions.end() && !solved;
         ++direction) {
        const MoveReading reading = readMove(state_, *direction);
        if (!reading.isMove())
            break;
        applyMove(state_, reading.move);
        made.push_back(reading.move);
        switch (step) {
        case Step::New:
            done_.push_back(reading.move);
            undone_.clear();
            break;
        case Step::Undo:
            undone_.push_back(done_.back());
            done_.pop_back();
            break;
        case Step::Redo:
            done_.push_back(undone_.back());
            undone_.pop_back();
            break;
        }
        solved = isSolved(state_);
    }
    if (made.empty())
        return;
    computerPlayed_ = computerPlayed_ || mover == Mover::Computer;
    emit moved(made, mover);
    emit triesChanged(state_.tries);
    if (solved) {
        // The game ends with the winning move: reading the message costs no
        // time.
        setPhase(Phase::Won);
        emit won();
    }
}

void GameSession::pause()
{
    if (phase_ == Phase::Running)
        setPhase(Phase::Paused);
}

void GameSession::resume()
{
    if (phase_ == Phase::Paused)
        setPhase(Phase::Running);
}

void GameSession::togglePause()
{
    if (phase_ == Phase::Running)
        pause();
    else
        resume();
}

void GameSession::tick()
{
    if (!isRunning())
        return;
    state_.elapsed = incremented(state_.elapsed);
    emit clockChanged(state_.elapsed);
}

void GameSession::setPhase(Phase phase)
{
    if (phase == Phase::Running) {
        if (!clock_->isActive())
            clock_->start();
    } else {
        clock_->stop();
    }
    if (phase == phase_)
        return;
    phase_ = phase;
    emit phaseChanged(phase_);
}

} // namespace tessarine
