// A game is never lost: kept when the window goes and brought back paused,
// a new deal taken back, games saved and opened, deals played by number,
// and the rules of a game held by the session alone.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>

#include "engine/deal_number.h"
#include "storage/whole_file.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/window_fixture.h"
#include "ui/application.h"
#include "ui/game_keeper.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// A file that cannot be opened reads as empty, so callers cannot tell a missing file from an empty
// one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    // The folder may not exist yet when a test plants a file before any window has made it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT leaves this helper alone; the calling test is marked as failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// ---------------------------------------------------------------------------
// The session alone, without a window.

class SessionAlone : public ::testing::Test {
public:
    // Deals these tiles at Start.
    void start(const std::vector<int>& tiles)
    {
        // The size comes from the number of tiles: 16 give 4, 9 give 3. Rounding guards against a
        // root that falls just under the whole number. Size and tiles must both be set before
        // newGame() asks for them.
        session.setSize(int(std::lround(std::sqrt(double(tiles.size())))));
        random.deal(tiles);
        session.newGame();
    }

    // The order of these members matters. The session refers to the random source, the clock and
    // the bests, so it is declared last and destroyed first; the bests take their path from the
    // folder declared before them.
    ScriptedRandom random;
    SteppedTimeSource time;
    QTemporaryDir data;
    BestResults bests{data.filePath(QStringLiteral("best-results.txt"))};
    GameSession session{random, time, [] { return std::uint64_t(42); }, &bests};
};

std::vector<int> twoAwayOn3()
{
    return tilesOf(afterMoves(3, {Direction::Right, Direction::Down}));
}

TEST_F(SessionAlone, UndoRightAfterANewDealBringsBackTheGameThatWasLeft)
{
    start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down, Direction::Right})));
    session.move(Direction::Left);
    // The time source counts milliseconds and the state's clock whole seconds, so this shows as 7
    // below.
    time.advance(7000);
    // A copy, so it keeps the left game as it stood while the session goes on to the next deal.
    const GameRecord left = session.record();

    start(twoAwayOn3());
    ASSERT_TRUE(session.canUndo());
    session.undo();
    EXPECT_EQ(session.record(), left) << "board, tries, clock and history as they were";
    EXPECT_EQ(session.phase(), Phase::Running);
    EXPECT_EQ(session.state().elapsed, 7);
    // An undo counts as a try of its own: one move made 1, and taking it back makes 2.
    session.undo();
    EXPECT_EQ(session.state().tries, 2) << "then the left game's own moves are taken back";

    start(twoAwayOn3());
    // The game left here has size 4. Had the undo gone past the new deal to that game, the size
    // would read 4 and not 3.
    session.move(Direction::Up);
    session.undo();
    EXPECT_EQ(session.state().size, 3) << "after the new deal's first move, only its moves go back";
}

TEST_F(SessionAlone, APanelPausesOnlyAGameItFindsRunningAndResumesOnlyThatOne)
{
    start(twoAwayOn3());
    session.openPanel();
    EXPECT_EQ(session.phase(), Phase::Paused);
    session.closePanel();
    EXPECT_EQ(session.phase(), Phase::Running);

    // Resuming and pausing by hand while the panel is open ends the panel's claim on the pause, so
    // closing it must not start the clock again.
    session.openPanel();
    session.resume();
    session.pause();
    session.closePanel();
    EXPECT_EQ(session.phase(), Phase::Paused) << "the player paused it meanwhile";

    // The game is still paused from the step above, so this panel has paused nothing and has
    // nothing to resume.
    session.openPanel();
    session.closePanel();
    EXPECT_EQ(session.phase(), Phase::Paused) << "a paused game stays paused";
}

// Every way a game began, and whether its win counts among the bests.
struct Beginning {
    const char* name;
    // Gets the fixture as well as the session, since a beginning may need the random source and
    // the clock to build a second session.
    std::function<void(SessionAlone&, GameSession&)> begin;
    bool counted;
};

class FairRecords : public SessionAlone, public ::testing::WithParamInterface<Beginning> {};

TEST_P(FairRecords, OnlyAFreshDealPlayedFromItsStartCounts)
{
    // Each case starts from the same fresh deal and must leave the board one Up from solved and
    // running, or the winning move below fails.
    start(oneMoveFromSolved(3));
    GetParam().begin(*this, session);
    ASSERT_EQ(session.move(Direction::Up), MoveReading::Kind::Move);
    ASSERT_EQ(session.phase(), Phase::Won);
    EXPECT_EQ(session.lastWin().counted, GetParam().counted);
    // Looks at the stored results besides the win's own flag. The fixture makes a new results
    // folder for each test, so a record for size 3 can come from this win alone.
    EXPECT_EQ(bests.records().of(3).tries.has_value(), GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBeginning, FairRecords,
    ::testing::Values(Beginning{"Fresh", [](SessionAlone&, GameSession&) {}, true},
                      Beginning{"Restarted", [](SessionAlone&, GameSession& s) { s.restart(); },
                                false},
                      Beginning{"BroughtBackAfterClosing",
                                [](SessionAlone& test, GameSession& s) {
                                    // Stands for the next run of the program: the record passes
                                    // into a second session and back, so whatever makes a deal
                                    // count has to survive being recorded and replayed twice. With
                                    // no bests given, this session stores nothing itself.
                                    GameSession again(test.random, test.time, {}, nullptr);
                                    again.bringBack(*replay(s.record()).game);
                                    s.bringBack(*replay(again.record()).game);
                                    // A game brought back is paused, and the winning move needs a
                                    // running one.
                                    s.resume();
                                },
                                true},
                      Beginning{"Opened",
                                [](SessionAlone&, GameSession& s) {
                                    s.open(*replay(s.record()).game);
                                    s.resume();
                                },
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionAlone, ANumberedDealIsTheBoardItsNumberDealsAndDoesNotCount)
{
    // The scripted source deals tiles handed to it; this test needs a source whose boards follow
    // from a deal number.
    NumberedRandom numbered;
    GameSession dealing(numbered, time, {}, &bests);
    const DealNumber number{5, 2718281828};
    dealing.playDeal(number);
    EXPECT_EQ(tilesOf(dealing.state()), tilesOf(dealNumbered(number)));
    EXPECT_EQ(dealing.dealNumber(), number);
    // Playing a numbered deal also sets the size for the next one, so the newGame() below deals a
    // 5 x 5 board.
    EXPECT_EQ(dealing.nextSize(), 5);
    EXPECT_FALSE(dealing.counts());

    dealing.newGame();
    EXPECT_TRUE(dealing.counts());
    // Has to stop the test when there is no number, because the next check dereferences it.
    ASSERT_TRUE(dealing.dealNumber());
    EXPECT_EQ(tilesOf(dealing.state()), tilesOf(dealNumbered(*dealing.dealNumber())))
        << "a fresh deal is the board its own number deals";
}

// ---------------------------------------------------------------------------
// The window: kept when it goes, brought back paused.

class KeptGame : public WindowTest {
protected:
    QAction* action(const char* name) const { return window_->findChild<QAction*>(name); }
    // Three moves into a 4 x 4 game, five seconds on its clock.
    void playABit()
    {
        // The three keys below run back over the last three of these five moves, so the board is
        // left unsolved and the game running, with 3 tries.
        start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down, Direction::Right,
                                     Direction::Down, Direction::Right})));
        wait(5000);
        press(Qt::Key_Left);
        press(Qt::Key_Up);
        press(Qt::Key_Left);
    }
    QStringList keptFiles() const
    {
        // Games are written in the background, so the folder is listed after the writer has
        // finished; otherwise the list could miss a file just made or show one about to go.
        EXPECT_TRUE(window_->keeper().waitUntilWritten(kThreadBound));
        // The pattern leaves out files set aside, whose names end in ".unusable".
        return QDir(keptGamesFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files);
    }
    void reopen()
    {
        // The old window must be gone before the new one opens: a game that another window still
        // holds is not brought back.
        window_.reset();
        openWindow();
    }
};

struct WayOut {
    const char* name;
    // Takes the base fixture, as EveryWayOut is declared further down and itself needs this type;
    // the cases cast back to it.
    std::function<void(KeptGame&)> leave;
};

class EveryWayOut : public KeptGame, public ::testing::WithParamInterface<WayOut> {
public:
    // Public, because the cases' lambdas stand outside the class and cannot reach the fixture's
    // protected click() and window_.
    void clickExit() { click("Command4"); }
    void closeWindow() { window_->close(); }
};

TEST_P(EveryWayOut, KeepsTheGameAndTheNextStartBringsItBackPaused)
{
    playABit();
    // Record and caption are read before leaving, since reopen() destroys the window they come
    // from.
    const GameRecord played = session().record();
    const QString clock = caption("Timet");
    GetParam().leave(*this);
    reopen();

    EXPECT_EQ(phase(), Phase::Paused);
    EXPECT_EQ(session().record(), played);
    EXPECT_TRUE(board()->isShowingPausedFace());
    EXPECT_EQ(caption("Tries"), "3");
    EXPECT_EQ(caption("Timet"), clock);
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "&Resume");
    EXPECT_EQ(control<QComboBox>("NoX")->currentText(), "4");
    EXPECT_TRUE(messages_->shown.empty());

    click("Command3");
    ASSERT_TRUE(action("undo")->isEnabled());
    // Undo adds a try, so 3 becomes 4. With no history there would be nothing to take back and the
    // count would stay at 3.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state().tries, 4) << "the history came back with it";
}

INSTANTIATE_TEST_SUITE_P(
    ExitCloseAndSignals, EveryWayOut,
    ::testing::Values(WayOut{"Exit", [](KeptGame& t) { static_cast<EveryWayOut&>(t).clickExit(); }},
                      WayOut{"CloseBox",
                             [](KeptGame& t) { static_cast<EveryWayOut&>(t).closeWindow(); }},
                      WayOut{"Sigterm",
                             [](KeptGame&) {
                                 // Has to come before raise(): without a handler, SIGTERM's
                                 // default action would end the whole test program.
                                 closeWindowsOnTerminationSignals();
                                 std::raise(SIGTERM);
                                 // The windows close in answer to the signal once events are
                                 // processed, so the test waits for that rather than checking at
                                 // once.
                                 EXPECT_TRUE(QTest::qWaitFor(
                                     [] { return QApplication::activeWindow() == nullptr; }));
                                 // exit() outside the application's loop leaves
                                 // every later loop ending at once, until that
                                 // loop runs again.
                                 QTimer::singleShot(0, qApp, &QCoreApplication::quit);
                                 QCoreApplication::exec();
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// Start deals a fresh game over the one played: until the new one's first
// move, the played one is what is kept, whatever is dealt meanwhile.
TEST_F(KeptGame, ADealWithNoMoveNeverTakesThePlaceOfAPlayedGame)
{
    playABit();
    const GameRecord played = session().record();
    start(twoAwayOn3());
    // A second deal without a move: the game it replaces is itself unplayed, and must not push out
    // the played one kept before it.
    start(oneMoveFromSolved(4));
    click("Command4");
    reopen();
    EXPECT_EQ(session().record(), played);
    EXPECT_EQ(phase(), Phase::Paused);

    start(twoAwayOn3());
    // One move is enough to make the new deal the game that is kept.
    press(Qt::Key_Up);
    const GameRecord moved = session().record();
    click("Command4");
    reopen();
    EXPECT_EQ(session().record(), moved) << "after its first move, the new game is kept";
}

// The pixels of the board, not only the session's state: a game brought back
// is drawn when it is resumed, with the game's own picture or a photo.
class KeptGameDrawn : public KeptGame, public ::testing::WithParamInterface<bool> {
protected:
    QString photo()
    {
        // Lies in the fixture's data folder, which outlives the window, so the reopened game can
        // read the photo again.
        const QString path = data_.filePath(QStringLiteral("photo.png"));
        EXPECT_TRUE(tessarine::testing::blockPicture(QSize(700, 500)).save(path));
        return path;
    }
};

TEST_P(KeptGameDrawn, IsDrawnWhenResumedAsItWasLeft)
{
    if (GetParam()) {
        ASSERT_TRUE(loadPicture(photo()));
    }
    playABit();
    wait(500); // the last glide ends
    // Taken while the game runs, because a paused board shows another face and could not be
    // compared with the resumed one.
    const QImage left = boardImage();
    click("Command4");
    reopen();
    // Resuming before the photo has been read would compare a board drawn without its picture.
    ASSERT_TRUE(settle()) << "the photo is read again";

    click("Command3");

    ASSERT_EQ(phase(), Phase::Running);
    EXPECT_EQ(boardImage(), left);
}

INSTANTIATE_TEST_SUITE_P(OwnPictureAndPhoto, KeptGameDrawn, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Photo" : "OwnPicture"; });

TEST_F(KeptGame, WhilePlayingTheGameIsKeptAtLeastEveryThirtySecondsOfPlay)
{
    playABit();
    ASSERT_EQ(keptFiles().size(), 1);
    const QString path = QDir(keptGamesFolder()).filePath(keptFiles().front());
    // 35 seconds is longer than one keeping interval, so at least one write falls due within the
    // loop. Left and Right by turns keep the game in play without leading towards the solved
    // board.
    for (int second = 0; second < 35; ++second) {
        wait(1000);
        press(second % 2 ? Qt::Key_Right : Qt::Key_Left);
    }
    // Read as a kill -9 would leave it, with the window still up.
    ASSERT_TRUE(window_->keeper().waitUntilWritten(kThreadBound));
    const GameTextReading kept = readGameText(readAll(path).toStdString());
    ASSERT_EQ(kept.fault, GameTextFault::None);
    // The clock stands at 5 + 35 = 40 seconds, so with an interval of 30 the file must hold a game
    // of at least 10 seconds.
    EXPECT_GE(kept.game->record.elapsed, state().elapsed - GameKeeper::kKeepEverySeconds);
    // playABit() ends at 3 tries, so a higher count shows that the file was written again during
    // the loop.
    EXPECT_GT(kept.game->record.tries, 3);
}

TEST_F(KeptGame, AWonGameIsNotKeptAndItsFileGoes)
{
    start(oneMoveFromSolved(3));
    // With no played game before it, even a deal without a move is kept, which gives the win below
    // a file to remove.
    ASSERT_EQ(keptFiles().size(), 1);
    press(Qt::Key_Up);
    ASSERT_EQ(phase(), Phase::Won);
    EXPECT_TRUE(keptFiles().isEmpty());
    reopen();
    EXPECT_EQ(phase(), Phase::Idle);
}

TEST_F(KeptGame, AMinimisedWindowPausesAndIsKept)
{
    playABit();
    window_->setWindowState(Qt::WindowMinimized);
    // The change of window state reaches the window as an event, so it has to be processed before
    // the phase is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(phase(), Phase::Paused);
    wait(3000);
    // The 5 seconds are from playABit(); a running clock would show 8.
    EXPECT_EQ(state().elapsed, 5) << "the clock stood still";
}

TEST_F(KeptGame, AnUnusableKeptFileIsMovedAsideAndSaidSoOnce)
{
    // The file is planted while no window is up, so the next one meets it at its start.
    window_.reset();
    const QString path = keptGamesFolder() + QStringLiteral("/game-1.txt");
    // The heading and the size are well formed and the fault comes after them, so the file is
    // recognised as a game but cannot be read as one.
    writeAll(path, "Tessarine game 1\nsize 4\nthis is no game\n");
    openWindow();
    ASSERT_TRUE(settle());
    EXPECT_EQ(phase(), Phase::Idle);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown.front().text, "The game left last time could not be brought back.");
    // The file is renamed, not deleted, so the player's data is still there to look at.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".unusable")));
}

TEST_F(KeptGame, TwoWindowsKeepTwoGamesAndTheNextStartBringsBackTheOneLeftLast)
{
    playABit();
    const GameRecord first = session().record();
    // Moved out rather than closed: the first window stays up and holds its game while the second
    // one starts.
    auto firstWindow = std::move(window_);
    openWindow();
    EXPECT_EQ(phase(), Phase::Idle) << "a game another window plays is never taken over";
    start(oneMoveFromSolved(4));
    press(Qt::Key_Left);
    const GameRecord second = session().record();
    // The order of closing decides which game was left last: the first window goes first, so the
    // second window's game is the one to come back.
    firstWindow->close();
    firstWindow.reset();
    window_->close();
    // The second window is closed but not yet destroyed, because keptFiles() still asks its
    // keeper.
    EXPECT_EQ(keptFiles().size(), 2);

    reopen();
    EXPECT_EQ(session().record(), second);
    // Keeps the reopened window alive with its game, so the next one has to take the other.
    auto secondWindow = std::move(window_);
    openWindow();
    EXPECT_EQ(session().record(), first) << "the other game stays to be brought back";
}

TEST_F(KeptGame, ANewDealCanBeTakenBackUntilItsFirstMove)
{
    playABit();
    const GameRecord left = session().record();
    start(oneMoveFromSolved(3));
    ASSERT_NE(session().record(), left);
    // The new deal has no move of its own, so what Undo offers here is the way back to the game
    // that was left.
    EXPECT_TRUE(action("undo")->isEnabled());
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(session().record(), left);
    EXPECT_EQ(caption("Tries"), "3");
}

// ---------------------------------------------------------------------------
// Save Game, Open Game, Play a Deal.

TEST_F(KeptGame, ASavedGameOpensPausedExactlyAsItWasSaved)
{
    playABit();
    const GameRecord saved = session().record();
    files_->gameAnswer = data_.filePath(QStringLiteral("mine.tessarine"));
    // Stays empty if the file picker never opens, so the check below fails instead of passing on a
    // phase read at some other time.
    std::optional<Phase> whilePicking;
    files_->whileOpen = [&] { whilePicking = phase(); };
    action("saveGame")->trigger();
    EXPECT_EQ(whilePicking, Phase::Paused) << "the clock stops while the player picks a file";
    EXPECT_EQ(phase(), Phase::Running);
    ASSERT_TRUE(messages_->shown.empty());
    ASSERT_TRUE(readAll(*files_->gameAnswer).startsWith("Tessarine game 1\n"));

    start(oneMoveFromSolved(3));
    action("openGame")->trigger();
    EXPECT_EQ(phase(), Phase::Paused);
    GameRecord opened = session().record();
    EXPECT_EQ(opened.origin, GameOrigin::Opened);
    // The origin is meant to differ after opening. Setting it back lets one comparison cover the
    // whole of the rest of the record.
    opened.origin = saved.origin;
    EXPECT_EQ(opened, saved);
    press(Qt::Key_Z, Qt::ControlModifier);
    // The game left was the 3 x 3 deal, so its starting board differs from the saved 4 x 4 one.
    EXPECT_NE(session().record().dealt, saved.dealt)
        << "Undo takes back the open, to the game that was left";
}

struct DamagedGame {
    const char* name;
    QByteArray bytes;
    const char* why;
};

class OpeningADamagedGame : public KeptGame, public ::testing::WithParamInterface<DamagedGame> {};

TEST_P(OpeningADamagedGame, SaysWhyAndChangesNothing)
{
    playABit();
    const GameRecord before = session().record();
    // The message quotes the bare file name, without its folder.
    files_->gameAnswer = data_.filePath(QStringLiteral("bad.tessarine"));
    writeAll(*files_->gameAnswer, GetParam().bytes);
    action("openGame")->trigger();
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown.front().text,
              QStringLiteral("The game \"bad.tessarine\" cannot be opened:\r\n%1")
                  .arg(QString::fromUtf8(GetParam().why)));
    EXPECT_EQ(session().record(), before);
    // The clock stops while the player picks a file, so a failed open has to set the game running
    // again.
    EXPECT_EQ(phase(), Phase::Running);
}

// The too large case is 1024 * 1024 + 1 = 1048577 bytes, one more than the limit. An empty file
// gets the same answer as a foreign one, since neither begins with the game's heading.
INSTANTIATE_TEST_SUITE_P(
    EachFault, OpeningADamagedGame,
    ::testing::Values(
        DamagedGame{"Foreign", "P3\n2 2\n255\n", "it is not a game saved by Tessarine."},
        DamagedGame{"Newer", "Tessarine game 9\n", "it was saved by a newer version of Tessarine."},
        DamagedGame{"TooLarge", QByteArray(1024 * 1024 + 1, 'x'),
                    "it is larger than 1 MiB, too large to be a saved game."},
        DamagedGame{"Empty", "", "it is not a game saved by Tessarine."}),
    [](const auto& info) { return std::string(info.param.name); });

class NumberedDeals : public KeptGame {
protected:
    void adjustServices(PlatformServices& services) override
    {
        // Replaces the scripted source, so the boards dealt in the window follow from their deal
        // numbers.
        services.random = std::make_unique<NumberedRandom>();
    }
};

TEST_F(NumberedDeals, PlayADealDealsThatBoardRunningAndAWrongNumberDealsNothing)
{
    // The blanks around the number are deliberate: they must not keep it from being read.
    question_->answer = QStringLiteral(" 6-2718281828 ");
    action("playDeal")->trigger();
    EXPECT_EQ(phase(), Phase::Running);
    EXPECT_EQ(tilesOf(state()), tilesOf(dealNumbered({6, 2718281828})));
    EXPECT_EQ(control<QComboBox>("NoX")->currentText(), "6");
    EXPECT_EQ(action("copyDealNumber")->text(), "&Copy Deal Number 6-2718281828");
    action("copyDealNumber")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "6-2718281828");

    const GameRecord before = session().record();
    // Well formed but for its size: 8 lies just above the range of 3 to 7.
    question_->answer = QStringLiteral("8-12");
    action("playDeal")->trigger();
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown.front().text,
              "\"8-12\" is not a deal number: a size from 3 to 7, a dash and up to ten digits, "
              "such as 4-2718281828.");
    EXPECT_EQ(session().record(), before);
}

// ---------------------------------------------------------------------------
// Where the game keeps its files: only in a sound folder.

struct Environment {
    const char* name;
    // Null here and in dataHome means that the variable is not set at all, which is not the same
    // as set but empty.
    const char* home;
    const char* dataHome;
    const char* folder; // under the scratch folder; null: none
};

class DataFolder : public ::testing::TestWithParam<Environment> {};

TEST_P(DataFolder, IsOnlyEverAnAbsolutePathFromTheEnvironment)
{
    // The environment belongs to the whole process, so both values are saved and put back for the
    // tests that follow.
    const QByteArray home = qgetenv("HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const auto set = [](const char* name, const char* value) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    set("HOME", GetParam().home);
    set("XDG_DATA_HOME", GetParam().dataHome);
    // Read while the case's variables are in force; the checks wait until the old ones are back,
    // so a failure leaves nothing changed.
    const QString folder = dataFolder();
    qputenv("HOME", home);
    // A null array means the variable was not set, and it is then removed again rather than set to
    // an empty value.
    dataHome.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", dataHome);

    if (GetParam().folder)
        EXPECT_EQ(folder, QString::fromUtf8(GetParam().folder) + "/" +
                              QCoreApplication::organizationName() + "/" +
                              QCoreApplication::applicationName());
    else
        EXPECT_TRUE(folder.isEmpty()) << folder.toStdString();
}

// An absolute XDG_DATA_HOME wins over HOME. A relative one is ignored and HOME's .local/share is
// used, unless HOME is missing, relative or the root folder, when there is no data folder.
INSTANTIATE_TEST_SUITE_P(
    Environments, DataFolder,
    ::testing::Values(Environment{"DataHome", "/home/p", "/data/p", "/data/p"},
                      Environment{"HomeOnly", "/home/p", nullptr, "/home/p/.local/share"},
                      Environment{"RelativeDataHome", "/home/p", "data", "/home/p/.local/share"},
                      Environment{"NoHome", nullptr, nullptr, nullptr},
                      Environment{"RootHome", "/", nullptr, nullptr},
                      Environment{"RelativeHome", "home", "relative", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

class NoDataFolder : public KeptGame {
protected:
    void adjustServices(PlatformServices& services) override { services.keptGames = QString(); }
};

TEST_F(NoDataFolder, SaysOnceThatTheGameCannotBeKeptAndPlaysOn)
{
    // The moves, the new deal and the pause each give a reason to keep the game, yet one message
    // is expected for them together.
    playABit();
    start(oneMoveFromSolved(3));
    click("Command3");
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown.front().text,
              "Your game cannot be kept for the next start: no folder is known for the player's "
              "data.");
    EXPECT_EQ(phase(), Phase::Paused);
    EXPECT_FALSE(QFileInfo::exists(keptGamesFolder()));
}

// The kept games' folder can be read but not written: the game left there
// comes back all the same, and the player hears once why it cannot be kept.
TEST_F(KeptGame, AGameInAFolderThatCannotBeWrittenComesBackAndSaysWhyOnce)
{
    playABit();
    const GameRecord played = session().record();
    click("Command4");
    // The window is destroyed before the user and the folder's permissions change, so its last
    // write is done under the old ones.
    window_.reset();
    // Root may write whatever the permission bits say, so the test needs an ordinary user for the
    // folder to be really closed to writing.
    const AsOrdinaryUser user(data_.path().toStdString());
    ASSERT_EQ(user.problem(), "");
    const auto writable = QFile::permissions(keptGamesFolder());
    // Read and execute let the owner list the folder and open its files, but not create, rename or
    // remove any there.
    ASSERT_TRUE(
        QFile::setPermissions(keptGamesFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    openWindow();
    QCoreApplication::processEvents();
    // Copied before the move below changes the session; it is compared once the permissions are
    // back.
    const GameRecord broughtBack = session().record();
    // Resume, move and pause give the keeper fresh reasons to write, so a message repeated at each
    // failure would show in the count.
    click("Command3");
    press(Qt::Key_Right);
    click("Command3");
    // The failing writes must be over before the folder is opened up again, or a late one would
    // succeed. The events after it let the result reach the window.
    ASSERT_TRUE(window_->keeper().waitUntilWritten(kThreadBound));
    QCoreApplication::processEvents();
    // Put back before the checks, so that a failed one does not leave behind a folder the fixture
    // cannot clear.
    ASSERT_TRUE(QFile::setPermissions(keptGamesFolder(), writable));

    EXPECT_EQ(broughtBack, played);
    ASSERT_EQ(messages_->shown.size(), 1u) << "said once";
    EXPECT_EQ(messages_->shown.front().text,
              QStringLiteral("Your game cannot be kept for the next start: the folder \"%1\" "
                             "cannot be written (%2).")
                  .arg(QDir::toNativeSeparators(keptGamesFolder()), qt_error_string(EACCES)));
}

// A file stands where the data folder should be.
class DataFolderBlocked : public KeptGame {
protected:
    void adjustServices(PlatformServices& services) override
    {
        // The path for kept games runs through this name, so the folders below it cannot be made.
        // The file stays on disk when the QFile goes out of scope.
        QFile blocker(data_.filePath(QStringLiteral("Vantrell")));
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        services.keptGames = data_.filePath(QStringLiteral("Vantrell/Tessarine/unfinished-games"));
    }
};

TEST_F(DataFolderBlocked, SaysWhyTheGameCannotBeKept)
{
    // The deal alone is enough to bring up the message; no move is needed.
    start(twoAwayOn3());
    ASSERT_EQ(messages_->shown.size(), 1u);
    // Names the file that is in the way, not the deeper folder that was asked for.
    EXPECT_EQ(messages_->shown.front().text,
              QStringLiteral("Your game cannot be kept for the next start: \"%1\" is a file "
                             "where a folder should be.")
                  .arg(QDir::toNativeSeparators(data_.filePath(QStringLiteral("Vantrell")))));
}

// The program as it runs, ended by SIGTERM while a message stands before its
// event loop has begun: it ends, rather than run on with no window.
TEST(EndingTheProgram, ASignalWhileAMessageStandsAtStartEndsIt)
{
    QTemporaryDir data;
    QFile blocker(data.filePath(QStringLiteral("Vantrell")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    PlatformServices services;
    services.keptGames = data.filePath(QStringLiteral("Vantrell/Tessarine/unfinished-games"));
    services.bestResults =
        std::make_unique<BestResults>(data.filePath(QStringLiteral("best-results.txt")));
    services.zoomFile = QString();
    auto messages = std::make_unique<ScriptedMessageBox>();
    // Captured by reference below, so it has to outlive the run of the game.
    bool signalled = false;
    messages->whileOpen = [&] {
        // exchange() returns the old value: the first message finds false and raises the signal,
        // and a later one finds true and returns at once instead of waiting in a loop.
        if (std::exchange(signalled, true))
            return;
        std::raise(SIGTERM);
        QEventLoop modal; // as a message box waits for its OK
        modal.exec();
    };
    services.messageBox = std::move(messages);
    // A run that does not end is ended here, and fails.
    QTimer bound;
    bound.setSingleShot(true);
    // 99 tells a run cut short by this timer from one that ended by itself with status 0.
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    bound.start(std::chrono::milliseconds(kThreadBound));
    CommandLine line;
    // A deal at the start makes the game try to keep it at once; the blocked folder then brings up
    // the message before the application's own loop runs.
    line.deal = DealNumber{4, 2718281828};

    const int status = runGame(line, std::move(services));

    EXPECT_TRUE(signalled) << "the signal came while the message stood";
    EXPECT_EQ(status, 0);
    // exit() outside the application's loop leaves every later loop ending
    // at once, until that loop runs again: for the tests that follow.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

} // namespace
