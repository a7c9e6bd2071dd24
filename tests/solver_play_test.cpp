// Hint and Solve on the board's menu, in the real window.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolTip>

#include <QComboBox>

#include <atomic>
#include <filesystem>
#include <new>
#include <random>
#include <thread>

#include "engine/solver/pattern_database.h"
#include "engine/solver/table_file.h"
#include "engine/solver_bridge.h"
#include "render/board_geometry.h"
#include "tests/support/korf_instances.h"
#include "tests/support/window_fixture.h"
#include "ui/solver_controller.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// Eighteen moves from home on a 3 x 3 board: a walk that never turns back.
const std::initializer_list<Direction> kWalk = {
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
        waitForSolverTables();
        ASSERT_TRUE(waitUntil([&] { return action(name)->isEnabled(); }))
            << action(name)->text().toStdString();
        action(name)->trigger();
        menu->close();
    }
    std::vector<int> solvedAfterWalk() const { return tilesOf(afterMoves(3, kWalk)); }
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
    // The window found the tables the build made, from its own folder, and
    // read them as the game was dealt.
    EXPECT_TRUE(action("hint")->isEnabled());
    EXPECT_EQ(action("hint")->text(), "&Hint");
    EXPECT_TRUE(action("solve")->isEnabled());
    EXPECT_EQ(action("solve")->text(), "&Solve");
    menu->close();
}

TEST_F(SolverPlay, HintOutlinesTheTileThatStartsAShortestWayForASecond)
{
    start(oneMoveFromSolved(4)); // the tile below the blank moving up wins
    const QRect tile = cellRect({4, 4}, 4, {4000, 4000});
    const QImage plain = boardImage();
    choose("hint");
    ASSERT_TRUE(settle());
    ASSERT_NE(boardImage(), plain);
    const QImage outlined = boardImage();
    int changedInTile = 0;
    int changedElsewhere = 0;
    for (int y = 0; y < outlined.height(); ++y)
        for (int x = 0; x < outlined.width(); ++x)
            if (outlined.pixel(x, y) != plain.pixel(x, y))
                ++(tile.contains(x, y) ? changedInTile : changedElsewhere);
    EXPECT_GT(changedInTile, 100);
    EXPECT_EQ(changedElsewhere, 0);
    EXPECT_EQ(state().tries, 0) << "a hint moves nothing";
    wait(1100);
    EXPECT_EQ(boardImage(), outlined);
    wait(100);
    EXPECT_EQ(boardImage(), plain) << "it shows for 1.2 seconds";
}

TEST_F(SolverPlay, SolvePlaysAShortestWayHomeCountingEveryMove)
{
    pickSize(3);
    start(solvedAfterWalk());
    choose("solve");
    ASSERT_TRUE(waitUntil([&] { return !messages_->shown.empty(); }));
    EXPECT_TRUE(isSolved(state()));
    EXPECT_LE(state().tries, int(kWalk.size()));
    EXPECT_EQ(caption("Tries"), QString::number(state().tries));
    EXPECT_EQ(phase(), Phase::Won) << "the win ends the game as any win does";
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(
        messages_->shown[0].text,
        QStringLiteral("The computer solved the puzzle for you, in %1 tries.").arg(state().tries))
        << "the computer's win is not the player's";
}

TEST_F(SolverPlay, AGameThePlayerFinishesAfterSolveStoppedIsStillTheComputers)
{
    pickSize(3);
    start(tilesOf(afterMoves(3, {Direction::Down, Direction::Right})));
    choose("solve");
    ASSERT_TRUE(waitUntil([&] { return state().tries >= 1; }, 10));
    click("Command3"); // stops Solve after its first move
    click("Command3");
    ASSERT_TRUE(messages_->shown.empty());
    press(Qt::Key_Up); // the last move, the player's
    ASSERT_TRUE(isSolved(state()));
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_TRUE(messages_->shown[0].text.startsWith("The computer solved the puzzle"));
}

// However long the way home, Solve plays it out within ten seconds, and a
// step never comes sooner than the glide before it ends.
TEST_F(SolverPlay, SolveEndsWithinTenSecondsAtSevenBySevenAndNeverOutrunsAGlide)
{
    std::mt19937 walker(99);
    GameState scrambled = afterMoves(7, {});
    for (int step = 0; step < 3000; ++step) {
        const auto direction = Direction(walker() % 4);
        if (readMove(scrambled, direction).isMove())
            scrambled = afterMoves(scrambled, {direction});
    }
    start(tilesOf(scrambled));
    std::vector<qint64> stepTimes;
    QObject::connect(&session(), &GameSession::moved, [&](const auto&, Mover mover) {
        if (mover == Mover::Computer)
            stepTimes.push_back(time_->milliseconds());
    });
    choose("solve");
    ASSERT_TRUE(waitUntil([&] { return !messages_->shown.empty(); }, 250));
    ASSERT_GE(state().tries, 150) << "a long way home";
    ASSERT_GE(stepTimes.size(), 2u);
    EXPECT_LE(stepTimes.back() - stepTimes.front(), 10'000);
    for (std::size_t i = 1; i < stepTimes.size(); ++i)
        ASSERT_GE(stepTimes[i] - stepTimes[i - 1], 100) << "step " << i;
}

enum class Interruption { Key, Click, Pause, NewGame };

TEST_F(SolverPlay, SolveStopsOnAKeyAClickPauseOrANewGame)
{
    pickSize(3);
    for (const Interruption interruption :
         {Interruption::Key, Interruption::Click, Interruption::Pause, Interruption::NewGame}) {
        SCOPED_TRACE(static_cast<int>(interruption));
        start(solvedAfterWalk());
        choose("solve");
        ASSERT_TRUE(waitUntil([&] { return state().tries >= 1; }));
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
            start(tilesOf(afterMoves(3, {Direction::Down})));
            break;
        }
        const std::vector<int> board = tilesOf(state());
        const std::int32_t tries = state().tries;
        wait(2000);
        QCoreApplication::processEvents();
        EXPECT_EQ(tilesOf(state()), board);
        EXPECT_EQ(state().tries, tries);
    }
}

TEST_F(SolverPlay, AnAnswerToABoardThatHasSinceChangedIsDropped)
{
    pickSize(3);
    start(solvedAfterWalk());
    const QImage before = boardImage();
    choose("hint");
    // A move the player makes before the answer comes: through the session,
    // as the mouse makes it, not through the window's keys.
    const Direction any =
        readMove(state(), Direction::Right).isMove() ? Direction::Right : Direction::Left;
    ASSERT_EQ(session().move(any), MoveReading::Kind::Move);
    wait(100);
    const QImage moved = boardImage();
    ASSERT_NE(moved, before);
    // The move stopped the search; an answer it had sent already comes now.
    ASSERT_TRUE(settle());
    EXPECT_EQ(boardImage(), moved) << "no outline for the old board";
    choose("solve");
    ASSERT_TRUE(waitUntil([&] { return state().tries >= 2; }, 260));
    QTest::mouseClick(control<QWidget>("Frame2"), Qt::LeftButton);
    const std::vector<int> stopped = tilesOf(state());
    wait(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(tilesOf(state()), stopped) << "a click stops Solve, and what it had left is dropped";
}

TEST_F(SolverPlay, HintAndSolveAnswerTheHardestBoardsAndNeverStayAtWorking)
{
    // Eighty moves from solved, none further: its shortest solution takes
    // the search minutes, so the solver settles for a good one.
    const SolverBoard hardest =
        fixtures::fromKorf({15, 14, 8, 12, 10, 11, 9, 13, 2, 6, 5, 1, 3, 7, 4, 0});
    start(tilesOf(gameStateOf(hardest)));
    const QImage plain = boardImage();
    choose("hint");
    ASSERT_TRUE(settle());
    ASSERT_NE(boardImage(), plain);
    EXPECT_EQ(state().tries, 0);
    wait(1300);
    ASSERT_EQ(boardImage(), plain) << "the outline has gone";
    choose("solve");
    ASSERT_TRUE(waitUntil([&] { return !messages_->shown.empty(); }));
    EXPECT_TRUE(isSolved(state()));
    EXPECT_GE(state().tries, 80);
    EXPECT_EQ(phase(), Phase::Won);
}

// The table file the build made, named outright, and a build that would
// fail the test if the file were passed over.
class SolverWithTableFile : public SolverPlay {
protected:
    void adjustServices(PlatformServices& services) override
    {
        services.solverTables.file = TESSARINE_SOLVER_TABLES;
        services.solverTables.build =
            [this](std::stop_token) -> std::shared_ptr<const solving::FourByFourHeuristic> {
            ++builds_;
            return nullptr;
        };
    }
    std::atomic<int> builds_ = 0;
};

TEST_F(SolverWithTableFile, HintIsOfferedRightAfterTheFirstDealAndAnswers)
{
    start(oneMoveFromSolved(4));
    const QImage plain = boardImage();
    QMenu* menu = openMenu();
    EXPECT_TRUE(action("hint")->isEnabled()) << action("hint")->text().toStdString();
    EXPECT_EQ(action("hint")->text(), "&Hint");
    EXPECT_TRUE(action("solve")->isEnabled());
    action("hint")->trigger();
    menu->close();
    ASSERT_TRUE(settle());
    ASSERT_NE(boardImage(), plain);
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(builds_, 0);
}

// No table file where one is named: the tables are built, by a build the
// test holds until it lets it go.
class SolverWithoutTableFile : public SolverPlay {
protected:
    void adjustServices(PlatformServices& services) override
    {
        services.solverTables.file =
            std::filesystem::path(::testing::TempDir()) / "no such folder" / "tables";
        services.solverTables.build =
            [this](std::stop_token stop) -> std::shared_ptr<const solving::FourByFourHeuristic> {
            return build_.pass(stop) ? solving::readTableFile(TESSARINE_SOLVER_TABLES).tables
                                     : nullptr;
        };
    }
    ThreadGate build_;
};

TEST_F(SolverWithoutTableFile, TheFirstDealStartsABuildAndTheMenuSaysSoUntilItEnds)
{
    start(oneMoveFromSolved(4));
    // The build starts with the game, before anyone asks for help.
    ASSERT_TRUE(build_.waitForArrivals(1));
    QMenu* menu = openMenu();
    EXPECT_FALSE(action("hint")->isEnabled());
    EXPECT_EQ(action("hint")->text(), "&Hint (getting ready\u2026)");
    EXPECT_EQ(action("solve")->text(), "&Solve (getting ready\u2026)");
    build_.open();
    EXPECT_TRUE(waitForSolverTables());
    EXPECT_TRUE(waitUntil([&] { return action("hint")->isEnabled(); }));
    EXPECT_EQ(action("hint")->text(), "&Hint");
    EXPECT_EQ(action("solve")->text(), "&Solve");
    menu->close();
    const QImage plain = boardImage();
    choose("hint");
    ASSERT_TRUE(settle());
    EXPECT_NE(boardImage(), plain);
    EXPECT_EQ(build_.arrivals(), 1);
}

// H is the menu's Hint: while the tables are read it says they are getting
// ready, and the hint comes once they are.
TEST_F(SolverWithoutTableFile, HSaysTheHintIsGettingReadyAndGivesItOnceReady)
{
    start(oneMoveFromSolved(4));
    ASSERT_TRUE(build_.waitForArrivals(1));
    QSignalSpy hints(&window_->solver(), &SolverController::hintFound);
    press(Qt::Key_H);
    EXPECT_EQ(QToolTip::text(), "Hint: getting ready\u2026");
    build_.open();
    ASSERT_TRUE(waitForSolverTables());
    ASSERT_TRUE(waitUntil([&] { return !hints.isEmpty(); }));
    EXPECT_EQ(hints.takeFirst().at(0).value<Cell>(), partnerOf(state().blank, Direction::Up));
}

// Tables that cannot be built, as when memory runs out.
class SolverWithoutMemory : public SolverPlay {
protected:
    void adjustServices(PlatformServices& services) override
    {
        services.solverTables.build =
            [this](std::stop_token) -> std::shared_ptr<const solving::FourByFourHeuristic> {
            ++builds_;
            throw std::bad_alloc();
        };
    }
    std::atomic<int> builds_ = 0;
};

TEST_F(SolverWithoutMemory, HintSaysSoEachTimeItIsAskedAndEachAskBuildsAgain)
{
    start(oneMoveFromSolved(4));
    for (int ask = 1; ask <= 2; ++ask) {
        SCOPED_TRACE(ask);
        const int buildsBefore = builds_;
        choose("hint"); // offered, not left "getting ready"
        ASSERT_TRUE(waitUntil([&] { return messages_->shown.size() == std::size_t(ask); }));
        EXPECT_TRUE(messages_->shown.back().text.contains("memory"))
            << messages_->shown.back().text.toStdString();
        EXPECT_EQ(messages_->shown.back().icon, MessageBox::Icon::Warning);
        EXPECT_GT(builds_, buildsBefore) << "the ask tried to build the tables again";
        EXPECT_EQ(state().tries, 0);
        EXPECT_EQ(phase(), Phase::Running) << "the game goes on";
    }
}

} // namespace
