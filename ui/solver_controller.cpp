#include "ui/solver_controller.h"

#include <QCoreApplication>

#include <algorithm>

#include "engine/data_files.h"
#include "engine/solver_bridge.h"
#include "ui/game_session.h"
#include "ui/time_source.h"

namespace tessarine {

namespace {

// A pace the eye can follow: each tile's glide, then a breath; faster for a
// long way home, so that Solve never takes more than ten seconds, but never
// faster than a glide: then a step moves several tiles at once.
constexpr int kSolveStepMilliseconds = 260;
constexpr int kQuickestStepMilliseconds = 100;
constexpr int kLongestSolveMilliseconds = 10'000;
constexpr int kMostSteps = kLongestSolveMilliseconds / kQuickestStepMilliseconds;
constexpr int kReadinessMilliseconds = 200;

// The solver's tables as the build made them, beside the game. Only looked
// for, not read.
std::filesystem::path tableFileNearProgram()
{
    return solverTableFile(QCoreApplication::applicationDirPath().toStdU16String());
}

} // namespace

SolverController::SolverController(GameSession& session, TimeSource& time,
                                   Solver::TableSource tables, QObject* parent)
    : QObject(parent), session_(session),
      tableFile_(tables.file.empty() && !tables.build ? tableFileNearProgram() : tables.file),
      solver_(Solver::TableSource{tableFile_, std::move(tables.build)}),
      solveStep_(time.makeTicker(kSolveStepMilliseconds, TimeSource::Repeat::Every, this)),
      readiness_(time.makeTicker(kReadinessMilliseconds, TimeSource::Repeat::Every, this))
{
    connect(solveStep_, &Ticker::ticked, this, &SolverController::playNextMove);
    connect(readiness_, &Ticker::ticked, this, &SolverController::watchReadiness);
    // Anything that changes the board but Solve's own moves makes an answer
    // stale. A new game is also when help is first wanted.
    connect(&session_, &GameSession::dealt, this, [this] {
        stop();
        if (session_.state().size >= 4)
            getReady();
    });
    connect(&session_, &GameSession::moved, this, [this](const auto&, Mover mover) {
        if (mover == Mover::Player)
            stop();
    });
    connect(&session_, &GameSession::phaseChanged, this, [this](Phase phase) {
        if (phase != Phase::Running)
            stop();
    });
}

SolverController::~SolverController()
{
    stop();
}

SolverController::Offer SolverController::offer()
{
    if (!session_.isRunning())
        return Offer::None;
    if (session_.state().size >= 4 && !solver_.ready()) {
        // After a build that failed, an ask builds again and says why if it
        // fails once more: the menu never waits for good.
        if (!solver_.buildProblem().empty())
            return answer_.isBusy() ? Offer::Working : Offer::Ready;
        getReady();
        // Reading the tables' file takes milliseconds, which an ask may wait.
        if (solver_.building())
            return Offer::GettingReady;
    }
    if (answer_.isBusy() || solveStep_->isActive())
        return Offer::Working;
    return Offer::Ready;
}

void SolverController::getReady()
{
    solver_.prepare();
    if (!readiness_->isActive())
        readiness_->start();
}

void SolverController::watchReadiness()
{
    const bool building = solver_.building();
    if (building && !saidBuilding_) {
        const std::string why = solver_.tableFileProblem();
        if (!why.empty())
            qWarning("Tessarine: the solver's tables in %s are passed over, as %s; they are "
                     "built instead",
                     qPrintable(QString::fromStdU16String(tableFile_.u16string())), why.c_str());
    }
    const bool done = solver_.ready() || !solver_.buildProblem().empty();
    if (done)
        readiness_->stop();
    if (done || building != saidBuilding_) {
        saidBuilding_ = building && !done;
        emit offerChanged();
    }
}

void SolverController::hint()
{
    ask(Use::Hint);
}

void SolverController::solve()
{
    ask(Use::Solve);
}

void SolverController::ask(Use use)
{
    if (!session_.isRunning())
        return;
    stop();
    const SolverBoard board = solverBoardOf(session_.state());
    answer_.ask(
        [this, board](std::stop_token stop) { return solver_.solve(board, stop, Effort::Bounded); },
        [this, use](const Solution& solution) { take(use, solution); });
}

void SolverController::take(Use use, const Solution& solution)
{
    if (solution.outcome != SolveOutcome::Solved) {
        emit failed(QString::fromStdString(solution.problem));
        return;
    }
    if (solution.moves.empty())
        return;
    if (use == Use::Hint) {
        emit hintFound(partnerOf(session_.state().blank, directionOf(solution.moves.front())));
        return;
    }
    const std::size_t moves = solution.moves.size();
    const std::size_t perStep = (moves + kMostSteps - 1) / kMostSteps;
    for (std::size_t first = 0; first < moves; first += perStep) {
        std::vector<Direction>& step = steps_.emplace_back();
        for (std::size_t i = first; i < std::min(moves, first + perStep); ++i)
            step.push_back(directionOf(solution.moves[i]));
    }
    solveStep_->setInterval(std::clamp(kLongestSolveMilliseconds / int(steps_.size()),
                                       kQuickestStepMilliseconds, kSolveStepMilliseconds));
    solveStep_->start();
    playNextMove();
}

void SolverController::playNextMove()
{
    if (steps_.empty() || !session_.isRunning()) {
        stop();
        return;
    }
    const std::vector<Direction> step = std::move(steps_.front());
    steps_.pop_front();
    session_.moveAll(step, Mover::Computer);
    if (steps_.empty())
        solveStep_->stop();
}

void SolverController::stop()
{
    answer_.cancel();
    solveStep_->stop();
    steps_.clear();
}

} // namespace tessarine
