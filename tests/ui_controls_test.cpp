// The game controls and picture loading as the player meets them: the size
// selector, Pause and Resume, the About panel, Exit, and pictures of the
// player's own, good and bad.
#include <QAbstractItemView>
#include <QAction>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QComboBox>

#include "engine/cell_order.h"
#include "tests/support/modal_closer.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/window_fixture.h"
#include "ui/picture_source.h"

using namespace tessarine;
using namespace tessarine::test;
using namespace tessarine::testing; // the picture fixtures

namespace {

// Where the game stands, and what the controls show of it.
struct RunState {
    // Phase alone cannot tell a wrong button from a right one, so the members below record what
    // the controls show for it.
    Phase phase;
    bool pad;
    // True while a game runs and while it is paused, since the same button then resumes; false
    // before the first game and after a win.
    bool pauseEnabled;
    // Kept with its ampersand, which marks the access key, so a caption that lost its key fails
    // the comparison as surely as a wrong word.
    QString caption;
    // Compares member by member, so one EXPECT_EQ checks the phase and the controls together, and
    // a member added above joins the comparison by itself.
    friend bool operator==(const RunState&, const RunState&) = default;
    // GoogleTest finds this by the argument's type and uses it when a comparison fails. Unlike the
    // comparison, it has to be extended by hand for a new member.
    friend void PrintTo(const RunState& run, std::ostream* os)
    {
        *os << "{phase " << int(run.phase) << ", pad " << run.pad << ", Pause enabled "
            << run.pauseEnabled << ", \"" << run.caption.toStdString() << "\"}";
    }
};

// The values the tests expect. Pad and Pause button agree except in kPaused, where the pad is off
// while the button stays on to offer Resume. kIdle and kWon differ in the phase alone.
const RunState kRunning{Phase::Running, true, true, QStringLiteral("&Pause")};
const RunState kPaused{Phase::Paused, false, true, QStringLiteral("&Resume")};
const RunState kIdle{Phase::Idle, false, false, QStringLiteral("&Pause")};
const RunState kWon{Phase::Won, false, false, QStringLiteral("&Pause")};

// The states a game can be in when the player reaches for a control.
enum class Prior { BeforeFirstGame, Running, Paused, AfterWin };

// Solved but for the blank, moved up its column to the top row.
std::vector<int> blankAtTopOfLastColumn(int n)
{
    // The tiles are stored column by column, so the last n entries are the last column from top to
    // bottom, and the blank starts as the last entry of all.
    std::vector<int> tiles = solvedTiles(n);
    // Swaps the blank with the entry before it n - 1 times. For n = 4 the cells 15, 14 and 13 are
    // swapped in turn, which takes the blank to index 12, the top of column 4, and drops the three
    // tiles above it by one row each.
    for (int cell = n * n - 1; cell > n * (n - 1); --cell)
        std::swap(tiles[cell], tiles[cell - 1]);
    return tiles;
}

// Adds to WindowTest what the suites below share: one reading of the phase and its controls, and a
// way to bring the window into a given Prior state.
class ControlsTest : public WindowTest {
protected:
    RunState runState() const
    {
        // The braces fill RunState in the order of its declaration. Pad and Pause are both bool,
        // so swapping them would compile and show itself only in the paused state.
        return {phase(), control<QWidget>("Frame1")->isEnabled(),
                control<QWidget>("Command3")->isEnabled(),
                control<QPushButton>("Command3")->text()};
    }

    // Leaves a move on the count and time on the clock, where a game exists,
    // so that what a new game resets can be seen.
    void bringTo(Prior prior)
    {
        // The window stays as SetUp left it. No game exists yet, and boardInPlay_ stays null.
        if (prior == Prior::BeforeFirstGame)
            return;
        // The blank is at column 4, row 3. CmdUp brings the last tile home and wins, while
        // CmdRight leads away from the solution, so the game goes on with one move counted.
        start(oneMoveFromSolved(4));
        wait(2000);
        if (prior == Prior::AfterWin) {
            click("CmdUp");
            // A failed ASSERT leaves just this function, so callers wrap bringTo in
            // ASSERT_NO_FATAL_FAILURE to stop as well. The win's message stays in the list, which
            // is why tests after a win compare with an earlier count instead of zero.
            ASSERT_EQ(messages_->shown.size(), 1u) << "the game was won";
            return;
        }
        click("CmdRight");
        ASSERT_EQ(state().tries, 1);
        wait(100); // the tile at rest
        // Set for Running as well as Paused; the other two states have returned before this point.
        boardInPlay_ = boardImage();
        if (prior == Prior::Paused)
            click("Command3");
    }
    // The board as it was last seen in play, before a pause hid it.
    QImage boardInPlay_;
};

// ---------------------------------------------------------------------------
// The size selector

enum class PickBy { Mouse, Keyboard };

// One row of the pick test. The name serves both as the suffix of the test's name and as the
// printed form of the parameter.
struct SizePick {
    const char* name;
    Prior prior;
    PickBy by;
    friend void PrintTo(const SizePick& pick, std::ostream* os) { *os << pick.name; }
};

// ControlsTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base. The other parameterised suites
// below are built the same way.
class SizeSelector : public ControlsTest, public ::testing::WithParamInterface<SizePick> {
protected:
    // A pick as the player makes it: the list opened, then an item chosen in it.
    void pickSize(const QString& size, PickBy by)
    {
        auto* sizes = control<QComboBox>("NoX");
        const int row = sizes->findText(size);
        // findText gives -1 for a size the list lacks, and no item could then be clicked or
        // reached by key.
        ASSERT_GE(row, 0);
        sizes->showPopup();
        QAbstractItemView* list = sizes->view();
        // The open list is a window of its own. Events sent before it is on screen could meet a
        // list that is not laid out yet.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        if (by == PickBy::Mouse) {
            // visualRect answers in the viewport's coordinates, so the move and the click go to
            // the viewport and not to the list.
            const QPoint item = list->visualRect(list->model()->index(row, 0)).center();
            QTest::mouseMove(list->viewport(), item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
        } else {
            // Stops as soon as the wanted row is current, after no key at all if it already is.
            // The bound of count() + 1 presses ends the loop when the row cannot be reached.
            for (int i = 0; i <= sizes->count() && list->currentIndex().row() != row; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            // Return takes whatever row is current, so the row is checked first; a wrong one would
            // deal another size and fail far from its cause.
            ASSERT_EQ(list->currentIndex().row(), row);
            QTest::keyClick(list, Qt::Key_Return);
        }
        EXPECT_FALSE(list->window()->isVisible()) << "the pick closes the list";
        // Whatever Qt still has queued for the pick arrives now.
        QCoreApplication::processEvents();
    }
};

// Loads the random source with two deals of 49 draws, makes one pick, and reads from the draws
// left how many games were dealt: 98 would mean none, 49 means one, 0 would mean two.
TEST_P(SizeSelector, APickOfSevenDealsExactlyOneSevenBySevenGame)
{
    ASSERT_NO_FATAL_FAILURE(bringTo(GetParam().prior));
    // After a win one message is already in the list, so the check further down is that none is
    // added.
    const std::size_t messagesBefore = messages_->shown.size();
    const std::vector<int> tiles = blankAtTopOfLastColumn(7);
    // Queued after bringTo, which starts a game of its own in three of the four prior states.
    random_->deal(tiles);
    // A second deal would draw these and so show itself.
    random_->deal(solvedTiles(7));

    ASSERT_NO_FATAL_FAILURE(pickSize(QStringLiteral("7"), GetParam().by));

    EXPECT_EQ(random_->remaining(), 49u) << "one pick, one deal";
    EXPECT_EQ(state().size, 7);
    EXPECT_EQ(tilesOf(state()), tiles);
    // Index 42 of the 49 cells stored column by column: six full columns of seven, then the first
    // row of the seventh.
    EXPECT_EQ(state().blank, (Cell{7, 1}));
    // Count and clock start from zero even where bringTo left a move and two seconds behind.
    EXPECT_EQ(state().tries, 0);
    EXPECT_EQ(state().elapsed, 0);
    EXPECT_EQ(runState(), kRunning);
    EXPECT_EQ(control<QComboBox>("NoX")->currentText(), "7");
    EXPECT_EQ(focusName(), "s");
    EXPECT_EQ(messages_->shown.size(), messagesBefore);

    // The board is painted in sevenths: the blank sits grey in the top-right
    // cell, where no 4 x 4 board has its blank.
    const QImage board = boardImage();
    // A seventh of the 267 pixels is about 38, so column 7 has its middle near x = 248, row 1 near
    // y = 19 and row 2 near y = 57. The second sample shows that grey ends with the top cell.
    EXPECT_EQ(board.pixel(248, 19), qRgb(128, 128, 128));
    EXPECT_NE(board.pixel(248, 57), qRgb(128, 128, 128));

    // The new game plays: Right slides the tile left of the blank over.
    press(Qt::Key_Right);
    EXPECT_EQ(state().blank, (Cell{6, 1}));
    EXPECT_EQ(state().tries, 1);
}

// Four prior states by two ways of picking, eight tests. The names go into the test names, so they
// must differ and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryPriorState, SizeSelector,
    ::testing::Values(SizePick{"BeforeFirstGameByMouse", Prior::BeforeFirstGame, PickBy::Mouse},
                      SizePick{"RunningByMouse", Prior::Running, PickBy::Mouse},
                      SizePick{"PausedByMouse", Prior::Paused, PickBy::Mouse},
                      SizePick{"AfterWinByMouse", Prior::AfterWin, PickBy::Mouse},
                      SizePick{"BeforeFirstGameByKeyboard", Prior::BeforeFirstGame,
                               PickBy::Keyboard},
                      SizePick{"RunningByKeyboard", Prior::Running, PickBy::Keyboard},
                      SizePick{"PausedByKeyboard", Prior::Paused, PickBy::Keyboard},
                      SizePick{"AfterWinByKeyboard", Prior::AfterWin, PickBy::Keyboard}),
    [](const auto& info) { return std::string(info.param.name); });

// A closed QComboBox normally steps its pick when the wheel turns over it. Here that would deal a
// new game and lose the one in play, so the wheel must change neither.
TEST_F(ControlsTest, AWheelTurnedOverTheClosedListPicksNothing)
{
    start(oneMoveFromSolved(4));
    click("CmdRight");
    random_->deal(solvedTiles(3)); // drawn only if a game were dealt
    auto* sizes = control<QComboBox>("NoX");
    const QPoint centre = sizes->rect().center();
    // One notch is 120 in angleDelta. Both directions are tried, down first, because with nothing
    // picked yet a turn up alone might have no row to go to.
    for (const int notch : {-120, 120, -120}) {
        QWheelEvent wheel(centre, sizes->mapToGlobal(centre), {}, {0, notch}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the checks below already see whatever the wheel did.
        QApplication::sendEvent(sizes, &wheel);
    }
    // -1 means no pick: the game was started without one.
    EXPECT_EQ(sizes->currentIndex(), -1);
    EXPECT_EQ(random_->remaining(), 9u) << "no game was dealt";
    EXPECT_EQ(state().size, 4);
    // The move made before the wheel still counts; a new deal would have set it back to 0.
    EXPECT_EQ(state().tries, 1);
}

// A QComboBox with the focus would take Down as a step to another size. The test shows that both
// arrows reach the game instead, and that the list stays without a pick.
TEST_F(ControlsTest, WhileTheGameRunsAnArrowKeyOnTheListIsAMoveAndNothingElse)
{
    start(oneMoveFromSolved(4)); // blank at column 4, row 3
    random_->deal(solvedTiles(3));
    auto* sizes = control<QComboBox>("NoX");
    // Reached with Tab, as the player reaches it.
    while (focusName() != "NoX")
        press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    EXPECT_EQ(state().tries, 2);
    // Down slides the tile above into the blank, which goes from column 4, row 3 to row 2; Right
    // then slides the tile on its left over, and the blank ends at column 3, row 2.
    EXPECT_EQ(state().blank, (Cell{3, 2}));
    EXPECT_EQ(sizes->currentIndex(), -1) << "the pick is unchanged";
    EXPECT_EQ(random_->remaining(), 9u) << "no game was dealt";
    EXPECT_EQ(caption("Lastkey"), "Right");
}

// ---------------------------------------------------------------------------
// Pause and Resume

TEST_F(ControlsTest, PauseStopsClockPadAndKeysAndResumeGoesOnFromTheSameCount)
{
    start(oneMoveFromSolved(4));
    // Half a second past the third tick, so the count stands at 3 and the pause falls between two
    // ticks.
    wait(3500);

    click("Command3");
    EXPECT_EQ(runState(), kPaused);
    EXPECT_EQ(focusName(), "s");
    press(Qt::Key_Right);
    click("CmdRight");
    EXPECT_EQ(state().tries, 0) << "neither keys nor pad move while paused";
    // The key pressed during the pause must not even be shown as the last one. The caption is
    // trimmed because blanks in it count as empty.
    EXPECT_EQ(caption("Lastkey").trimmed(), "");
    wait(10'000);
    // Ten seconds of pause add nothing to the count of 3.
    EXPECT_EQ(state().elapsed, 3);

    click("Command3");
    EXPECT_EQ(runState(), kRunning);
    EXPECT_EQ(focusName(), "s");
    EXPECT_EQ(state().elapsed, 3);
    wait(1000);
    // One second after the resume the count goes from 3 to 4. The caption writes the seconds
    // without a leading zero.
    EXPECT_EQ(caption("Timet"), "0:4 Minutes");
    press(Qt::Key_Right);
    EXPECT_EQ(state().tries, 1);
}

// Paused, by Pause or by the About panel, the board is a plain grey face
// with the word "Paused" and no tile, outline or number; resumed, it is
// exactly as it was.
TEST_F(ControlsTest, APausedBoardShowsNoTilesUntilItResumes)
{
    start(oneMoveFromSolved(4));
    // Triggered before the picture is taken, so what it changes on the board is part of what a
    // pause must hide and a resume must bring back.
    window_->findChild<QAction*>("showTileNumbers")->trigger();
    const QImage playing = boardImage();
    const QRgb grey = qRgb(128, 128, 128);
    // Command3 pauses directly; Command5 opens the About panel, which pauses a running game. The
    // second pass needs the game running again, as the end of the first pass checks.
    for (const char* pauseWith : {"Command3", "Command5"}) {
        SCOPED_TRACE(pauseWith);
        click(pauseWith);
        ASSERT_EQ(phase(), Phase::Paused);
        const QImage face = boardImage();
        // Each pixel is either grey, or counted as writing if it lies in the middle rectangle. A
        // coloured pixel outside it goes into neither count, so the sum falls short of the whole
        // face.
        int greyPixels = 0;
        int writing = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                // The rectangle leaves 40 pixels at the left and right and 100 at the top and
                // bottom of a 267-pixel square, so it is centred.
                if (face.pixel(x, y) == grey)
                    ++greyPixels;
                else if (QRect(40, 100, 187, 67).contains(x, y))
                    ++writing; // the word, in the middle
            }
        // Without this a face of plain grey, with no word on it, would pass the sum below.
        EXPECT_GT(writing, 200) << "the word Paused";
        EXPECT_EQ(greyPixels + writing, face.width() * face.height()) << "nothing of a tile shows";
        // Command3 undoes its own pause, while the panel's pause ends when Command6 closes it. The
        // comparison goes through std::string because two char pointers would compare by address.
        click(pauseWith == std::string("Command3") ? "Command3" : "Command6");
        ASSERT_EQ(phase(), Phase::Running);
        EXPECT_EQ(boardImage(), playing);
    }
}

// Shows that a new game clears the pause left by the old one: the caption must be back at Pause,
// or the next click would be taken as a resume.
TEST_F(ControlsTest, ANewGameStartedWhilePausedRunsAndOffersToPause)
{
    start(oneMoveFromSolved(4));
    click("Command3");
    ASSERT_EQ(runState(), kPaused);

    // Started without a resume in between, straight from the paused state.
    start(oneMoveFromSolved(4));
    EXPECT_EQ(runState(), kRunning);
    click("Command3");
    EXPECT_EQ(runState(), kPaused) << "the first click after the new game pauses it";
}

// ---------------------------------------------------------------------------
// The About panel

enum class Act { About, CloseAbout, PauseResume, Start };

// One action of the player and the whole RunState expected right after it.
struct Step {
    Act act;
    RunState after;
};

// A prior state and the actions that follow, checked one by one, so a wrong state halfway is
// caught even if the last one comes out right.
struct AboutCase {
    const char* name;
    Prior prior;
    std::vector<Step> steps;
    friend void PrintTo(const AboutCase& row, std::ostream* os) { *os << row.name; }
};

class AboutPanel : public ControlsTest, public ::testing::WithParamInterface<AboutCase> {};

// Plays the steps of a case and checks after each the run state, whether the panel is open, the
// focus and the board. The board is compared with a picture taken in play, which must come back
// unchanged after a pause.
TEST_P(AboutPanel, KeepsTheRunStateItFindsOrThePlayerSets)
{
    ASSERT_NO_FATAL_FAILURE(bringTo(GetParam().prior));
    // In a game already paused boardImage would give the paused face, so the picture bringTo kept
    // from before the pause is used.
    QImage boardBefore = GetParam().prior == Prior::Paused ? boardInPlay_ : boardImage();
    bool panelOpen = false;
    int number = 0;
    for (const Step& step : GetParam().steps) {
        // Names the step in a failure, counted from 1, since the checks below are the same lines
        // for all steps.
        SCOPED_TRACE(::testing::Message() << "step " << ++number);
        switch (step.act) {
        case Act::About:
            click("Command5");
            panelOpen = true;
            break;
        case Act::CloseAbout:
            click("Command6");
            panelOpen = false;
            break;
        case Act::PauseResume:
            click("Command3");
            break;
        case Act::Start:
            // A new game can be started with the panel open; panelOpen stays as it is, because the
            // game does not close the panel. The new deal changes the board, so the picture to
            // compare with is taken again.
            start(oneMoveFromSolved(4));
            boardBefore = boardImage();
            break;
        }
        EXPECT_EQ(runState(), step.after);
        EXPECT_EQ(control<QWidget>("Frame4")->isVisible(), panelOpen);
        EXPECT_EQ(focusName(), "s");
        // Paused, the board hides its tiles; running or stopped, it is as it was.
        if (step.after.phase == Phase::Paused) {
            EXPECT_TRUE(board()->isShowingPausedFace());
        } else {
            EXPECT_TRUE(boardImage() == boardBefore) << "the board stays as it was";
        }
        EXPECT_EQ(endRequests_, 0) << "the panel's Exit closes the panel only";
    }
}

// Closing the panel resumes a game only if opening it did the pausing and the player has not
// decided otherwise since. In OpenedTwice the second opening finds a paused game but must not
// forget that the first one paused it. In RemembersNothing the player pauses between two openings,
// so the second closing leaves the game paused.
INSTANTIATE_TEST_SUITE_P(
    EveryState, AboutPanel,
    ::testing::Values(
        AboutCase{"PausesARunningGameAndResumesIt",
                  Prior::Running,
                  {{Act::About, kPaused}, {Act::CloseAbout, kRunning}}},
        AboutCase{"LeavesAPausedGamePaused",
                  Prior::Paused,
                  {{Act::About, kPaused}, {Act::CloseAbout, kPaused}}},
        AboutCase{"ChangesNothingBeforeTheFirstGame",
                  Prior::BeforeFirstGame,
                  {{Act::About, kIdle}, {Act::CloseAbout, kIdle}}},
        AboutCase{"ChangesNothingAfterAWin",
                  Prior::AfterWin,
                  {{Act::About, kWon}, {Act::CloseAbout, kWon}}},
        AboutCase{
            "ResumedInsideStaysRunning",
            Prior::Running,
            {{Act::About, kPaused}, {Act::PauseResume, kRunning}, {Act::CloseAbout, kRunning}}},
        AboutCase{"ResumedAndPausedInsideStaysPaused",
                  Prior::Running,
                  {{Act::About, kPaused},
                   {Act::PauseResume, kRunning},
                   {Act::PauseResume, kPaused},
                   {Act::CloseAbout, kPaused}}},
        AboutCase{
            "PausedGameResumedInsideStaysRunning",
            Prior::Paused,
            {{Act::About, kPaused}, {Act::PauseResume, kRunning}, {Act::CloseAbout, kRunning}}},
        AboutCase{"OpenedTwiceStillResumesTheGameItPaused",
                  Prior::Running,
                  {{Act::About, kPaused}, {Act::About, kPaused}, {Act::CloseAbout, kRunning}}},
        AboutCase{"ANewGameInsideKeepsRunning",
                  Prior::Running,
                  {{Act::About, kPaused}, {Act::Start, kRunning}, {Act::CloseAbout, kRunning}}},
        AboutCase{"ANewGameInsideAPausedOneKeepsRunning",
                  Prior::Paused,
                  {{Act::About, kPaused}, {Act::Start, kRunning}, {Act::CloseAbout, kRunning}}},
        AboutCase{"RemembersNothingOfAnEarlierOpening",
                  Prior::Running,
                  {{Act::About, kPaused},
                   {Act::CloseAbout, kRunning},
                   {Act::PauseResume, kPaused},
                   {Act::About, kPaused},
                   {Act::CloseAbout, kPaused}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Exit

struct ExitCase {
    const char* name;
    Prior prior;
    // Opens the panel before the exit button is clicked. In a running game this also pauses it.
    bool aboutOpen;
    friend void PrintTo(const ExitCase& row, std::ostream* os) { *os << row.name; }
};

// The click only asks for the end; the fixture counts the requests, and the window lives on to be
// examined.
class ExitButton : public ControlsTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitButton, RequestsTheEndOnceAndDoesNothingElse)
{
    ASSERT_NO_FATAL_FAILURE(bringTo(GetParam().prior));
    if (GetParam().aboutOpen)
        click("Command5");
    // Taken after the panel has opened, so with it open the state to keep is the paused one, not
    // the running one bringTo left.
    const RunState run = runState();
    const GameState before = state();
    const std::size_t messagesBefore = messages_->shown.size();

    click("Command4");

    EXPECT_EQ(endRequests_, 1);
    EXPECT_EQ(runState(), run);
    EXPECT_TRUE(state() == before);
    EXPECT_EQ(control<QWidget>("Frame4")->isVisible(), GetParam().aboutOpen);
    EXPECT_EQ(messages_->shown.size(), messagesBefore) << "nothing is asked";
}

// The panel case starts from a running game, so an exit that closed the panel would show in both
// the run state and the panel's visibility.
INSTANTIATE_TEST_SUITE_P(EveryState, ExitButton,
                         ::testing::Values(ExitCase{"BeforeFirstGame", Prior::BeforeFirstGame,
                                                    false},
                                           ExitCase{"MidGame", Prior::Running, false},
                                           ExitCase{"Paused", Prior::Paused, false},
                                           ExitCase{"AfterWin", Prior::AfterWin, false},
                                           ExitCase{"WithAboutOpen", Prior::Running, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Picture loading

// The entries the dialog always had, in their order, then PNG, WebP, HEIC
// and AVIF, then every kind at once, preselected.
const QString kFilterList = QStringLiteral(
    "Bitmap Files (*.bmp)|*.bmp|Gif Files (*.gif)|*.gif|Jpeg Files (*.jpg)|*.jpg;*.jpeg;*.jpe|"
    "Pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.jpeg;*.jpe;*.gif|Png Files (*.png)|*.png|"
    "WebP Files (*.webp)|*.webp|HEIC/HEIF Pictures (*.heic;*.heif)|*.heic;*.heif;*.hif|"
    "AVIF Pictures (*.avif)|*.avif|"
    "All pictures|*.bmp;*.gif;*.jpg;*.jpeg;*.jpe;*.png;*.webp;*.heic;*.heif;*.hif;*.avif");

// The title for files that yield no picture. One that can be read but is too small comes under
// "Picture Rejected" instead.
const QString kNotLoaded = QStringLiteral("Picture Not Loaded");

// All a load may not touch, caught at one moment.
struct Snapshot {
    // The pixmap's cache key, which differs once the pixmap is altered or replaced, so even a
    // reload of the very same pixels would be noticed.
    qint64 source;
    QImage board;
    GameState game;
    RunState run;
};

// Gives each test a folder of its own for picture files and two ways in: choose goes through the
// dialog, load takes the path directly. Snapshot and expectUnchanged frame a load that must leave
// things alone.
class PictureLoading : public ControlsTest {
protected:
    QString write(const QString& name, const QByteArray& bytes) const
    {
        return writeFile(QDir(folder_.path()), name, bytes);
    }
    // Gives the file the suffix of its encoding and returns the full path, ready for choose or
    // load.
    QString save(const QString& baseName, const QImage& picture,
                 Encoding encoding = Encoding::Bmp) const
    {
        return write(baseName + QLatin1Char('.') + suffix(encoding), encoded(picture, encoding));
    }

    void SetUp() override
    {
        // Comes first, since it sets up the window whose pictures are configured below.
        ControlsTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        // Most cases look at what of a picture is kept pixel for pixel: its
        // natural size. Fitted whole, the start-up choice, has cases of its own.
        window_->pictures().setFitWhole(false);
    }
    void choose(const QString& path) { choosePicture(path); }

    // A game under way: tiles off home, a move made, time on the clock.
    void playAWhile()
    {
        // Leaves the blank at column 3, row 3, one move counted and one second gone, so a load
        // that reset any of these would differ from the snapshot.
        start(oneMoveFromSolved(4));
        click("CmdRight");
        wait(1000);
    }

    PictureBox* source() const { return control<PictureBox>("p"); }
    // Returns whether the picture was taken, which a choice made through the dialog does not tell.
    bool load(const QString& path) { return loadPicture(path); }
    Snapshot snapshot() const
    {
        return {source()->picture().cacheKey(), boardImage(), state(), runState()};
    }
    // Takes a second snapshot and compares it member by member, so a failure tells which part
    // changed. It must be called before anything else moves the game or its clock.
    void expectUnchanged(const Snapshot& before) const
    {
        const Snapshot now = snapshot();
        EXPECT_EQ(now.source, before.source) << "p keeps its picture";
        EXPECT_TRUE(now.board == before.board) << "the board is not repainted";
        EXPECT_TRUE(now.game == before.game);
        EXPECT_EQ(now.run, before.run);
    }

    // The folder and the files in it are removed when the test ends.
    QTemporaryDir folder_;
};

struct Accepted {
    const char* name;
    QSize size;
    Encoding encoding;
    // False for JPEG, whose decoded pixels differ from those encoded; for it the size and the
    // display are checked, but not the pixels against the original.
    bool lossless;
    friend void PrintTo(const Accepted& row, std::ostream* os) { *os << row.name; }
};

class AcceptedPicture : public PictureLoading, public ::testing::WithParamInterface<Accepted> {};

// The load replaces the picture in p at once, while the board keeps the old one until it is next
// painted.
TEST_P(AcceptedPicture, IsShownInPAtOnceWhileTheGameGoesOn)
{
    playAWhile();
    const Snapshot before = snapshot();
    const QImage picture = blockPicture(GetParam().size);
    const QString path = save(QStringLiteral("mine"), picture, GetParam().encoding);

    choose(path);

    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(focusName(), "s");
    // Only what p can show, 267 pixels square from the top left, is kept.
    const QSize kept = GetParam().size.boundedTo({267, 267});
    // For example 400 x 263 is kept as 267 x 263, and 263 x 500 as 263 x 267; a picture of 263 x
    // 263 is kept whole.
    EXPECT_EQ(source()->picture().size(), kept);
    if (GetParam().lossless) {
        // QImages of different formats compare unequal even with the same colours, so both sides
        // are converted to one format first.
        EXPECT_TRUE(source()->picture().toImage().convertToFormat(QImage::Format_RGB32) ==
                    picture.copy(QRect({0, 0}, kept)).convertToFormat(QImage::Format_RGB32));
    }

    // p shows it now, from its top-left corner, cut off at its edges.
    const QImage shown = source()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage decoded = source()->picture().toImage().convertToFormat(QImage::Format_RGB32);
    // The part the grab and the kept picture have in common: a picture of 263 pixels ends before a
    // wider grab does, and what lies beyond it is not compared.
    const QRect reach = shown.rect() & decoded.rect();
    EXPECT_TRUE(shown.copy(reach) == decoded.copy(reach));

    // The game goes on untouched, the board still cut from the old picture.
    EXPECT_TRUE(boardImage() == before.board);
    EXPECT_TRUE(state() == before.game);
    EXPECT_EQ(runState(), kRunning);
}

// 263 is the least side that passes, so it appears in both directions, together with the BMP
// variants that are decoded differently.
INSTANTIATE_TEST_SUITE_P(
    LargeEnough, AcceptedPicture,
    ::testing::Values(Accepted{"Bmp300x300", {300, 300}, Encoding::Bmp, true},
                      Accepted{"Bmp263x263", {263, 263}, Encoding::Bmp, true},
                      Accepted{"RunLengthBmp300x300", {300, 300}, Encoding::BmpRunLength, true},
                      Accepted{"CoreHeaderBmp263x263", {263, 263}, Encoding::BmpCoreHeader, true},
                      Accepted{"Gif400Wide263High", {400, 263}, Encoding::Gif, true},
                      Accepted{"Jpeg263Wide500High", {263, 500}, Encoding::Jpeg, false},
                      Accepted{"Png300x300", {300, 300}, Encoding::Png, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Loads a picture in the middle of a game and shows that one move repaints all sixteen cells from
// it, not just the two that changed, and that the next game uses it too.
TEST_F(PictureLoading, TheNextMoveAndTheNextGamePaintTheBoardFromTheNewPicture)
{
    start(oneMoveFromSolved(4));
    ASSERT_TRUE(load(save(QStringLiteral("blocks"), blockPicture({300, 300}))));
    // Taken after the load, so it still shows the old picture and must differ from the board after
    // the move.
    const QImage old = boardImage();
    const auto expectBoardFromBlocks = [&] {
        wait(100); // the glide's end
        const QImage painted = boardImage();
        for (int column = 1; column <= 4; ++column) {
            for (int row = 1; row <= 4; ++row) {
                const int tile = state().tileAt({column, row});
                // A tile shows the part of the picture that belongs to its home, wherever it lies
                // now. Tile 11 at column 4, row 3 has its home at column 3, row 3, so the colour
                // of block (2, 2) is expected, counted from 0.
                const Cell home = cellOf(tile, 4);
                const QRgb expected =
                    tile == 16 ? qRgb(128, 128, 128) : blockColour(home.x - 1, home.y - 1);
                // The cells are 67 pixels apart and 33 is the middle of one, so columns 1 to 4 are
                // sampled at x = 33, 100, 167 and 234, clear of the tiles' edges.
                EXPECT_EQ(painted.pixel((column - 1) * 67 + 33, (row - 1) * 67 + 33), expected)
                    << "cell " << column << "," << row << " tile " << tile;
            }
        }
    };

    click("CmdRight");
    EXPECT_EQ(state().tries, 1);
    EXPECT_EQ(state().tileAt({4, 3}), 11) << "the arrangement the move made";
    EXPECT_EQ(state().tileAt({3, 3}), 16);
    expectBoardFromBlocks();
    EXPECT_FALSE(boardImage() == old);

    start(blankAtTopOfLastColumn(4));
    expectBoardFromBlocks();
}

// A picture that decodes well but is too small, with the whole text of the message it must bring.
struct Rejected {
    const char* name;
    QSize size;
    const char* message;
    friend void PrintTo(const Rejected& row, std::ostream* os) { *os << row.name; }
};

class RejectedPicture : public PictureLoading, public ::testing::WithParamInterface<Rejected> {};

// The file itself is in order, so the message informs instead of warning, and p keeps the picture
// it had.
TEST_P(RejectedPicture, IsRefusedWithItsSizeInTwipsAndChangesNothingElse)
{
    playAWhile();
    const Snapshot before = snapshot();
    const QImage picture = blockPicture(GetParam().size);

    choose(save(QStringLiteral("small"), picture));

    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetParam().message);
    EXPECT_EQ(messages_->shown[0].title, "Picture Rejected");
    EXPECT_EQ(messages_->shown[0].icon, MessageBox::Icon::Information);
    EXPECT_EQ(focusName(), "s");
    expectUnchanged(before);
}

// Twips are pixels plus 4, times 15: 262 gives 266 * 15 = 3990 and fails the limit of 4000, 263
// gives 4005 and passes it. One short side is enough to be refused, however long the other is.
INSTANTIATE_TEST_SUITE_P(
    TooSmall, RejectedPicture,
    ::testing::Values(
        Rejected{"Height262Width300",
                 {300, 262},
                 "The Picture should be 4000 X 4000 \r\n\r\n"
                 "Selected picture size was Height : 3990 Width 4560\r\n\r\n"
                 "It needs at least 263 \u00d7 263 pixels; this one is 300 \u00d7 262."},
        Rejected{"Width1000Height200",
                 {1000, 200},
                 "The Picture should be 4000 X 4000 \r\n\r\n"
                 "Selected picture size was Height : 3060 Width 15060\r\n\r\n"
                 "It needs at least 263 \u00d7 263 pixels; this one is 1000 \u00d7 200."},
        Rejected{"Height263Width262",
                 {262, 263},
                 "The Picture should be 4000 X 4000 \r\n\r\n"
                 "Selected picture size was Height : 4005 Width 3990\r\n\r\n"
                 "It needs at least 263 \u00d7 263 pixels; this one is 262 \u00d7 263."},
        Rejected{"Square100",
                 {100, 100},
                 "The Picture should be 4000 X 4000 \r\n\r\n"
                 "Selected picture size was Height : 1560 Width 1560\r\n\r\n"
                 "It needs at least 263 \u00d7 263 pixels; this one is 100 \u00d7 100."}),
    [](const auto& info) { return std::string(info.param.name); });

// The file is made by a function because the rows exist before any test has its folder. A plain
// function pointer is enough, as the lambdas capture nothing.
struct BadFile {
    const char* name;
    // Makes the file in the folder and returns the path to choose.
    QString (*make)(const QDir& folder);
    // What the message must say is wrong, besides naming the file.
    const char* why;
    friend void PrintTo(const BadFile& row, std::ostream* os) { *os << row.name; }
};

// Covers files that are no picture, files cut off in the middle, paths that are no file, and
// headers that claim a huge size. The text expected differs with the cause, so a general error
// message would not pass.
const BadFile kBadFiles[] = {
    {"TextNamedJpeg",
     [](const QDir& d) {
         // Named like a JPEG but plain text: the refusal must come from the content, not from the
         // suffix.
         return writeFile(d, "letter.jpg", "Dear player,\nthis is no picture.\n");
     },
     "not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture"},
    {"Empty", [](const QDir& d) { return writeFile(d, "empty.bmp", {}); }, "empty"},
    {"JpegCutInHalf", [](const QDir& d) { return cutInHalf(d, "half", Encoding::Jpeg); },
     "cut short"},
    {"GifCutInHalf", [](const QDir& d) { return cutInHalf(d, "half", Encoding::Gif); },
     "cut short"},
    {"BmpCutInHalf", [](const QDir& d) { return cutInHalf(d, "half", Encoding::Bmp); },
     "cut short"},
    {"RunLengthBmpCutInHalf",
     [](const QDir& d) { return cutInHalf(d, "half", Encoding::BmpRunLength); }, "cut short"},
    {"CoreHeaderBmpCutInHalf",
     [](const QDir& d) { return cutInHalf(d, "half", Encoding::BmpCoreHeader); }, "cut short"},
    {"Folder",
     [](const QDir& d) {
         // A folder whose name fits the picture filters, so its name alone does not give it away.
         d.mkdir("album.bmp");
         return d.filePath("album.bmp");
     },
     "folder"},
    {"Missing", [](const QDir& d) { return d.filePath("gone.gif"); }, "does not exist"},
    {"BmpDeclaresThirtyThousandSquareWithoutItsPixels",
     [](const QDir& d) { return writeFile(d, "vast.bmp", oversizedBmp(30000, 30000)); },
     "cut short"},
    {"GifDeclaresThirtyThousandSquare",
     [](const QDir& d) {
         // Here the claimed size is itself the reason given, while the BMP and the JPEG claiming
         // as much are reported for the data they lack.
         return writeFile(d, "vast.gif", claimingSize(Encoding::Gif, 30000, 30000));
     },
     "30000 × 30000 pixels it is too large"},
    {"JpegDeclaresThirtyThousandSquareWithoutItsData",
     [](const QDir& d) {
         return writeFile(d, "vast.jpg", claimingSize(Encoding::Jpeg, 30000, 30000));
     },
     "damaged"},
};

class BadPictureFile : public PictureLoading, public ::testing::WithParamInterface<BadFile> {};

// Loads a good picture first, so there is one of the player's own to lose, then checks that the
// bad file brings one warning naming it and leaves that picture in place.
TEST_P(BadPictureFile, GetsAMessageAndChangesNothing)
{
    playAWhile();
    ASSERT_TRUE(load(save(QStringLiteral("good"), blockPicture({300, 300}))));
    const Snapshot before = snapshot();
    const QString path = GetParam().make(QDir(folder_.path()));

    choose(path);

    ASSERT_EQ(messages_->shown.size(), 1u);
    const auto& shown = messages_->shown[0];
    EXPECT_EQ(shown.title, kNotLoaded);
    EXPECT_EQ(shown.icon, MessageBox::Icon::Warning);
    EXPECT_TRUE(shown.text.contains(QFileInfo(path).fileName())) << shown.text.toStdString();
    // The reason is read as UTF-8 because one of them holds a multiplication sign.
    EXPECT_TRUE(shown.text.contains(QString::fromUtf8(GetParam().why))) << shown.text.toStdString();
    EXPECT_EQ(focusName(), "s");
    expectUnchanged(before);
    // Comes after the messages have been counted, as a refused direct load shows a message too.
    EXPECT_FALSE(load(path)) << "a direct load refuses it too";
}

INSTANTIATE_TEST_SUITE_P(NoPicture, BadPictureFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// No widget can be 25 million pixels high: the picture is measured from the
// size its header gives.
TEST_F(PictureLoading, APictureTallerThanAnyWidgetIsMeasuredByItsHeader)
{
    playAWhile();
    const Snapshot before = snapshot();

    // One pixel wide, so the width is (1 + 4) * 15 = 75 twips, and the height (25,000,000 + 4) *
    // 15 = 375,000,060, which still fits a 32-bit int.
    choose(writeTallBitmap(QDir(folder_.path()), "tall.bmp", 25'000'000, qRgb(12, 34, 56)));

    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].title, "Picture Rejected");
    EXPECT_EQ(messages_->shown[0].text,
              "The Picture should be 4000 X 4000 \r\n\r\n"
              "Selected picture size was Height : 375000060 Width 75\r\n\r\n"
              "It needs at least 263 \u00d7 263 pixels; this one is 1 \u00d7 25000000.");
    expectUnchanged(before);
}

TEST_F(PictureLoading, AFileThatCannotBeReadGetsAMessage)
{
    const QString path = save(QStringLiteral("locked"), blockPicture({300, 300}));
    // Root reads a file whatever its permission bits say, so the test has to run as an ordinary
    // user from here on. The object must live until the load has been tried.
    const AsOrdinaryUser user(folder_.path().toStdString());
    ASSERT_EQ(user.problem(), "");
    // Takes away all permissions, reading included; the file had to be written before this.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions{}));
    const Snapshot before = snapshot();

    EXPECT_FALSE(load(path));

    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].title, kNotLoaded);
    EXPECT_TRUE(messages_->shown[0].text.contains(QStringLiteral("locked.bmp")));
    expectUnchanged(before);
}

// Opens the dialog after a picture was taken, after nothing, and again for a cancelled choice and
// a refused picture, since any of these might have changed what the next opening offers.
TEST_F(PictureLoading, EveryOpeningOffersThePictureFiltersWithTheLastPreselected)
{
    const QString picture = save(QStringLiteral("good"), blockPicture({300, 300}));
    choose(picture);
    // An empty answer stands for a dialog the player cancels.
    files_->answer.reset();
    click("Command2");
    choose(save(QStringLiteral("small"), blockPicture({100, 100})));

    const QStringList expected = CommonDialog::nameFilters(kFilterList);
    // The list holds a description and its patterns by turns, separated by bars: eighteen parts
    // make nine filters, and index 8 is the last.
    ASSERT_EQ(expected.size(), 9);
    ASSERT_EQ(files_->offered.size(), 3u);
    for (const auto& offer : files_->offered) {
        EXPECT_EQ(offer.nameFilters, expected);
        EXPECT_EQ(offer.selected, expected.at(8));
    }
}

TEST_F(PictureLoading, CancellingTheDialogDoesNothing)
{
    // A picture is chosen first, so that there is an earlier name a cancelled dialog could wrongly
    // fall back on.
    playAWhile();
    choose(save(QStringLiteral("good"), blockPicture({300, 300})));
    ASSERT_TRUE(messages_->shown.empty());
    const Snapshot before = snapshot();

    files_->answer.reset();
    click("Command2");

    // Two openings in all: the click did open the dialog, so it was not the button that did
    // nothing.
    EXPECT_EQ(files_->offered.size(), 2u);
    EXPECT_TRUE(messages_->shown.empty());
    expectUnchanged(before); // the name chosen last is not loaded again
}

// Checks the measure by itself, without window or file: (pixels + 4) * 15 twips on each side, and
// large enough only if both exceed 4000.
TEST(SizeRule, MeasuresThePictureInABorderedBoxAndWantsMoreThan4000TwipsEachWay)
{
    struct Row {
        const char* name;
        PictureSize natural;
        PictureMeasure measure;
        bool largeEnough;
    };
    // The picture is given as width and height, the measure as height and width: {300, 262}
    // becomes {3990, 4560}. Nothing at all still measures 4 * 15 = 60 each way, for the border.
    const Row rows[] = {
        {"263 square is the least that passes", {263, 263}, {4005, 4005}, true},
        {"262 high fails however wide", {300, 262}, {3990, 4560}, false},
        {"262 wide fails however high", {262, 300}, {4560, 3990}, false},
        {"both sides short", {200, 150}, {2310, 3060}, false},
        {"a phone's photo", {8000, 6000}, {90060, 120060}, true},
        {"taller than any widget", {75 - 4, 25'000'000}, {375'000'060, 1125}, false},
        {"nothing at all", {0, 0}, {60, 60}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PictureMeasure measure = measurePicture(row.natural);
        EXPECT_EQ(measure.heightTwips, row.measure.heightTwips);
        EXPECT_EQ(measure.widthTwips, row.measure.widthTwips);
        EXPECT_EQ(measure.largeEnough(), row.largeEnough);
    }
}

// The real dialog, as Qt reads the filters it is given.
// The names the dialog lists, and lets the player pick, in the folder it shows.
QStringList listedNames(QFileDialog* dialog)
{
    // Found by the name Qt's own dialog gives its list. A dialog without it yields no names, and
    // the caller's comparison then fails.
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    if (list == nullptr)
        return {};
    QAbstractItemModel* model = list->model();
    // The folder is read in the background, and its names come in batches.
    while (model->rowCount(list->rootIndex()) < 5) {
        // The model adds its rows in this thread's event loop, so none can slip in between the
        // count above and the spy. A signal for another folder just leads to one more round.
        QSignalSpy rows(model, &QAbstractItemModel::rowsInserted);
        // Gives up with an empty list after the bound, so a folder that is never read fails the
        // test instead of hanging it.
        if (!rows.wait(int(std::chrono::milliseconds(test::kThreadBound).count())))
            return {};
    }
    QStringList names;
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        const QModelIndex item = model->index(row, 0, list->rootIndex());
        // A row the filters rule out may be present but disabled; the player cannot pick it, so it
        // is left out.
        if (item.flags() & Qt::ItemIsEnabled)
            names << item.data().toString();
    }
    // The sort goes by character code, capitals first, which puts PHOTO.JPG before a.bmp in the
    // list expected.
    names.sort();
    return names;
}

// Opens the dialog twice, to be cancelled and to be answered, and looks inside it while it is
// open. The mixed-case names must pass the lower-case patterns, and f.txt must not be listed.
TEST(RealFileDialog, ListsThePicturesUnderTheirFiltersAndReturnsTheChosenFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"a.bmp", "PHOTO.JPG", "b.jpeg", "c.JPE", "d.gif", "e.png", "f.txt"})
        writeFile(QDir(folder.path()), QString::fromLatin1(name), "x");
    // A size as wide as the widest ("953.67 MiB"); a hole, which takes no
    // room on disk.
    QFile large(QDir(folder.path()).filePath(QStringLiteral("a.bmp")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(999'999'999));
    large.close();
    const QString chosen = QDir(folder.path()).filePath(QStringLiteral("d.gif"));
    const QStringList filters = CommonDialog::nameFilters(kFilterList);
    ASSERT_EQ(filters.size(), 9);

    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "chosen" : "cancelled");
        QtFileChooser chooser(nullptr);
        QStringList offered;
        QString selected;
        QStringList listed;
        QString openedIn;
        QSize size;
        QList<int> cut; // the columns too narrow for what they hold
        // Set up before chooseFile, which does not return until the dialog closes. The callback
        // runs in the meantime and stores what it sees in the locals above, which are checked
        // afterwards.
        ModalCloser closer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog == nullptr)
                return;
            if (const auto* types = dialog->findChild<QComboBox*>("fileTypeCombo")) {
                for (int i = 0; i < types->count(); ++i)
                    offered << types->itemText(i);
                selected = types->currentText();
            }
            openedIn = dialog->directory().absolutePath();
            size = dialog->size();
            listed = listedNames(dialog);
            // Each column but the names is as wide as the widest it holds.
            if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
                // Has the rows laid out now, so the widths below are read from a finished layout.
                details->doItemsLayout();
                // Qt's styles keep this much clear on each side of a text.
                const int margin =
                    details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, details) +
                    1;
                const QModelIndex shown = details->rootIndex();
                for (int column = 1; column < details->header()->count(); ++column) {
                    for (int row = 0; row < details->model()->rowCount(shown); ++row) {
                        const QString text =
                            details->model()->index(row, column, shown).data().toString();
                        // A column is cut when a text and its margin on both sides need more than
                        // the section's width; it is noted once, however many rows are too wide.
                        if (details->fontMetrics().horizontalAdvance(text) + 2 * margin >
                                details->header()->sectionSize(column) &&
                            !cut.contains(column))
                            cut << column;
                    }
                }
            } else {
                // Without the details view nothing could be measured, and an empty list would
                // pass; -1 makes the check fail instead.
                cut << -1;
            }
            if (accept) {
                // As the player types it: the name field has the focus, and
                // QFileDialog::selectFile leaves a focused field alone.
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
                // QFileDialog::accept is protected, so it is called through QDialog, where it is
                // public. Being virtual, it still runs QFileDialog's own code, which takes the
                // name from the field.
                static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
            }
        });
        const std::optional<QString> answer =
            chooser.chooseFile(filters, filters.at(8), folder.path());

        // One modal window in all, so no question or error box came up besides the dialog.
        EXPECT_EQ(closer.opened(), 1);
        EXPECT_EQ(offered,
                  (QStringList{"Bitmap Files (*.bmp)", "Gif Files (*.gif)", "Jpeg Files (*.jpg)",
                               "Pictures (*.bmp;*.jpg;*.gif)", "Png Files (*.png)",
                               "WebP Files (*.webp)", "HEIC/HEIF Pictures (*.heic;*.heif)",
                               "AVIF Pictures (*.avif)", "All pictures"}));
        EXPECT_EQ(selected, "All pictures");
        EXPECT_EQ(listed, (QStringList{"PHOTO.JPG", "a.bmp", "b.jpeg", "c.JPE", "d.gif", "e.png"}));
        EXPECT_EQ(openedIn, QDir(folder.path()).absolutePath());
        EXPECT_GE(size.width(), 820) << "no column cut at its default width";
        EXPECT_GE(size.height(), 560);
        EXPECT_TRUE(cut.isEmpty()) << "columns cut: " << cut.size();
        // A cancelled dialog gives no value at all, not an empty path, so callers can tell it from
        // a choice.
        if (accept)
            EXPECT_EQ(answer, chosen);
        else
            EXPECT_EQ(answer, std::nullopt);
    }
}

} // namespace
