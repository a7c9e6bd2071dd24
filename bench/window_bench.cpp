// The hot paths as the player drives them, in the real window shown
// offscreen with its real services.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <memory>

#include "bench/real_window.h"
#include "engine/game_state.h"
#include "ui/control_table.h"
#include "ui/game_keeper.h"
#include "ui/game_session.h"
#include "ui/game_window.h"

namespace {

using namespace tessarine;
using bench::openActiveWindow;
using bench::startGameOfSize;

// Between two measured steps the event loop turns, as it does between two
// clicks or key presses of the player; the work it does is not measured.
void settleUntimed(benchmark::State& state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// A real window with a game of the benchmark's size dealt and settled; empty,
// with the benchmark marked as failed, when there is none.
std::unique_ptr<GameWindow> windowWithGame(benchmark::State& state)
{
    auto window = openActiveWindow();
    if (!window || !startGameOfSize(*window, static_cast<int>(state.range(0)))) {
        state.SkipWithError("no window with a game of this size");
        return nullptr;
    }
    QCoreApplication::processEvents();
    return window;
}

// Start: the deal, the layout pass onto the board and the controls set for
// play.
void BM_NewGameInWindow(benchmark::State& state)
{
    const auto window = windowWithGame(state);
    if (!window)
        return;
    auto* start =
        window->findChild<QPushButton*>(QLatin1String(controlRow(Control::Start).objectName));
    for (auto _ : state) {
        start->click();
        settleUntimed(state);
    }
}
BENCHMARK(BM_NewGameInWindow)->ArgName("N")->Arg(7);

// An arrow key the blank can follow: alternately one way and back along a
// row, turning early where the edge blocks the way.
Qt::Key nextArrow(const GameState& game, Qt::Key previous)
{
    // Left moves the blank a column right, Right a column left.
    const bool leftBlocked = game.blank.x == game.size;
    const bool rightBlocked = game.blank.x == 1;
    if (previous == Qt::Key_Left)
        return rightBlocked ? Qt::Key_Left : Qt::Key_Right;
    return leftBlocked ? Qt::Key_Right : Qt::Key_Left;
}

// From the press of an arrow key on the focused board to the board repainted.
// The pass draws into the board's persistent surface before the key's handler
// returns; with untilOnScreen the event loop's turn that puts the surface on
// the screen is counted too.
void moveByKey(benchmark::State& state, bool untilOnScreen)
{
    const auto window = windowWithGame(state);
    if (!window)
        return;
    QWidget* const board = window->findChild<QWidget*>(QStringLiteral("s"));
    if (!board || QApplication::focusWidget() != board) {
        state.SkipWithError("the board does not have the focus after Start");
        return;
    }

    const GameState& game = window->session().state();
    const std::int32_t triesBefore = game.tries;
    Qt::Key key = Qt::Key_Right;
    for (auto _ : state) {
        key = nextArrow(game, key);
        QTest::keyPress(board, key);
        if (untilOnScreen)
            QCoreApplication::processEvents();
        else
            settleUntimed(state);
    }
    // Every press must have moved a tile, or something cheaper was measured.
    if (game.tries - triesBefore != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("some key presses moved no tile");
}

void BM_MoveKeyToBoard(benchmark::State& state)
{
    moveByKey(state, false);
}
BENCHMARK(BM_MoveKeyToBoard)->ArgName("N")->Arg(7);

// The same press while the game is being written out: each press comes right
// after a pause and a resume, which keep the game on the keeper's thread.
void BM_MoveKeyWhileKeeping(benchmark::State& state)
{
    const auto window = windowWithGame(state);
    if (!window)
        return;
    QWidget* const board = window->findChild<QWidget*>(QStringLiteral("s"));
    GameSession& session = window->session();
    const GameState& game = session.state();
    Qt::Key key = Qt::Key_Right;
    for (auto _ : state) {
        state.PauseTiming();
        session.pause();
        session.resume();
        board->setFocus();
        state.ResumeTiming();
        key = nextArrow(game, key);
        QTest::keyPress(board, key);
    }
    if (!window->keeper().waitUntilWritten(std::chrono::seconds(30)))
        state.SkipWithError("the keeper never caught up");
}
BENCHMARK(BM_MoveKeyWhileKeeping)->ArgName("N")->Arg(7);

// What a keep costs the window's thread, with the pause and resume that
// ask for it: the game as text, handed over to the keeper.
void BM_KeepGame(benchmark::State& state)
{
    const auto window = windowWithGame(state);
    if (!window)
        return;
    GameSession& session = window->session();
    for (auto _ : state) {
        session.pause();
        session.resume();
    }
    if (!window->keeper().waitUntilWritten(std::chrono::seconds(30)))
        state.SkipWithError("the keeper never caught up");
}
BENCHMARK(BM_KeepGame)->ArgName("N")->Arg(7);

void BM_MoveKeyToScreen(benchmark::State& state)
{
    moveByKey(state, true);
}
BENCHMARK(BM_MoveKeyToScreen)->ArgName("N")->Arg(7);

} // namespace
