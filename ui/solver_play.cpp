// Hint and Solve on the board's menu: the solver's answer, shown as the tile
// to move next or played out move by move.
#include "ui/frmpuzzle.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "render/board_geometry.h"
#include "ui/picture_box.h"
#include "ui/solver_runner.h"

namespace tessarine {

namespace {

constexpr int kHintMilliseconds = 1200;
// A pace the eye can follow: each tile's glide, then a breath.
constexpr int kSolveStepMilliseconds = 260;

const QString kHint = QStringLiteral("Hint");
const QString kSolve = QStringLiteral("Solve");

} // namespace

void frmpuzzle::createSolverActions()
{
    solver_ = new SolverRunner(this);
    hint_ = new QAction(kHint, this);
    hint_->setObjectName(QStringLiteral("hint"));
    solve_ = new QAction(kSolve, this);
    solve_->setObjectName(QStringLiteral("solve"));
    boardMenu_->insertActions(tileNumbers_, {hint_, solve_});
    boardMenu_->insertSeparator(tileNumbers_);
    connect(hint_, &QAction::triggered, this, [this] { askSolver(SolverUse::Hint); });
    connect(solve_, &QAction::triggered, this, [this] { askSolver(SolverUse::Solve); });
    connect(boardMenu_, &QMenu::aboutToShow, this, &frmpuzzle::offerSolverActions);

    // While the solver gets ready, the open menu says so and is told when.
    solverReadiness_ = new QTimer(this);
    solverReadiness_->setInterval(200);
    connect(solverReadiness_, &QTimer::timeout, this, &frmpuzzle::offerSolverActions);
    connect(boardMenu_, &QMenu::aboutToHide, solverReadiness_, &QTimer::stop);

    hintShown_ = new QTimer(this);
    hintShown_->setSingleShot(true);
    hintShown_->setInterval(kHintMilliseconds);
    connect(hintShown_, &QTimer::timeout, this, &frmpuzzle::endHint);

    solveStep_ = new QTimer(this);
    solveStep_->setInterval(kSolveStepMilliseconds);
    connect(solveStep_, &QTimer::timeout, this, &frmpuzzle::playSolutionStep);
}

// Hint and Solve are offered while a game runs, once the solver can answer
// without keeping the player waiting.
void frmpuzzle::offerSolverActions()
{
    const int n = state_.divisions;
    const bool running = Timer1->isActive();
    const bool ready = solver_->readyFor(n);
    if (running && !ready)
        solver_->prepareFor(n);
    const bool thinking = solver_->busy() || solveStep_->isActive();
    const QString waiting = !running   ? QString()
                            : !ready   ? QStringLiteral(" (getting ready\u2026)")
                            : thinking ? QStringLiteral(" (working\u2026)")
                                       : QString();
    hint_->setText(kHint + waiting);
    solve_->setText(kSolve + waiting);
    hint_->setEnabled(running && waiting.isEmpty());
    solve_->setEnabled(running && waiting.isEmpty());
    if (running && !ready) {
        if (!solverReadiness_->isActive())
            solverReadiness_->start();
    } else {
        solverReadiness_->stop();
    }
}

void frmpuzzle::askSolver(SolverUse use)
{
    if (!Timer1->isActive())
        return;
    stopSolving();
    solver_->solve(solverBoardOf(state_), [this, use](const Solution& solution) {
        if (!Timer1->isActive() || solution.outcome != SolveOutcome::Solved ||
            solution.moves.empty())
            return;
        if (use == SolverUse::Hint) {
            showHint(partnerOf({state_.blankX, state_.blankY}, solution.moves.front()));
        } else {
            solution_.assign(solution.moves.begin(), solution.moves.end());
            solveStep_->start();
            playSolutionStep();
        }
    });
}

void frmpuzzle::showHint(Cell tile)
{
    hintCell_ = cellRect(tile, state_.divisions, p->twipsSize());
    hintShown_->start();
    s->update();
}

void frmpuzzle::endHint()
{
    if (!hintCell_)
        return;
    hintCell_.reset();
    hintShown_->stop();
    s->update();
}

void frmpuzzle::playSolutionStep()
{
    if (solution_.empty() || !Timer1->isActive()) {
        stopSolving();
        return;
    }
    const Direction move = solution_.front();
    solution_.pop_front();
    playingSolution_ = true;
    slideTile(move);
    playingSolution_ = false;
    if (solution_.empty())
        solveStep_->stop();
}

// Whatever the solver was asked, or is playing, ends here.
void frmpuzzle::stopSolving()
{
    solver_->cancel();
    solveStep_->stop();
    solution_.clear();
    endHint();
}

} // namespace tessarine
