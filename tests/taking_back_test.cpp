// Undo, Redo and Restart, from the board's menu and the keyboard.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "render/board_geometry.h"
#include "tests/support/window_fixture.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// Drives the window through keys, clicks and menu actions, then reads the session and the
// captions. The clock moves only through wait(), so the times and slides checked here do not
// depend on the machine's speed.
class TakingBack : public WindowTest {
protected:
    QAction* action(const char* name) const { return window_->findChild<QAction*>(name); }
    void clickCell(Cell cell)
    {
        // The cell's place depends on the size of the board in play, so a game must have been
        // started.
        QTest::mouseClick(board(), Qt::LeftButton, {},
                          cellRect(cell, state().size, {4000, 4000}).center());
    }
    // Three moves from solved, blank at column 2, row 3 of 4 x 4.
    std::vector<int> threeAway() const
    {
        // Directions are the tile's, so the blank goes the other way: from column 4, row 4 to (3,
        // 4), (3, 3) and (2, 3).
        return tilesOf(afterMoves(4, {Direction::Right, Direction::Down, Direction::Right}));
    }
};

TEST_F(TakingBack, UndoSlidesTheTileBackAsAMoveAndRedoMakesItAgain)
{
    // Key_Up takes back the second of these two moves, which leaves the board one move short of
    // solved, so no win ends the game midway.
    start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down})));
    const std::vector<int> dealt = tilesOf(state());
    const QImage dealtBoard = boardImage();
    wait(1500);
    press(Qt::Key_Up);
    const std::vector<int> moved = tilesOf(state());
    ASSERT_NE(moved, dealt);

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tilesOf(state()), dealt);
    EXPECT_EQ(state().tries, 2) << "taking a move back is a try like any other";
    EXPECT_EQ(caption("Tries"), "2");
    EXPECT_TRUE(board()->isGliding()) << "the tile slides back";
    // Lets the slide end before the pictures are compared. The clock then stands at 1600 ms, which
    // still reads as one second.
    wait(100);
    EXPECT_EQ(boardImage(), dealtBoard);
    EXPECT_EQ(caption("Timet"), "0:1 Minutes") << "the clock runs on";

    for (const QKeySequence& redo :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        SCOPED_TRACE(redo.toString().toStdString());
        // Sent as a whole sequence, since press() takes a key and its modifiers apart.
        QTest::keySequence(QApplication::focusWidget(), redo);
        EXPECT_EQ(tilesOf(state()), moved);
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(tilesOf(state()), dealt);
    }
    // The move and its undo made 2, and two rounds of redo and undo add 4.
    EXPECT_EQ(state().tries, 6);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tilesOf(state()), dealt) << "nothing before the deal can be taken back";
    // An Undo with nothing to take back is not counted as a try.
    EXPECT_EQ(state().tries, 6);
}

TEST_F(TakingBack, TheMenuShowsUndoAndRedoWithTheirKeysWhenThereIsSomethingToDo)
{
    start(threeAway());
    EXPECT_FALSE(action("undo")->isEnabled());
    EXPECT_FALSE(action("redo")->isEnabled());
    EXPECT_EQ(action("undo")->text(), "&Undo");
    EXPECT_EQ(action("undo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The list is compared in order, and the first entry is the one that shortcut() gives.
    EXPECT_EQ(action("redo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    click("CmdDown");
    // Read without opening the menu: the actions have to follow the moves by themselves.
    EXPECT_TRUE(action("undo")->isEnabled());
    action("undo")->trigger();
    EXPECT_TRUE(action("redo")->isEnabled());
    action("redo")->trigger();
    // The move, its undo and its redo count one each.
    EXPECT_EQ(state().tries, 3);

    click("Command3"); // paused: they act only while the clock runs
    EXPECT_FALSE(action("undo")->isEnabled());
    // The key is tried as well as the action's state, so a shortcut that got past the pause would
    // show in the tries.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state().tries, 3);
}

TEST_F(TakingBack, ANewMoveClearsRedoAndANewGameOrRestartClearsBoth)
{
    start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down})));
    press(Qt::Key_Up);
    press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(session().canRedo());
    // From a blank at (3, 3), Left is a different move from the Up just taken back, so it cannot
    // pass for a redo.
    press(Qt::Key_Left);
    EXPECT_FALSE(session().canRedo()) << "a new move clears what could be made again";
    EXPECT_TRUE(session().canUndo());

    // The move to the left is still there to be undone, so Restart has something to clear.
    action("restart")->trigger();
    EXPECT_FALSE(session().canUndo());
    EXPECT_FALSE(session().canRedo());

    press(Qt::Key_Up);
    start(threeAway());
    EXPECT_FALSE(session().canRedo());
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state().tries, 1) << "Undo takes the new deal back, not a move of the old game";
}

TEST_F(TakingBack, EachTileOfALineIsOneStep)
{
    start(tilesOf(afterMoves(4, {Direction::Down, Direction::Down, Direction::Down})));
    const std::vector<int> dealt = tilesOf(state());
    // Three moves down leave the blank at (4, 1). A click at the far end of that row slides its
    // three tiles right and brings the blank to (1, 1).
    clickCell({1, 1}); // three tiles slide
    ASSERT_EQ(state().tries, 3);
    const Cell afterLine = state().blank;
    press(Qt::Key_Z, Qt::ControlModifier);
    // One Undo moves one tile: the blank goes from (1, 1) to (2, 1), and two more bring it back to
    // (4, 1).
    EXPECT_EQ(state().blank, (Cell{afterLine.x + 1, afterLine.y}));
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tilesOf(state()), dealt);
}

TEST_F(TakingBack, AnUndoThatSolvesTheBoardWins)
{
    start(solvedTiles(4)); // a deal may come solved, and is not announced
    // Leaves the solved position by one move, so that the Undo below is what brings it back.
    press(Qt::Key_Down);
    ASSERT_TRUE(messages_->shown.empty());
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state().tries, 2);
    // The scripted box notes the text and returns at once, so the win is complete by the time the
    // key press is over.
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(phase(), Phase::Won);
    EXPECT_FALSE(session().canUndo()) << "nothing is taken back after a win";
}

TEST_F(TakingBack, RestartDealsTheSameBoardAgainFromItsStart)
{
    const std::vector<int> tiles = threeAway();
    start(tiles);
    const QImage dealtBoard = boardImage();
    // Gives the clock and the tries something to lose, so that the zeros after Restart mean
    // something.
    wait(3000);
    press(Qt::Key_Down);
    click("Command3"); // even while paused
    ASSERT_EQ(phase(), Phase::Paused);

    action("restart")->trigger();

    EXPECT_EQ(tilesOf(state()), tiles);
    EXPECT_EQ(state().tries, 0);
    EXPECT_EQ(caption("Tries"), "0");
    EXPECT_EQ(caption("Timet"), "0:0 Minutes");
    EXPECT_EQ(phase(), Phase::Running);
    // Compared without a wait(): the dealt board has to stand there at once, with no tile still
    // sliding.
    EXPECT_EQ(boardImage(), dealtBoard);
    EXPECT_EQ(random_->remaining(), 0u) << "nothing is dealt anew";
    // Shows that the clock runs again and from zero: had the first three seconds been kept, it
    // would read 0:4.
    wait(1000);
    EXPECT_EQ(caption("Timet"), "0:1 Minutes");
}

} // namespace
