// Hint and Solve on the board's menu, in the real window.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "render/board_geometry.h"
#include "window_fixture.h"

using namespace tessarine;
using namespace tessarine::testing;

namespace {

// The tiles, in cell order, of a solved board after these moves.
std::vector<int> afterMoves(int n, const std::vector<Direction>& moves)
{
    GameState state;
    state.divisions = static_cast<Integer>(n);
    for (int k = 1; k <= n * n; ++k)
        state.mat[k] = static_cast<Integer>(k);
    syncForms(state, PassMode::LayOut);
    for (const Direction move : moves)
        EXPECT_TRUE(slide(state, move));
    return {state.mat.begin() + 1, state.mat.begin() + 1 + n * n};
}

// Eighteen moves from home on a 3 x 3 board: a walk that never turns back.
const std::vector<Direction> kWalk = {
    Direction::Down, Direction::Right, Direction::Up,   Direction::Right, Direction::Down,
    Direction::Down, Direction::Left,  Direction::Left, Direction::Up,    Direction::Right,
    Direction::Up,   Direction::Left,  Direction::Down, Direction::Down,  Direction::Right,
    Direction::Up,   Direction::Right, Direction::Up};

class SolverPlay : public WindowTest {
protected:
    void pickSize(int n)
    {
        random_->deal(solvedTiles(n)); // the pick's own deal, replaced below
        auto* sizes = control<QComboBox>("NoX");
        sizes->setCurrentIndex(n - 3);
        emit sizes->activated(n - 3);
    }
    QMenu* openMenu()
    {
        auto* board = control<QWidget>("s");
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(10, 10),
                                     board->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(board, &rightClick);
        return window_->findChild<QMenu*>("boardMenu");
    }
    QAction* action(const char* name) { return window_->findChild<QAction*>(name); }
    // Opens the menu, waits until the solver is ready, and chooses.
    void choose(const char* name)
    {
        QMenu* menu = openMenu();
        ASSERT_TRUE(QTest::qWaitFor([&] { return action(name)->isEnabled(); }, 30000))
            << action(name)->text().toStdString();
        action(name)->trigger();
        menu->close();
    }
    QImage shown() const
    {
        return control<QWidget>("s")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage atRest() const
    {
        return control<PictureBox>("s")->surface().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(SolverPlay, HintAndSolveAreOfferedOnlyWhileTheGameRuns)
{
    openMenu()->close();
    EXPECT_FALSE(action("hint")->isEnabled()) << "before the first game";
    EXPECT_FALSE(action("solve")->isEnabled());
    start(oneMoveFromSolved(4));
    click("Command3"); // paused
    openMenu()->close();
    EXPECT_FALSE(action("hint")->isEnabled());
    click("Command3");
    QMenu* menu = openMenu();
    // At 4 x 4 the solver first builds its tables, and the menu says so.
    if (!action("hint")->isEnabled()) {
        EXPECT_TRUE(action("hint")->text().contains("getting ready"));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return action("hint")->isEnabled(); }, 30000));
    EXPECT_EQ(action("hint")->text(), "Hint");
    EXPECT_EQ(action("solve")->text(), "Solve");
    menu->close();
}

TEST_F(SolverPlay, HintOutlinesTheTileThatStartsAShortestWayForASecond)
{
    start(oneMoveFromSolved(4)); // the tile below the blank moving up wins
    const QRect tile = cellRect({4, 4}, 4, {4000, 4000});
    choose("hint");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() != atRest(); }, 30000));
    const QImage outlined = shown();
    int changedInTile = 0;
    int changedElsewhere = 0;
    for (int y = 0; y < outlined.height(); ++y)
        for (int x = 0; x < outlined.width(); ++x)
            if (outlined.pixel(x, y) != atRest().pixel(x, y))
                ++(tile.contains(x, y) ? changedInTile : changedElsewhere);
    EXPECT_GT(changedInTile, 100);
    EXPECT_EQ(changedElsewhere, 0);
    EXPECT_EQ(state().triesMade, 0) << "a hint moves nothing";
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == atRest(); }, 3000)) << "it fades";
}

TEST_F(SolverPlay, SolvePlaysAShortestWayHomeCountingEveryMove)
{
    pickSize(3);
    start(afterMoves(3, kWalk));
    choose("solve");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_->shown.empty(); }, 30000));
    EXPECT_TRUE(isSolved(state()));
    EXPECT_LE(state().triesMade, int(kWalk.size()));
    EXPECT_EQ(caption("Tries"), QString::number(state().triesMade));
    EXPECT_FALSE(clockRunning()) << "the win ends the game as any win does";
}

enum class Interruption { Key, Click, Pause, NewGame };

TEST_F(SolverPlay, SolveStopsOnAKeyAClickPauseOrANewGame)
{
    pickSize(3);
    for (const Interruption interruption :
         {Interruption::Key, Interruption::Click, Interruption::Pause, Interruption::NewGame}) {
        SCOPED_TRACE(static_cast<int>(interruption));
        start(afterMoves(3, kWalk));
        choose("solve");
        ASSERT_TRUE(QTest::qWaitFor([&] { return state().triesMade >= 1; }, 30000));
        switch (interruption) {
        case Interruption::Key:
            press(Qt::Key_Space);
            break;
        case Interruption::Click:
            QTest::mouseClick(control<QWidget>("Frame2"), Qt::LeftButton);
            break;
        case Interruption::Pause:
            click("Command3");
            break;
        case Interruption::NewGame:
            start(afterMoves(3, {Direction::Down}));
            break;
        }
        const std::vector<Integer> board(state().mat.begin(), state().mat.begin() + 10);
        const Long tries = state().triesMade;
        QTest::qWait(700);
        EXPECT_EQ(state().triesMade, tries);
        EXPECT_EQ(std::vector<Integer>(state().mat.begin(), state().mat.begin() + 10), board);
    }
}

} // namespace
