/*
 * Runs one game at a time and reports each change by signal. A new board comes either from
 * dealFrom(), which seeds and shuffles, or from take(), which installs a replayed game; both end
 * in begin(), as a restart does. Moves, undo and redo all pass through makeMoves(), which updates
 * board and history before it signals anything. The phase changes only in setPhase(), which also
 * keeps the clock in step with it. replaced_ serves Undo and playedBefore_ serves keeping, and the
 * first move drops both.
 */
#include "ui/game_session.h"

#include <algorithm>

#include "engine/deal.h"
#include "ui/time_source.h"

namespace tessarine {

GameSession::GameSession(RandomSource& random, TimeSource& time,
                         std::function<std::uint64_t()> freshSeed, BestResults* bests,
                         QObject* parent)
    : QObject(parent), random_(random), freshSeed_(std::move(freshSeed)), bests_(bests),
      clock_(time.makeTicker(1000, TimeSource::Repeat::Every, this))
{
    // The parameter has been moved from, so the member is tested. The parameter also hides the
    // function of that name, hence the qualified name below.
    if (!freshSeed_)
        freshSeed_ = &tessarine::freshSeed;
    connect(clock_, &Ticker::ticked, this, &GameSession::tick);
}

void GameSession::setSize(int size)
{
    Q_ASSERT(size >= kSmallestSize && size <= kLargestSize);
    nextSize_ = size;
    sizeChosen_ = true;
}

void GameSession::newGame()
{
    // Must come before the deal, which overwrites the state and history that record() reads.
    replaceCurrentGame();
    dealFrom({nextSize_, freshSeed_()}, GameOrigin::Fresh);
}

void GameSession::playDeal(const DealNumber& number)
{
    replaceCurrentGame();
    nextSize_ = number.size;
    sizeChosen_ = true;
    dealFrom(number, GameOrigin::Numbered);
    emit gameReplaced();
}

void GameSession::dealFrom(const DealNumber& number, GameOrigin origin)
{
    GameState next;
    next.size = number.size;
    // Seeding right before the deal keeps earlier draws from the shared generator out of the
    // board, so the same number can give the same deal again.
    random_.seed(number.seed);
    deal(next, random_);
    state_ = next;
    dealt_ = next;
    number_ = number;
    origin_ = origin;
    done_.clear();
    undone_.clear();
    computerPlayed_ = false;
    begin(Phase::Running);
}

void GameSession::restart()
{
    if (!dealt_.dealt())
        return;
    // Undo can no longer reach the replaced game, but playedBefore_ stays: until a move is made,
    // that game is still the one kept.
    replaced_.reset();
    state_ = dealt_;
    origin_ = GameOrigin::Restarted;
    done_.clear();
    undone_.clear();
    computerPlayed_ = false;
    begin(Phase::Running);
}

void GameSession::open(const ReplayedGame& game)
{
    replaceCurrentGame();
    ReplayedGame opened = game;
    // Any origin but Fresh makes counts() false, so winning an opened game leaves the best results
    // alone. bringBack() keeps the recorded origin, and a fresh game can still count after it.
    opened.record.origin = GameOrigin::Opened;
    opened.record.sizeChosen = true;
    take(opened, Phase::Paused);
}

void GameSession::bringBack(const ReplayedGame& game)
{
    replaced_.reset();
    take(game, Phase::Paused);
}

namespace {

// A game with moves: one that a deal without any must never take the place
// of among the kept games.
bool played(const GameRecord& record)
{
    return record.tries > 0;
}

} // namespace

// The game now on the board can be taken back until the new one's first
// move.
void GameSession::replaceCurrentGame()
{
    if (isUnfinished()) {
        replaced_ = ReplacedGame{record(), phase_};
        // Leave game A after 12 moves for B, then B without a move for C: Undo brings back B,
        // while playedBefore_ still holds A for keeping.
        if (played(replaced_->record))
            playedBefore_ = replaced_->record;
    } else {
        replaced_.reset();
    }
}

GameRecord GameSession::gameToKeep() const
{
    return playedBefore_.value_or(record());
}

void GameSession::take(const ReplayedGame& game, Phase phase)
{
    const GameRecord& record = game.record;
    dealt_ = record.dealt;
    // restart() copies dealt_ whole, so its counts must be zero here or a restarted game would
    // begin with old ones.
    dealt_.tries = 0;
    dealt_.elapsed = 0;
    state_ = game.now;
    done_ = game.done;
    undone_ = game.undone;
    number_ = record.number;
    origin_ = record.origin;
    computerPlayed_ = record.computerPlayed;
    sizeChosen_ = record.sizeChosen;
    nextSize_ = state_.size;
    picture_ = record.picture;
    // A game with moves is itself the one to keep. This has to be settled before begin(), because
    // the keeper calls gameToKeep() while dealt() is being emitted.
    if (played(record))
        playedBefore_.reset();
    begin(phase);
    emit gameReplaced();
}

GameRecord GameSession::record() const
{
    GameRecord record;
    record.dealt = dealt_;
    record.number = number_;
    for (const Move& move : done_)
        record.done.push_back(move.direction);
    for (const Move& move : undone_)
        record.undone.push_back(move.direction);
    record.tries = state_.tries;
    record.elapsed = state_.elapsed;
    record.origin = origin_;
    record.computerPlayed = computerPlayed_;
    record.sizeChosen = sizeChosen_;
    record.picture = picture_;
    return record;
}

void GameSession::begin(Phase phase)
{
    // Without this, closing a panel opened over the last game would set the new one running.
    panelPaused_ = false;
    lastWin_ = {};
    emit dealt();
    emit triesChanged(state_.tries);
    emit clockChanged(state_.elapsed);
    // The new game's first second is a whole one, not what is left of the
    // last game's.
    clock_->stop();
    setPhase(phase);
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

bool GameSession::canUndo() const
{
    return replaced_.has_value() || (isRunning() && !done_.empty());
}

void GameSession::undo()
{
    if (replaced_) {
        const ReplacedGame replaced = std::move(*replaced_);
        // take() leaves replaced_ alone, so it is emptied here; otherwise the next Undo would
        // bring the same game back again.
        replaced_.reset();
        // A game this session played: its replay cannot fail.
        const Replay again = replay(replaced.record);
        Q_ASSERT(again.game);
        take(*again.game, replaced.phase);
        return;
    }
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
            // The original move is stored, not the reverse just applied, so that Redo can replay
            // its direction as it stands. After an undone Up, undone_ ends with Up.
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
    // An input that moves nothing emits no signal and leaves the replaced game within reach of
    // Undo.
    if (made.empty())
        return;
    replaced_.reset();
    playedBefore_.reset();
    // Once set, the flag lasts for the rest of the game, even if Solve's moves are undone. It is
    // set before moved(), whose listeners may record the game.
    computerPlayed_ = computerPlayed_ || mover == Mover::Computer;
    emit moved(made, mover);
    emit triesChanged(state_.tries);
    if (solved) {
        // The game ends with the winning move: reading the message costs no
        // time.
        setPhase(Phase::Won);
        // Filled in before won(), so its listeners can read lastWin(); those of phaseChanged()
        // still find the empty report from begin().
        recordWin();
        emit won();
    }
}

void GameSession::recordWin()
{
    lastWin_ = {state_.size, state_.tries, state_.elapsed, computerPlayed_, counts(), {}};
    if (lastWin_.counted && bests_)
        lastWin_.outcome = bests_->recordWin(state_.size, state_.elapsed, state_.tries);
}

void GameSession::pause()
{
    // An explicit pause takes over from the panel's, so closing the panel then leaves the game
    // paused.
    panelPaused_ = false;
    if (phase_ == Phase::Running)
        setPhase(Phase::Paused);
}

void GameSession::resume()
{
    panelPaused_ = false;
    if (phase_ == Phase::Paused)
        setPhase(Phase::Running);
}

void GameSession::togglePause()
{
    // An idle or won game also goes to resume(), which changes no phase unless the game is paused.
    if (phase_ == Phase::Running)
        pause();
    else
        resume();
}

void GameSession::openPanel()
{
    if (phase_ == Phase::Running) {
        setPhase(Phase::Paused);
        // Set only when the panel itself did the pausing, so closePanel() does not start a game
        // that was already paused, idle or won.
        panelPaused_ = true;
    }
}

void GameSession::closePanel()
{
    if (panelPaused_) {
        panelPaused_ = false;
        setPhase(Phase::Running);
    }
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
    // The clock is handled before the test for an unchanged phase because begin() stops it first:
    // a deal made while running asks for Running again, and returning early would leave the new
    // game without a clock.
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
