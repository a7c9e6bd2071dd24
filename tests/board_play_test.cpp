// Play on the board itself: the mouse, tiles gliding home, the finished
// picture, tile numbers, and pictures opened from outside the dialog.
#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "render/board_geometry.h"
#include "tests/support/window_fixture.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/picture_box.h"
#include "ui/picture_source.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// The tests place their clicks and sampled pixels by this size, so it must match the size the
// board lays its tiles out in. Otherwise the points fall in other cells than the ones named.
constexpr QSize kBoxTwips{4000, 4000};

// The tiles, in cell order, of a solved board after these moves.
std::vector<int> solvedAfter(int n, std::initializer_list<Direction> moves)
{
    return tilesOf(afterMoves(n, moves));
}

class BoardPlay : public WindowTest {
protected:
    // Takes the size from the game in play at the moment of the call, so a point worked out for
    // one board size does not hold for another.
    QPoint centreOf(Cell cell) const { return cellRect(cell, state().size, kBoxTwips).center(); }
    void clickCell(Cell cell) { QTest::mouseClick(board(), Qt::LeftButton, {}, centreOf(cell)); }
    // Sends a press, a move to the halfway point and a release, so the board sees the drag under
    // way before the button comes up. With a zero offset all three fall on one point, which is how
    // the table of drags below makes a plain click.
    void drag(Cell cell, QPoint by)
    {
        const QPoint from = centreOf(cell);
        QTest::mousePress(board(), Qt::LeftButton, {}, from);
        QTest::mouseMove(board(), from + by / 2);
        QTest::mouseRelease(board(), Qt::LeftButton, {}, from + by);
    }
    std::vector<int> tiles() const { return tilesOf(state()); }
    bool gliding() const { return board()->isGliding(); }
};

TEST_F(BoardPlay, AClickOnTheThirdTileOfTheBlanksRowMakesThreeMovesNearestFirst)
{
    // Blank at column 4, row 1 of a 4 x 4 board.
    start(solvedAfter(4, {Direction::Down, Direction::Down, Direction::Down}));
    ASSERT_EQ(state().blank, (Cell{4, 1}));
    // Tiles are listed down the columns, so row 1 sits at indices 0, 4, 8 and 12. It reads 1, 5,
    // 9, 16 before the click, 16 being the blank, and 16, 1, 5, 9 after it. The braced list is
    // built in full from the old values before it is assigned, so no entry reads one already
    // overwritten.
    std::vector<int> expected = tiles();
    // Cells 1, 5, 9, 13 are row 1; their tiles each slide one cell right.
    expected = {expected[12], expected[1],  expected[2],  expected[3], expected[0],  expected[5],
                expected[6],  expected[7],  expected[4],  expected[9], expected[10], expected[11],
                expected[8],  expected[13], expected[14], expected[15]};

    clickCell({1, 1});

    EXPECT_EQ(tiles(), expected);
    EXPECT_EQ(state().blank, (Cell{1, 1}));
    EXPECT_EQ(state().tries, 3);
    EXPECT_EQ(caption("Tries"), "3");
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(caption("Lastkey").trimmed(), "") << "the mouse names no key";
    EXPECT_EQ(focusName(), "s");
}

TEST_F(BoardPlay, ALineWhoseLastMoveWinsIsCountedThenAnnouncedOnce)
{
    // Two moves Right take the blank from column 4 to column 2 of the bottom row. The click on
    // column 4 then slides two tiles left, and only the second slide completes the picture.
    start(solvedAfter(4, {Direction::Right, Direction::Right}));
    // Starts at a value no count can have, so a message that never opened cannot pass for a count.
    int triesAtWin = -1;
    messages_->whileOpen = [&] { triesAtWin = state().tries; };
    clickCell({4, 4});
    EXPECT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(triesAtWin, 2);
    EXPECT_TRUE(isSolved(state()));
    EXPECT_EQ(phase(), Phase::Won);
}

TEST_F(BoardPlay, ADragTowardTheBlankIsAClickAndAnyOtherDoesNothing)
{
    struct Row {
        const char* name;
        Cell cell;
        // Offset in pixels from the cell's centre. The longer axis decides the direction: {-30, 2}
        // still counts as left, while {30, -5} counts as sideways although it also leans 5 pixels
        // toward the blank.
        QPoint by;
        // For a drag or click that counts, this is the distance from the cell to the blank: column
        // 4 to column 2 makes 2.
        int moves;
    };
    // 4 x 4, blank at column 2, row 2.
    const Row rows[] = {
        {"the tile right of the blank dragged left", {3, 2}, {-30, 2}, 1},
        {"the tile below dragged up", {2, 3}, {3, -25}, 1},
        {"two tiles right dragged left", {4, 2}, {-40, 0}, 2},
        {"the tile right dragged right, away", {3, 2}, {30, 0}, 0},
        {"the tile below dragged sideways", {2, 3}, {30, -5}, 0},
        {"a click on the blank", {2, 2}, {0, 0}, 0},
        {"a click on a tile in neither line", {3, 3}, {0, 0}, 0},
        {"a drag of a tile in neither line", {1, 1}, {30, 0}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh game, so the tries counted below belong to that row alone and the
        // blank is back at column 2, row 2.
        start(
            solvedAfter(4, {Direction::Right, Direction::Right, Direction::Down, Direction::Down}));
        ASSERT_EQ(state().blank, (Cell{2, 2}));
        drag(row.cell, row.by);
        EXPECT_EQ(state().tries, row.moves);
        // A line move leaves the blank in the cell that was pressed, however many tiles slid. Rows
        // without a move need no such check, since a move would have raised the count.
        if (row.moves > 0) {
            EXPECT_EQ(state().blank, row.cell);
        }
    }
}

TEST_F(BoardPlay, TheMouseMovesNothingUnlessTheGameRuns)
{
    // With auto, the braces make a std::initializer_list<Direction>, the type solvedAfter takes.
    // Its values live as long as this variable.
    const auto moves = {Direction::Right};
    clickCell({3, 4}); // before the first game
    EXPECT_EQ(state().tries, 0);
    EXPECT_EQ(board()->cursor().shape(), Qt::ArrowCursor);

    start(solvedAfter(4, moves));
    click("Command3"); // paused
    // The blank is at column 3, row 4, so this tile lies right beside it and would win the game if
    // the game were running. Only the pause can hold it back.
    clickCell({4, 4});
    EXPECT_EQ(state().tries, 0);
    QTest::mouseMove(board(), centreOf({4, 4}));
    EXPECT_EQ(board()->cursor().shape(), Qt::ArrowCursor);

    click("Command3"); // resumed: the pointer shows the tile would move
    // Cell {1, 1} shares no line with the blank, so the arrow stays even in a running game. The
    // hand must then appear on moving to {4, 4}, without a click.
    QTest::mouseMove(board(), centreOf({1, 1}));
    EXPECT_EQ(board()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(board(), centreOf({4, 4}));
    EXPECT_EQ(board()->cursor().shape(), Qt::PointingHandCursor);
    clickCell({4, 4}); // wins
    ASSERT_EQ(messages_->shown.size(), 1u);
    // The blank is now home at {4, 4} and this tile is directly above it, so in a running game the
    // click would be a move.
    clickCell({4, 3});
    EXPECT_EQ(state().tries, 1) << "nothing moves after a win";
    EXPECT_EQ(board()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BoardPlay, AMovedTileGlidesIntoPlaceInATenthOfASecond)
{
    // Right then Down leaves the blank at {3, 3} with its tile just below, at {3, 4}. Key Up moves
    // that tile home, but the tile at {4, 4} is still out of place, so no win message interrupts
    // the glide.
    start(solvedAfter(4, {Direction::Right, Direction::Down}));
    const QImage dealt = boardImage();
    ASSERT_FALSE(gliding()) << "a new game is at rest";

    press(Qt::Key_Up);
    EXPECT_EQ(state().tries, 1) << "the move is made before it is drawn";
    ASSERT_TRUE(gliding());
    wait(40);
    const QImage midway = boardImage();
    // Together with the 40 ms above this makes the full 100 ms, by which time the glide must be
    // over.
    wait(60);
    EXPECT_FALSE(gliding());
    const QImage moved = boardImage();
    EXPECT_NE(moved, dealt);
    EXPECT_NE(midway, moved);
    EXPECT_NE(midway, dealt);
    // Midway, the tile's cell and the blank's are both part tile, part grey.
    const QRect from = cellRect({3, 4}, 4, kBoxTwips);
    // The tile travels up. It uncovers the foot of the lower cell first and enters the upper cell
    // from its foot, so a point 30 pixels below each centre shows grey in the cell being left and
    // picture in the cell being entered.
    const QRect to = cellRect({3, 3}, 4, kBoxTwips);
    EXPECT_EQ(midway.pixel(from.center() + QPoint(0, 30)), qRgb(128, 128, 128));
    EXPECT_NE(midway.pixel(to.center() + QPoint(0, 30)), qRgb(128, 128, 128));
}

TEST_F(BoardPlay, TheNextMoveEndsAGlideAtOnce)
{
    start(solvedAfter(4, {Direction::Right, Direction::Down}));
    const QImage dealt = boardImage();
    press(Qt::Key_Up);
    wait(40);
    // Down takes back the Up while its tile is still on the way. The board must therefore come to
    // rest looking exactly as it was dealt.
    press(Qt::Key_Down);
    ASSERT_TRUE(gliding()) << "the second move's own glide";
    // A full glide's length, counted from the second key rather than the first.
    wait(100);
    EXPECT_FALSE(gliding());
    EXPECT_EQ(boardImage(), dealt) << "nothing of the first glide is left";
}

TEST_F(BoardPlay, PauseANewGameAndAWinEachEndASlideAtOnce)
{
    for (const bool byPause : {true, false}) {
        SCOPED_TRACE(byPause ? "Pause" : "a new game");
        start(solvedAfter(4, {Direction::Right, Direction::Down}));
        press(Qt::Key_Up);
        ASSERT_TRUE(gliding());
        // Checked with no wait in between: the glide has to be ended by the action itself, not by
        // its time running out.
        if (byPause)
            click("Command3");
        else
            start(solvedAfter(4, {Direction::Right}));
        EXPECT_FALSE(gliding());
    }
    start(solvedAfter(4, {Direction::Right}));
    // Starts as true so that the check below holds only if the callback ran and found the board at
    // rest.
    bool glidingWhileOpen = true;
    messages_->whileOpen = [&] { glidingWhileOpen = gliding(); };
    press(Qt::Key_Left);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_FALSE(glidingWhileOpen) << "the board is at rest under the win message";
}

TEST_F(BoardPlay, AfterAWinTheBlankShowsItsOwnTileUntilTheNextGame)
{
    start(oneMoveFromSolved(4));
    // QImage treats images of different formats as unequal, so the picture is brought to RGB32
    // before it is compared with the board.
    const QImage source =
        control<PictureBox>("p")->view().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect last = cellRect({4, 4}, 4, kBoxTwips);
    bool greyWhileOpen = false;
    // The pixel has to be read while the message is open, because the last tile is filled in once
    // the message closes.
    messages_->whileOpen = [&] {
        greyWhileOpen = boardImage().pixel(last.center()) == qRgb(128, 128, 128);
    };
    press(Qt::Key_Up);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_TRUE(greyWhileOpen) << "the last tile comes when the message closes";
    // The board shows the picture at its own scale from the top-left corner, so a crop to the
    // board's size must match pixel for pixel.
    EXPECT_EQ(boardImage(), source.copy(QRect(QPoint(), boardImage().size())))
        << "the board is the whole picture";

    start(oneMoveFromSolved(4));
    EXPECT_EQ(boardImage().pixel(cellRect({4, 3}, 4, kBoxTwips).center()), qRgb(128, 128, 128));
}

TEST_F(BoardPlay, TileNumbersComeAndGoFromTheBoardsMenu)
{
    start(oneMoveFromSolved(4));
    const QImage plain = boardImage();
    // What a right-click on the board sends it.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, centreOf({2, 2}),
                                 board()->mapToGlobal(centreOf({2, 2})));
    // sendEvent delivers the event before it returns, so the menu can be looked up on the next
    // line.
    QApplication::sendEvent(board(), &rightClick);
    auto* menu = window_->findChild<QMenu*>("boardMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(menu->isVisible());
    auto* numbers = window_->findChild<QAction*>("showTileNumbers");
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->text(), "Show Tile &Numbers");
    EXPECT_FALSE(numbers->isChecked());
    numbers->trigger();
    menu->close();

    const QImage numbered = boardImage();
    // Each number sits in its tile's top-left corner, light on dark.
    int changedInCorners = 0;
    int changedElsewhere = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == numbered.pixel(x, y))
                continue;
            // The result is used without a test for empty, which relies on each pixel of the board
            // image lying in some cell.
            const Cell cell = *cellAt(QPointF(x, y), 4, kBoxTwips);
            const QRect rect = cellRect(cell, 4, kBoxTwips);
            const bool corner =
                x < rect.left() + rect.width() / 2 && y < rect.top() + rect.height() / 2;
            ++(corner ? changedInCorners : changedElsewhere);
        }
    // Fifteen tiles at 20 changed pixels each, or 300. This bounds the total, not the share of
    // each tile.
    EXPECT_GT(changedInCorners, 15 * 20);
    EXPECT_EQ(changedElsewhere, 0);
    const QRect blank = cellRect({4, 3}, 4, kBoxTwips);
    EXPECT_EQ(numbered.copy(blank), plain.copy(blank)) << "the blank carries no number";

    press(Qt::Key_Up); // numbers stay through moves
    wait(100);
    EXPECT_NE(boardImage().pixel(cellRect({4, 3}, 4, kBoxTwips).topLeft() + QPoint(4, 6)),
              plain.pixel(cellRect({4, 3}, 4, kBoxTwips).topLeft() + QPoint(4, 6)));
    numbers->trigger();
    EXPECT_TRUE(numbers->isChecked() == false);
}

TEST_F(BoardPlay, TheBoardsMenuOpensFromTheKeyboardAndEveryItemHasAnAccessKey)
{
    start(oneMoveFromSolved(4));
    auto* menu = window_->findChild<QMenu*>("boardMenu");
    ASSERT_NE(menu, nullptr);
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}, {"Menu", Qt::Key_Menu, {}}};
    for (const auto& row : keys) {
        SCOPED_TRACE(row.name);
        // The keys must reach the board's menu although another control has the focus.
        control<QWidget>("Command2")->setFocus(); // anywhere in the window
        press(row.key, row.modifiers);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(menu->isVisible());
        const QRect onScreen(board()->mapToGlobal(QPoint()), board()->size());
        EXPECT_TRUE(onScreen.contains(menu->pos())) << "it opens at the board";
        // Closed before the next row, or the menu left open by Shift+F10 would satisfy the
        // visibility check for the Menu key.
        menu->close();
    }
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_TRUE(action->text().contains(QRegularExpression("&[A-Za-z]")));
    }
    EXPECT_EQ(state().tries, 0) << "opening the menu moves nothing";
}

} // namespace
