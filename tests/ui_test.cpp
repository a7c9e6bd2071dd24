// The window as the player meets it: its controls, start-up, play, the
// keyboard and the clock.
#include <QComboBox>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

#include "render/painting_pass.h"
#include "tests/support/modal_closer.h"
#include "tests/support/window_fixture.h"
#include "ui/auto_size_label.h"
#include "ui/picture_box.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

const char* const kWinText = "You have won the Game.....\r\n\r\nKeep Smiling .... :-)";

} // namespace

// Qt measures a widget's geometry from its parent's corner, so each row is relative to the named
// container. Tries at 84, 18 inside Frame2 at 176, 272 therefore lies at 260, 290 in frmpuzzle.
// Moving a frame changes its own row but none of the rows inside it.
TEST_F(WindowTest, EveryControlSitsInItsContainerAtItsPlace)
{
    struct Row {
        const char* name;
        const char* container;
        QRect pixels;
    };
    // Places and sizes in pixels at 96 dots an inch, a pixel to 15 twips.
    const Row rows[] = {
        {"Frame5", "frmpuzzle", {176, 424, 169, 33}},
        {"Lastkey", "Frame5", {16, 16, 126, 13}},
        {"Frame4", "frmpuzzle", {112, 32, 337, 177}},
        {"Command6", "Frame4", {264, 152, 65, 17}},
        {"Label5", "Frame4", {8, 64, 289, 33}},
        {"Label4", "Frame4", {8, 24, 321, 41}},
        {"Command5", "frmpuzzle", {368, 432, 153, 25}},
        {"Command4", "frmpuzzle", {368, 392, 151, 35}},
        {"Frame3", "frmpuzzle", {176, 344, 169, 75}},
        {"NoX", "Frame3", {6, 48, 159, 21}},
        {"Label3", "Frame3", {8, 16, 157, 37}},
        {"Command3", "frmpuzzle", {368, 352, 151, 35}},
        {"Frame2", "frmpuzzle", {176, 272, 169, 69}},
        {"Tries", "Frame2", {84, 18, 6, 13}},
        {"Label1", "Frame2", {12, 18, 55, 13}},
        {"Timet", "Frame2", {84, 40, 12, 13}},
        {"Label2", "Frame2", {12, 40, 59, 13}},
        {"p", "frmpuzzle", {0, 0, 267, 267}},
        {"Command2", "frmpuzzle", {368, 272, 151, 35}},
        {"Frame1", "frmpuzzle", {4, 272, 169, 187}},
        {"CmdDown", "Frame1", {60, 132, 47, 47}},
        {"CmdLeft", "Frame1", {8, 74, 47, 47}},
        {"CmdRight", "Frame1", {114, 74, 47, 47}},
        {"CmdUp", "Frame1", {60, 20, 47, 47}},
        {"s", "frmpuzzle", {276, 0, 267, 267}},
        {"Command1", "frmpuzzle", {368, 312, 151, 35}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QWidget* widget = control<QWidget>(row.name);
        // ASSERT leaves the whole test at the first missing control, which keeps the lines below
        // from dereferencing a null pointer; the trace names the row.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), row.container);
        // A label that sizes itself keeps only its corner.
        if (qobject_cast<const AutoSizeLabel*>(widget))
            EXPECT_EQ(widget->pos(), row.pixels.topLeft());
        else
            EXPECT_EQ(widget->geometry(), row.pixels);
    }
}

TEST_F(WindowTest, WindowIsAFixedSizeWithoutMinimiseOrMaximise)
{
    EXPECT_EQ(window_->size(), QSize(548, 464));
    // Equal minimum and maximum sizes are what stop the player from resizing the window; the size
    // check above would pass without them.
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    EXPECT_EQ(window_->windowTitle(), "Vantrell - Tessarine");
    const Qt::WindowFlags flags = window_->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(WindowTest, EveryEmbeddedPictureLoads)
{
    // A picture missing from the program's resources would otherwise only
    // show as a blank box: the window goes on without it.
    // The source box keeps the top-left square it shows of the 340 x 509 picture.
    const QImage source =
        control<PictureBox>("p")->picture().toImage().convertToFormat(QImage::Format_RGB32);
    // QImage's comparison takes the pixel format into account, so both sides are converted to the
    // same one before they are compared.
    const QImage whole =
        QImage(QStringLiteral(":/source.jpg")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(whole.size(), QSize(340, 509));
    EXPECT_EQ(source, whole.copy(0, 0, 267, 267));
    for (const char* arrow : {"CmdUp", "CmdDown", "CmdLeft", "CmdRight"}) {
        SCOPED_TRACE(arrow);
        const QList<QSize> sizes = control<QPushButton>(arrow)->icon().availableSizes();
        // An icon can carry several pixmaps, and the 64 pixel one serves screens of double
        // density. Asking for both sizes catches the loss of either, which Qt would hide by
        // scaling the other.
        EXPECT_TRUE(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(64, 64)));
    }
    const QList<QSize> iconSizes = window_->windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)) &&
                iconSizes.contains(QSize(64, 64)));
    // Exactly twice 340 by 509, as Qt's @2x naming expects. QPixmap::size() counts device pixels,
    // so the density ratio does not halve it.
    EXPECT_EQ(QPixmap(QStringLiteral(":/source@2x.jpg")).size(), QSize(680, 1018));
    // The blank is painted from the filler: grey all over.
    start(solvedTiles(3));
    // At size 3 a cell is 267 / 3 = 89 pixels wide, so the last cell covers 178 to 266 both ways
    // and this point lies well inside it.
    EXPECT_EQ(boardImage().pixel(230, 230), qRgb(128, 128, 128));
}

TEST_F(WindowTest, StartsWithNothingDealtAndOnlyTheStartControlsLive)
{
    EXPECT_EQ(focusName(), "Command1");
    EXPECT_EQ(state().size, 4);
    EXPECT_FALSE(state().dealt());
    EXPECT_EQ(phase(), Phase::Idle);

    auto* sizes = control<QComboBox>("NoX");
    ASSERT_EQ(sizes->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sizes->itemText(i), QString::number(i + 3));
    // Index -1 means that no entry is selected: the box stays empty although the state already
    // holds size 4.
    EXPECT_EQ(sizes->currentIndex(), -1);
    EXPECT_TRUE(sizes->currentText().isEmpty());

    EXPECT_FALSE(control<QWidget>("Frame1")->isEnabled());
    EXPECT_FALSE(control<QWidget>("Command3")->isEnabled());
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "&Pause");
    EXPECT_FALSE(control<QWidget>("Frame4")->isVisible());
    EXPECT_EQ(caption("Tries").trimmed(), "");
    EXPECT_EQ(caption("Timet").trimmed(), "");
    EXPECT_EQ(caption("Lastkey").trimmed(), "");

    wait(5000);
    EXPECT_EQ(caption("Timet").trimmed(), "") << "the clock stands still";
    // Disabling Frame1 also disables the buttons inside it, so this click must leave the count at
    // 0.
    click("CmdLeft");
    EXPECT_EQ(state().tries, 0);
}

TEST_F(WindowTest, TabVisitsOnlyTheControlsThatCanTakeTheFocus)
{
    // The walk begins at Command1, which has the focus at start-up, and ends there, so seven
    // presses also prove that the cycle closes. Command3 and the four arrow buttons are absent
    // because they are disabled before a game.
    const QStringList expected = {"s", "Command2", "p", "NoX", "Command4", "Command5", "Command1"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        visited << focusName();
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(WindowTest, AboutPanelCoversBothPictureBoxesAndLeavesTheBoardAsItWas)
{
    start(solvedTiles(4));
    const QImage board = boardImage();
    click("Command5");
    auto* panel = control<QWidget>("Frame4");
    ASSERT_TRUE(panel->isVisible());
    for (const char* box : {"p", "s"}) {
        // Both rectangles are relative to frmpuzzle, so they can be intersected directly. The
        // panel spans 112 to 448 across: it shares 112 to 266 with p and 276 to 448 with s.
        const QRect overlap = panel->geometry() & control<QWidget>(box)->geometry();
        ASSERT_FALSE(overlap.isEmpty()) << box;
        const QWidget* top = window_->childAt(overlap.center());
        // childAt() returns the innermost visible child, so the point may hit a label or button on
        // the panel instead of the panel itself; either proves that the panel is on top.
        EXPECT_TRUE(top == panel || panel->isAncestorOf(top)) << box;
    }
    click("Command6");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(boardImage(), board);
    // This point lies inside both the panel and s, so it finds s only once the panel is out of the
    // way.
    EXPECT_EQ(window_->childAt(QPoint(300, 100)), control<QWidget>("s"));
}

TEST_F(WindowTest, AboutPanelIsOpaqueOverBothPictures)
{
    // A source no widget is drawn in, so any pixel of it or of the board shows.
    const QRgb magenta = qRgb(255, 0, 255);
    // Larger than the 267 pixel box, so the colour fills it completely.
    QPixmap vivid(300, 300);
    vivid.fill(QColor::fromRgb(magenta));
    control<PictureBox>("p")->setPicture(vivid);
    start(oneMoveFromSolved(4));
    // Counts exact matches in a rendering of the whole window, children included, so what counts
    // is what ends up on top and not which widget drew it.
    const auto magentaPixels = [&](const QRect& area) {
        const QImage shown = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
        // and not <.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += shown.pixel(x, y) == magenta;
        return count;
    };
    auto* panel = control<QWidget>("Frame4");
    // Without this count beforehand, the zero expected below could pass simply because no magenta
    // was ever drawn there. The panel overlaps p alone by 155 x 177 = 27435 pixels, far above the
    // threshold.
    ASSERT_GT(magentaPixels(panel->geometry()), 10000) << "both pictures lie under the panel";

    click("Command5");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(magentaPixels(panel->geometry()), 0);
}

TEST_F(WindowTest, CreditStandsAloneOnTheFirstLineOfTheAboutText)
{
    auto* label = control<QLabel>("Label4");
    const QString text = label->text();
    EXPECT_EQ(text.size(), 178);
    // The label does not tell where it breaks its lines, so the text is laid out again with the
    // same font, width and word wrapping. A changed font or label width can therefore fail this
    // test with the text untouched.
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    // The width decides how much text a line takes, so it must be set before the next
    // createLine(), which carries on where this line stopped.
    first.setLineWidth(label->width());
    QTextLine second = layout.createLine();
    second.setLineWidth(label->width());
    layout.endLayout();
    // The line's length includes the white space at its end, which trimmed() drops.
    EXPECT_EQ(text.left(first.textLength()).trimmed(), "Programmer: Kestrovin");
    EXPECT_TRUE(text.mid(second.textStart()).startsWith("To move pieces"));
}

TEST_F(WindowTest, OnlyAFocusFromTheKeyboardIsFramedOnAPictureBox)
{
    start(oneMoveFromSolved(4)); // the game hands the focus to the board
    auto* source = control<PictureBox>("p");
    const auto shown = [](QWidget* box) {
        return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Taken from the box's view and not from a grab of the widget, so it serves as the reference
    // without a frame.
    const QImage bareSource = source->view().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(focusName(), "s");
    const QImage bareBoard = shown(board());
    EXPECT_EQ(shown(board()), boardImage());

    press(Qt::Key_Tab); // Load Picture
    // From s, Tab goes first to Command2 and then to p, so this focus arrives by keyboard and must
    // be framed.
    press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "p");
    EXPECT_NE(shown(source), bareSource);
    EXPECT_EQ(shown(board()), bareBoard);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focusName(), "s");
    // The board had the focus before as well, but from the game; the same focus now comes from
    // Shift+Tab, and only that draws the frame.
    EXPECT_NE(shown(board()), bareBoard);
    EXPECT_EQ(shown(source), bareSource) << "the frame leaves with the focus";

    // A mouse click moves the focus to p too, yet the box must look exactly as it does bare.
    QTest::mouseClick(source, Qt::LeftButton);
    ASSERT_EQ(focusName(), "p");
    EXPECT_EQ(shown(source), bareSource);
    click("CmdRight"); // a move gives the focus back to the board
    ASSERT_EQ(focusName(), "s");
    click("CmdLeft");
    // Lets the sliding tile come to rest, since a grab in mid-glide would differ from the settled
    // board.
    wait(100);
    EXPECT_EQ(shown(board()), bareBoard) << "moved there and back, and no frame";
}

// The painting pass is tested on its own; here, that the window hands it the
// board, the source box's picture and the filler, at every size.
TEST_F(WindowTest, TheBoardShowsWhatThePaintingPassPaintsAtEverySize)
{
    const QPixmap filler(QStringLiteral(":/filler.bmp"));
    for (int n = kSmallestSize; n <= kLargestSize; ++n) {
        SCOPED_TRACE(n);
        // For a blank starting at column n, row n, these moves take it to n-1, n; n-1, n-1; n-2,
        // n-1; n-2, n-2; n-1, n-2 and back to n-1, n-1. At size 3 it gets as far as column 1, row
        // 1, so no move is blocked even on the smallest board.
        start(tilesOf(afterMoves(n, {Direction::Right, Direction::Down, Direction::Right,
                                     Direction::Down, Direction::Left, Direction::Up})));

        // A new QImage holds undefined pixels, so the comparison relies on paintBoard covering the
        // whole square.
        QImage painted(267, 267, QImage::Format_RGB32);
        QPainter painter(&painted);
        paintBoard(painter, state(), {control<PictureBox>("p")->view(), filler}, {4000, 4000});
        // The painter has to finish with the image before its pixels are compared.
        painter.end();
        EXPECT_EQ(boardImage(), painted);
    }
}

TEST_F(WindowTest, ClosingTheWindowAsksNothing)
{
    start(oneMoveFromSolved(4));
    // close() returns true only if the window accepted the close event, so a handler that refused
    // it would fail here.
    EXPECT_TRUE(window_->close());
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(endRequests_, 0) << "Qt ends the program with its last window";
}

TEST_F(WindowTest, StartDealsLaysOutAndSwitchesPlayOn)
{
    start(oneMoveFromSolved(4));
    EXPECT_EQ(state().tileIn(15), 16);
    EXPECT_EQ(state().blank, (Cell{4, 3}));
    EXPECT_EQ(phase(), Phase::Running);
    EXPECT_TRUE(control<QWidget>("Frame1")->isEnabled());
    EXPECT_TRUE(control<QWidget>("Command3")->isEnabled());
    EXPECT_EQ(focusName(), "s");
    EXPECT_TRUE(messages_->shown.empty()) << "a deal is never announced as a win";

    // The board now shows the source picture's parts: the top-left cell holds tile 1.
    const QImage board = boardImage();
    const QImage source = control<PictureBox>("p")->view().toImage();
    EXPECT_EQ(board.pixel(10, 10), source.pixel(10, 10));
    // A cell is 267 / 4 = 66.75 pixels wide, so 250 falls in column 4 and 150 in row 3: the blank,
    // which shows the filler's grey.
    EXPECT_EQ(board.pixel(250, 150), qRgb(128, 128, 128));
}

TEST_F(WindowTest, UpWinsANearlySolvedBoardAndStopsTheGameBeforeTheMessage)
{
    start(oneMoveFromSolved(4));
    wait(2000);
    QString triesWhileOpen;
    // The starting values are the opposite of what is expected below, so a callback that never ran
    // could not pass unnoticed.
    Phase phaseWhileOpen = Phase::Running;
    bool padWhileOpen = true;
    messages_->whileOpen = [&] {
        triesWhileOpen = caption("Tries");
        phaseWhileOpen = phase();
        padWhileOpen = control<QWidget>("Frame1")->isEnabled();
        // However long the player reads, no second is counted.
        wait(5000);
    };
    // The tile at column 4, row 4 slides up into the blank at row 3, which leaves the blank in the
    // last corner and the board solved.
    press(Qt::Key_Up);

    ASSERT_EQ(messages_->shown.size(), 1u);
    // The game's words, and, for the first win at this size, a new best.
    EXPECT_EQ(messages_->shown[0].text,
              QString::fromUtf8(kWinText) +
                  "\r\n\r\nA new best time and the fewest tries yet for 4 × 4!");
    EXPECT_TRUE(messages_->shown[0].title.isEmpty()) << "the application title stands in";
    EXPECT_EQ(messages_->shown[0].icon, MessageBox::Icon::None);
    EXPECT_EQ(triesWhileOpen, "1");
    EXPECT_EQ(phaseWhileOpen, Phase::Won);
    EXPECT_FALSE(padWhileOpen);
    // Two seconds were played before the winning move; the five that pass while the message is
    // open must not show up here.
    EXPECT_EQ(caption("Timet"), "0:2 Minutes");
    EXPECT_EQ(caption("Lastkey"), "Up") << "named once the message is closed";
    EXPECT_FALSE(control<QWidget>("Command3")->isEnabled());
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "&Pause");
    EXPECT_EQ(focusName(), "s");

    // The blank is now in the bottom row with a tile above it, so Down would be a possible move;
    // only the finished game holds it back.
    press(Qt::Key_Down);
    EXPECT_EQ(state().tries, 1) << "arrow keys do nothing after a win";
    EXPECT_EQ(caption("Lastkey"), "Up");

    // A win must not block the next deal: Start takes the game from Won straight back to Running.
    start(oneMoveFromSolved(4));
    EXPECT_EQ(phase(), Phase::Running);
}

TEST_F(WindowTest, MovesCountAndRepaint)
{
    start(oneMoveFromSolved(4)); // blank at column 4, row 3
    const QImage before = boardImage();
    click("CmdRight"); // tile at column 3, row 3 slides right
    EXPECT_EQ(state().blank, (Cell{3, 3}));
    EXPECT_EQ(state().tries, 1);
    EXPECT_EQ(caption("Tries"), "1");
    wait(100); // the glide's end
    EXPECT_NE(boardImage(), before);
    EXPECT_EQ(caption("Lastkey").trimmed(), "") << "the pad does not name a key";

    // Left slides the same tile back, so the picture returns to what it was while the count still
    // rises to 2.
    click("CmdLeft");
    wait(100);
    EXPECT_EQ(state().tries, 2);
    EXPECT_EQ(boardImage(), before);
}

TEST_F(WindowTest, BlockedMoveChangesNothingButTheKeyIsStillNamed)
{
    start(oneMoveFromSolved(4)); // blank in the last column
    const QImage board = boardImage();
    // Left needs a tile to the right of the blank, and column 4 has none.
    press(Qt::Key_Left);
    EXPECT_EQ(state().tries, 0);
    EXPECT_EQ(caption("Tries"), "0");
    EXPECT_EQ(boardImage(), board);
    EXPECT_EQ(caption("Lastkey"), "Left");
}

TEST_F(WindowTest, ArrowKeysMoveWhateverControlHasTheFocusAndIgnoreModifiers)
{
    struct Row {
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
        Cell blank;
    };
    // The rows build on each other: each starts from the blank the one before left. From 4, 3 it
    // goes to 3, 3, then 3, 2, then 4, 2 and back to 4, 3, so no row is blocked or wins;
    // reordering them would break the expected cells.
    const Row rows[] = {
        {"s", Qt::Key_Right, Qt::NoModifier, "Right", {3, 3}},
        {"Command2", Qt::Key_Down, Qt::ShiftModifier, "Down", {3, 2}},
        {"p", Qt::Key_Left, Qt::ControlModifier, "Left", {4, 2}},
        {"Command4", Qt::Key_Up, Qt::AltModifier, "Up", {4, 3}},
    };
    start(oneMoveFromSolved(4));
    int tries = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set anew for each row, because a move hands the focus back to the board.
        control<QWidget>(row.focus)->setFocus();
        press(row.key, row.modifiers);
        EXPECT_EQ(state().blank, row.blank);
        EXPECT_EQ(state().tries, ++tries);
        EXPECT_EQ(caption("Lastkey"), row.name);
    }
}

TEST_F(WindowTest, OtherKeysAndKeysWhileStoppedDoNothing)
{
    press(Qt::Key_Up); // before the first game
    EXPECT_EQ(caption("Lastkey").trimmed(), "");
    EXPECT_FALSE(state().dealt());

    start(oneMoveFromSolved(4));
    press(Qt::Key_Space);
    press(Qt::Key_A);
    EXPECT_EQ(state().tries, 0);
    EXPECT_EQ(caption("Lastkey").trimmed(), "");

    click("Command3"); // pause
    // With the blank in column 4 this move would be possible in play, so the pause alone stops it.
    // Unlike a blocked move in play, the key is not named either.
    press(Qt::Key_Right);
    EXPECT_EQ(state().tries, 0);
    EXPECT_EQ(caption("Lastkey").trimmed(), "");
}

TEST_F(WindowTest, LastKeyLabelGrowsToTheRight)
{
    auto* label = control<QLabel>("Lastkey");
    const QPoint corner = label->pos();
    start(oneMoveFromSolved(4));
    // Blocked, but still named, which is enough to put the shorter word in the label.
    press(Qt::Key_Left);
    const int shortWidth = label->width();
    press(Qt::Key_Right);
    EXPECT_EQ(label->pos(), corner);
    EXPECT_GT(label->width(), shortWidth);
    // Growing is not enough by itself: the label must also be wide enough to show the longer word
    // uncut.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("Right"));
}

TEST_F(WindowTest, ClockTicksEverySecondInUnpaddedMinutesAndStartResetsIt)
{
    start(oneMoveFromSolved(4));
    // One millisecond short of a second and then the last one, to pin down the exact moment of the
    // tick.
    wait(999);
    EXPECT_EQ(caption("Timet"), "0:0 Minutes");
    wait(1);
    EXPECT_EQ(caption("Timet"), "0:1 Minutes");
    // 1 + 64 = 65 seconds, which reads 1:5 and not 1:05.
    wait(64'000);
    EXPECT_EQ(caption("Timet"), "1:5 Minutes");
    // Makes the count nonzero, so the 0 expected after the new deal proves a reset.
    click("CmdRight");
    EXPECT_EQ(caption("Tries"), "1");

    // A new game shows its own numbers at once.
    start(oneMoveFromSolved(4));
    EXPECT_EQ(state().elapsed, 0);
    EXPECT_EQ(state().tries, 0);
    EXPECT_EQ(caption("Timet"), "0:0 Minutes");
    EXPECT_EQ(caption("Tries"), "0");
}

TEST_F(WindowTest, ANewGamesClockStartsAFullSecondAfterTheDeal)
{
    start(oneMoveFromSolved(4));
    wait(400);
    start(oneMoveFromSolved(4));
    // Had the first game's timer kept running, it would fire 600 ms into this wait, at its own
    // full second, and elapsed would already be 1.
    wait(999);
    EXPECT_EQ(state().elapsed, 0) << "not on the old game's rhythm";
    wait(1);
    EXPECT_EQ(state().elapsed, 1);
}

// Uses plain TEST because it needs the real Qt message box and no game window.
TEST(RealMessageBox, BearsTheApplicationTitleWhenGivenNone)
{
    QtMessageBox box(nullptr);
    QString title;
    // Must exist before show(), which does not return until the box is closed; the title has to be
    // read while the box is still open.
    ModalCloser closer([&](QWidget* open) { title = open->windowTitle(); });
    box.show("You have won", {}, MessageBox::Icon::None);
    EXPECT_EQ(closer.opened(), 1);
    EXPECT_EQ(title, "Vantrell - Tessarine");
}
