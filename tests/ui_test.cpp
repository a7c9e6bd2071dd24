// The window as the player meets it: its controls, start-up, play, the
// keyboard and the clock.
#include <QTextLayout>

#include <algorithm>

#include "ui/auto_size_label.h"
#include "engine/cell_order.h"
#include "ui/control_table.h"
#include "modal_closer.h"
#include "window_fixture.h"

using namespace tessarine;
using namespace tessarine::testing;

namespace {

const char* const kWinText = "You have won the Game.....\r\n\r\nKeep Smiling .... :-)";

} // namespace

TEST_F(WindowTest, EveryControlSitsInItsContainerAtItsPlace)
{
    for (const ControlPlace& place : controlPlaces()) {
        const QString name = QString::fromUtf8(place.name.data(), place.name.size());
        SCOPED_TRACE(name.toStdString());
        const QWidget* widget = window_->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr);
        const QString container =
            place.container.empty()
                ? QStringLiteral("frmpuzzle")
                : QString::fromUtf8(place.container.data(), place.container.size());
        EXPECT_EQ(widget->parentWidget()->objectName(), container);
        // A label that sizes itself keeps only its corner from the table.
        if (qobject_cast<const AutoSizeLabel*>(widget))
            EXPECT_EQ(widget->pos(), toPixels(place.twips).topLeft());
        else
            EXPECT_EQ(widget->geometry(), toPixels(place.twips));
    }
    EXPECT_EQ(control<QWidget>("s")->geometry(), QRect(276, 0, 267, 267));
    EXPECT_EQ(control<QWidget>("Command5")->geometry(), QRect(368, 432, 153, 25));
}

TEST_F(WindowTest, WindowIsAFixedSizeWithoutMinimiseOrMaximise)
{
    EXPECT_EQ(window_->size(), QSize(548, 464));
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    EXPECT_EQ(window_->windowTitle(), "Vantrell - Tessarine");
    EXPECT_FALSE(window_->windowIcon().isNull());
    const Qt::WindowFlags flags = window_->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(WindowTest, EveryEmbeddedPictureLoads)
{
    // A picture missing from the program's resources would otherwise only
    // show as a blank box: the window goes on without it.
    const QPixmap source = control<PictureBox>("p")->picture();
    EXPECT_EQ(source.deviceIndependentSize().toSize(), QSize(340, 509));
    EXPECT_EQ(control<PictureBox>("fs")->picture().size(), QSize(87, 90));
    for (const char* arrow : {"CmdUp", "CmdDown", "CmdLeft", "CmdRight"}) {
        SCOPED_TRACE(arrow);
        const QList<QSize> sizes = control<QPushButton>(arrow)->icon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(64, 64)));
    }
    const QList<QSize> iconSizes = window_->windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)) &&
                iconSizes.contains(QSize(64, 64)));
    EXPECT_EQ(QPixmap(QStringLiteral(":/source@2x.jpg")).size(), QSize(680, 1018));
}

TEST_F(WindowTest, StartsWithNothingDealtAndOnlyTheStartControlsLive)
{
    EXPECT_EQ(focusName(), "Command1");
    EXPECT_EQ(state().divisions, 4);
    EXPECT_EQ(state().blankX, 0);
    EXPECT_EQ(state().triesMade, 0);
    EXPECT_TRUE(
        std::all_of(state().mat.begin(), state().mat.end(), [](Integer v) { return v == 0; }));

    auto* sizes = control<QComboBox>("NoX");
    ASSERT_EQ(sizes->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sizes->itemText(i), QString::number(i + 3));
    EXPECT_EQ(sizes->currentIndex(), -1);
    EXPECT_TRUE(sizes->currentText().isEmpty());

    EXPECT_FALSE(control<QWidget>("Frame1")->isEnabled());
    EXPECT_FALSE(control<QWidget>("Command3")->isEnabled());
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "&Pause");
    EXPECT_FALSE(control<QWidget>("Frame4")->isVisible());
    EXPECT_FALSE(clockRunning());
    EXPECT_EQ(control<QTimer>("Timer1")->interval(), 1000);
    EXPECT_EQ(caption("Tries").trimmed(), "");
    EXPECT_EQ(caption("Timet").trimmed(), "");
    EXPECT_EQ(caption("Lastkey").trimmed(), "");
    EXPECT_FALSE(control<QWidget>("Check")->isVisible());
    EXPECT_FALSE(control<QWidget>("fs")->isVisible());
    // The filler box sizes itself: 87 x 90 pixels and a 2-pixel border all round.
    EXPECT_EQ(control<QWidget>("fs")->size(), QSize(91, 94));

    click("CmdLeft");
    EXPECT_EQ(state().triesMade, 0);
}

TEST_F(WindowTest, TabVisitsOnlyTheControlsThatCanTakeTheFocus)
{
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
    const QImage board = control<PictureBox>("s")->surface().toImage();
    click("Command5");
    auto* panel = control<QWidget>("Frame4");
    ASSERT_TRUE(panel->isVisible());
    for (const char* box : {"p", "s"}) {
        const QRect overlap = panel->geometry() & control<QWidget>(box)->geometry();
        ASSERT_FALSE(overlap.isEmpty()) << box;
        const QWidget* top = window_->childAt(overlap.center());
        EXPECT_TRUE(top == panel || panel->isAncestorOf(top)) << box;
    }
    click("Command6");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(control<PictureBox>("s")->surface().toImage(), board);
    EXPECT_EQ(window_->childAt(QPoint(300, 100)), control<QWidget>("s"));
}

TEST_F(WindowTest, AboutPanelIsOpaqueOverBothPictures)
{
    // A source no widget is drawn in, so any pixel of it or of the board shows.
    const QRgb magenta = qRgb(255, 0, 255);
    QPixmap vivid(300, 300);
    vivid.fill(QColor::fromRgb(magenta));
    control<PictureBox>("p")->setPicture(vivid);
    start(oneMoveFromSolved(4));
    const auto magentaPixels = [&](const QRect& area) {
        const QImage shown = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += shown.pixel(x, y) == magenta;
        return count;
    };
    auto* panel = control<QWidget>("Frame4");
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
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(label->width());
    QTextLine second = layout.createLine();
    second.setLineWidth(label->width());
    layout.endLayout();
    EXPECT_EQ(text.left(first.textLength()).trimmed(), "Programmer: Kestrovin");
    EXPECT_TRUE(text.mid(second.textStart()).startsWith("To move pieces"));
}

TEST_F(WindowTest, OnlyAFocusFromTheKeyboardIsFramedOnAPictureBox)
{
    start(oneMoveFromSolved(4)); // the game hands the focus to the board
    auto* board = control<PictureBox>("s");
    auto* source = control<PictureBox>("p");
    const auto framed = [](PictureBox* box, const QPixmap& bare) {
        return box->grab().toImage().convertToFormat(QImage::Format_RGB32) !=
               bare.toImage().convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_EQ(focusName(), "s");
    EXPECT_FALSE(framed(board, board->surface()));

    press(Qt::Key_Tab); // Load Picture
    press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "p");
    EXPECT_TRUE(framed(source, source->view()));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focusName(), "s");
    EXPECT_TRUE(framed(board, board->surface()));
    EXPECT_FALSE(framed(source, source->view())) << "the frame leaves with the focus";

    QTest::mouseClick(source, Qt::LeftButton);
    ASSERT_EQ(focusName(), "p");
    EXPECT_FALSE(framed(source, source->view()));
    click("CmdLeft"); // a move gives the focus back to the board
    EXPECT_FALSE(framed(board, board->surface()));
}

TEST_F(WindowTest, TheBoardsCellsAreCutFromTheBoxsOwnFourThousandTwips)
{
    // Each part of the source a flat colour of its own: a cell edge a pixel
    // off shows as a pixel of the wrong colour.
    const int n = 4;
    QImage parts(267, 267, QImage::Format_RGB32);
    const int edges[] = {0, 67, 133, 200, 267};
    for (int column = 0; column < n; ++column)
        for (int row = 0; row < n; ++row)
            for (int y = edges[row]; y < edges[row + 1]; ++y)
                for (int x = edges[column]; x < edges[column + 1]; ++x)
                    parts.setPixel(x, y, qRgb(60 * column, 60 * row, 255));
    control<PictureBox>("p")->setPicture(QPixmap::fromImage(parts));
    // Every tile one cell on in cell order, so no cell shows its own part.
    std::vector<int> tiles = solvedTiles(n);
    std::rotate(tiles.begin(), tiles.begin() + 1, tiles.end());
    start(tiles);

    const QImage board = control<PictureBox>("s")->surface().toImage();
    for (int k = 1; k <= n * n; ++k) {
        const Cell cell = cellOf(k, n);
        const Cell home = cellOf(state().mat[k], n);
        const QRgb colour = state().mat[k] == n * n
                                ? qRgb(128, 128, 128)
                                : qRgb(60 * (home.x - 1), 60 * (home.y - 1), 255);
        int wrong = 0;
        for (int y = edges[cell.y - 1]; y < edges[cell.y]; ++y)
            for (int x = edges[cell.x - 1]; x < edges[cell.x]; ++x)
                wrong += board.pixel(x, y) != colour;
        EXPECT_EQ(wrong, 0) << "cell " << k << " holds tile " << state().mat[k];
    }
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgram)
{
    start(oneMoveFromSolved(4));
    EXPECT_TRUE(window_->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(window_->close()) << "closing asks nothing";
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(WindowTest, StartDealsLaysOutAndSwitchesPlayOn)
{
    start(oneMoveFromSolved(4));
    EXPECT_EQ(state().mat[15], 16);
    EXPECT_EQ(state().grid[4][3], 16);
    EXPECT_EQ(state().blankX, 4);
    EXPECT_EQ(state().blankY, 3);
    EXPECT_TRUE(control<QWidget>("Frame1")->isEnabled());
    EXPECT_TRUE(clockRunning());
    EXPECT_TRUE(control<QWidget>("Command3")->isEnabled());
    EXPECT_EQ(focusName(), "s");
    EXPECT_TRUE(messages_->shown.empty()) << "a deal is never announced as a win";

    // The board now shows the source picture's parts: the top-left cell holds tile 1.
    const QImage board = control<PictureBox>("s")->surface().toImage();
    const QImage source = control<PictureBox>("p")->view().toImage();
    EXPECT_EQ(board.pixel(10, 10), source.pixel(10, 10));
    EXPECT_EQ(board.pixel(250, 150), qRgb(128, 128, 128));
}

TEST_F(WindowTest, UpWinsANearlySolvedBoardAndStopsTheGameOnceTheMessageCloses)
{
    start(oneMoveFromSolved(4));
    QString triesWhileOpen;
    bool clockWhileOpen = false;
    messages_->whileOpen = [&] {
        triesWhileOpen = caption("Tries");
        clockWhileOpen = clockRunning();
    };
    click("CmdUp");

    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, kWinText);
    EXPECT_TRUE(messages_->shown[0].title.isEmpty()) << "the application title stands in";
    EXPECT_EQ(messages_->shown[0].icon, MessageBox::Icon::None);
    EXPECT_EQ(triesWhileOpen, "1");
    EXPECT_FALSE(clockWhileOpen) << "reading the message costs no time";
    EXPECT_FALSE(clockRunning());
    EXPECT_FALSE(control<QWidget>("Command3")->isEnabled());
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "&Pause");
    EXPECT_FALSE(control<QWidget>("Frame1")->isEnabled());
    EXPECT_EQ(focusName(), "s");

    press(Qt::Key_Down);
    EXPECT_EQ(state().triesMade, 1) << "arrow keys do nothing after a win";
    EXPECT_EQ(caption("Lastkey").trimmed(), "");

    start(oneMoveFromSolved(4));
    EXPECT_TRUE(clockRunning());
}

TEST_F(WindowTest, MovesCommitCountRepaintAndKeepTheTwoFormsInLine)
{
    start(oneMoveFromSolved(4)); // blank at column 4, row 3
    const QImage before = control<PictureBox>("s")->surface().toImage();
    click("CmdRight"); // tile at column 3, row 3 slides right
    EXPECT_EQ(state().blankX, 3);
    EXPECT_EQ(state().blankY, 3);
    EXPECT_EQ(state().triesMade, 1);
    EXPECT_EQ(caption("Tries"), "1");
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(state().mat[k], state().grid[cellOf(k, 4).x][cellOf(k, 4).y]) << k;
    EXPECT_NE(control<PictureBox>("s")->surface().toImage(), before);
    EXPECT_EQ(caption("Lastkey").trimmed(), "") << "the pad does not name a key";

    click("CmdLeft");
    EXPECT_EQ(state().triesMade, 2);
    EXPECT_EQ(control<PictureBox>("s")->surface().toImage(), before);
}

TEST_F(WindowTest, BlockedMoveChangesNothingButTheKeyIsStillNamed)
{
    start(oneMoveFromSolved(4)); // blank in the last column
    const QImage board = control<PictureBox>("s")->surface().toImage();
    press(Qt::Key_Left);
    EXPECT_EQ(state().triesMade, 0);
    EXPECT_EQ(caption("Tries"), "0");
    EXPECT_EQ(control<PictureBox>("s")->surface().toImage(), board);
    EXPECT_EQ(caption("Lastkey"), "Left");
}

TEST_F(WindowTest, ArrowKeysMoveWhateverControlHasTheFocusAndIgnoreModifiers)
{
    struct Row {
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
        Integer blankX;
        Integer blankY;
    };
    const Row rows[] = {
        {"s", Qt::Key_Right, Qt::NoModifier, "Right", 3, 3},
        {"Command2", Qt::Key_Down, Qt::ShiftModifier, "Down", 3, 2},
        {"p", Qt::Key_Left, Qt::ControlModifier, "Left", 4, 2},
        {"Command4", Qt::Key_Up, Qt::AltModifier, "Up", 4, 3},
    };
    start(oneMoveFromSolved(4));
    int tries = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        control<QWidget>(row.focus)->setFocus();
        press(row.key, row.modifiers);
        EXPECT_EQ(state().blankX, row.blankX);
        EXPECT_EQ(state().blankY, row.blankY);
        EXPECT_EQ(state().triesMade, ++tries);
        EXPECT_EQ(caption("Lastkey"), row.name);
    }
}

TEST_F(WindowTest, OtherKeysAndKeysWhileStoppedDoNothing)
{
    press(Qt::Key_Up); // before the first game
    EXPECT_EQ(caption("Lastkey").trimmed(), "");
    EXPECT_EQ(state().grid[4][4], 0);

    start(oneMoveFromSolved(4));
    press(Qt::Key_Space);
    press(Qt::Key_A);
    EXPECT_EQ(state().triesMade, 0);
    EXPECT_EQ(caption("Lastkey").trimmed(), "");

    click("Command3"); // pause
    press(Qt::Key_Right);
    EXPECT_EQ(state().triesMade, 0);
    EXPECT_EQ(caption("Lastkey").trimmed(), "");
}

TEST_F(WindowTest, LastKeyLabelGrowsToTheRight)
{
    auto* label = control<QLabel>("Lastkey");
    const QPoint corner = label->pos();
    start(oneMoveFromSolved(4));
    press(Qt::Key_Left);
    const int shortWidth = label->width();
    press(Qt::Key_Right);
    EXPECT_EQ(label->pos(), corner);
    EXPECT_GT(label->width(), shortWidth);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("Right"));
}

TEST_F(WindowTest, ClockShowsUnpaddedMinutesAndSecondsAndStartResetsIt)
{
    start(oneMoveFromSolved(4));
    for (int i = 0; i < 65; ++i)
        window_->Timer1_Timer();
    EXPECT_EQ(caption("Timet"), "1:5 Minutes");
    click("CmdRight");
    EXPECT_EQ(caption("Tries"), "1");

    // A new game shows its own numbers at once.
    start(oneMoveFromSolved(4));
    EXPECT_EQ(state().elapsed, 0);
    EXPECT_EQ(state().triesMade, 0);
    EXPECT_EQ(caption("Timet"), "0:0 Minutes");
    EXPECT_EQ(caption("Tries"), "0");
    window_->Timer1_Timer();
    EXPECT_EQ(caption("Timet"), "0:1 Minutes");
}

TEST_F(WindowTest, ANewGamesClockStartsAFullSecondAfterTheDeal)
{
    start(oneMoveFromSolved(4));
    QTest::qWait(400);
    start(oneMoveFromSolved(4));
    auto* clock = control<QTimer>("Timer1");
    EXPECT_GT(clock->remainingTime(), 900) << "not on the old game's rhythm";
}

TEST_F(WindowTest, TheWinningMoveStopsTheClockBeforeTheMessageShows)
{
    start(oneMoveFromSolved(4));
    window_->Timer1_Timer();
    window_->Timer1_Timer();
    QString timeWhileOpen;
    messages_->whileOpen = [&] {
        // However long the player reads, no tick lands.
        QTest::qWait(1200);
        timeWhileOpen = caption("Timet");
    };
    press(Qt::Key_Up);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(timeWhileOpen, "0:2 Minutes");
    EXPECT_EQ(state().elapsed, 2);
    EXPECT_EQ(caption("Lastkey"), "Up");
}

TEST_F(WindowTest, ClockTicksOnItsOwnWhileTheGameRuns)
{
    start(oneMoveFromSolved(4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return state().elapsed >= 1; }, 3000));
    EXPECT_EQ(caption("Timet"), "0:1 Minutes");
}

TEST(RealMessageBox, BearsTheApplicationTitleWhenGivenNone)
{
    QtMessageBox box(nullptr);
    QString title;
    ModalCloser closer([&](QWidget* open) { title = open->windowTitle(); });
    box.show("You have won", {}, MessageBox::Icon::None);
    EXPECT_EQ(closer.opened(), 1);
    EXPECT_EQ(title, "Vantrell - Tessarine");
}
