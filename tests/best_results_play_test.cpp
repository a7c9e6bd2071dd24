// Best results in play: a win that beats a best says so and is kept; the
// computer's win is kept nowhere; the table opens from the board's menu.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTableWidget>

#include "tests/support/window_fixture.h"
#include "ui/best_results_window.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// Whole text of the player's win message when no best was beaten. A beaten best adds a blank line
// and one more line, so the tests compare against this text alone or with that line appended.
const QString kWin = QStringLiteral("You have won the Game.....\r\n\r\nKeep Smiling .... :-)");

class BestResultsInPlay : public WindowTest {
protected:
    // Wins a 3 x 3 game one move from solved after this long.
    void winAfter(int seconds, int extraMoves = 0)
    {
        // The wait comes before the first key, so the whole of it counts towards the winning time.
        start(oneMoveFromSolved(3));
        wait(seconds * 1000);
        // Each pair moves a tile and moves it back, leaving the board one Up from solved and
        // adding two tries. With extraMoves 2 the win takes 2 * 2 + 1 = 5 tries.
        for (int i = 0; i < extraMoves; ++i) {
            press(Qt::Key_Down);
            press(Qt::Key_Up);
        }
        press(Qt::Key_Up);
        // A failed ASSERT here ends only this helper, not the test that called it.
        ASSERT_EQ(phase(), Phase::Won);
    }
    // Needs a message to have been shown already, as back() has no meaning on an empty list.
    QString lastMessage() const { return messages_->shown.back().text; }
    QByteArray file()
    {
        // Waits for the write before reading. EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(bestsWritten());
        QFile records(bestResultsFile());
        return records.open(QIODevice::ReadOnly) ? records.readAll() : QByteArray();
    }
};

TEST_F(BestResultsInPlay, AWinThatBeatsABestSaysSoInOneMoreLineAndIsKept)
{
    winAfter(20, 2);
    EXPECT_EQ(lastMessage(), kWin + "\r\n\r\nA new best time and the fewest tries yet for 3 × 3!");
    EXPECT_TRUE(file().contains("time 3 20 ")) << file().toStdString();
    EXPECT_TRUE(file().contains("tries 3 5 ")) << file().toStdString();

    // 30 seconds against 20 is no best, but 1 try against 5 is.
    winAfter(30, 0); // slower, but in fewer tries
    EXPECT_EQ(lastMessage(), kWin + "\r\n\r\nFewest tries yet for 3 × 3!");
    // Three extra pairs make 7 tries, against a best of 1.
    winAfter(40, 3); // neither
    EXPECT_EQ(lastMessage(), kWin);
    // The two bests now come from different games: the time from the first win, the tries from the
    // second.
    EXPECT_TRUE(file().contains("time 3 20 "));
    EXPECT_TRUE(file().contains("tries 3 1 "));
}

TEST_F(BestResultsInPlay, TheComputersWinIsKeptNowhere)
{
    start(oneMoveFromSolved(3));
    // The same winning move as a key press of Up, but made on the session directly so that it
    // counts as the computer's.
    session().move(Direction::Up, Mover::Computer);
    ASSERT_EQ(phase(), Phase::Won);
    EXPECT_TRUE(lastMessage().startsWith("The computer solved the puzzle for you, in 1 try."));
    EXPECT_FALSE(QFile::exists(bestResultsFile()));
}

// A file stands where the folder of the records should be.
class BestResultsBlocked : public BestResultsInPlay {
protected:
    void adjustServices(PlatformServices& services) override
    {
        // Opening for writing creates the file, which then occupies the name the store needs for
        // its folder.
        QFile block(data_.filePath(QStringLiteral("blocked")));
        EXPECT_TRUE(block.open(QIODevice::WriteOnly));
        services.bestResults = std::make_unique<BestResults>(
            data_.filePath(QStringLiteral("blocked/best-results.txt")));
    }
};

TEST_F(BestResultsBlocked, AWinThatCannotBeKeptSaysSoOnceAndTheGameGoesOn)
{
    winAfter(20);
    EXPECT_EQ(lastMessage(), kWin + "\r\n\r\nA new best time and the fewest tries yet for 3 × 3!");
    // The win message comes before the write has ended, so the failure arrives as a second
    // message, here once the wait is over.
    ASSERT_TRUE(bestsWritten());
    EXPECT_EQ(lastMessage(),
              QStringLiteral("This win could not be kept among the best results: \"%1\" is a "
                             "file where a folder should be.")
                  .arg(QDir::toNativeSeparators(data_.filePath(QStringLiteral("blocked")))))
        << "said as soon as the write failed";
    const std::size_t told = messages_->shown.size();
    // 10 seconds beats the 20 held in memory only, so this win adds its own message and no second
    // complaint.
    winAfter(10);
    ASSERT_TRUE(bestsWritten());
    EXPECT_EQ(messages_->shown.size(), told + 1) << "said once";
    EXPECT_TRUE(lastMessage().contains("A new best time")) << "kept for the session";
    start(oneMoveFromSolved(3));
    EXPECT_EQ(phase(), Phase::Running) << "play goes on";
}

// Another window holds the file's lock while its disk is slow: the win is
// told at once, the window goes on, and the best is written once it lets go.
TEST_F(BestResultsInPlay, AWinWhileAnotherWindowHoldsTheLockIsToldAtOnceAndKeptAfter)
{
    // Must be the very name the store locks, or the win would be written without waiting.
    QLockFile slow(bestResultsFile() + QStringLiteral(".lock"));
    ASSERT_TRUE(slow.tryLock(0));
    winAfter(20);
    EXPECT_EQ(lastMessage(), kWin + "\r\n\r\nA new best time and the fewest tries yet for 3 × 3!");
    // Won without any wait, so in 0 seconds, which beats the 20 of a win that is still unwritten.
    start(oneMoveFromSolved(3));
    press(Qt::Key_Up);
    EXPECT_EQ(phase(), Phase::Won) << "the window plays on meanwhile";
    slow.unlock();
    EXPECT_TRUE(file().contains("time 3 0 ")) << file().toStdString();
    // The tries are equal at 1, so only the time is named. That this is still the last message
    // also shows that no failure was told after it.
    EXPECT_EQ(lastMessage(), kWin + "\r\n\r\nA new best time for 3 × 3!");
}

TEST_F(BestResultsInPlay, TheTableOpensFromTheBoardsMenuAndFollowsAWin)
{
    auto* open = window_->findChild<QAction*>("bestResults");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("&Best Results\u2026"));
    open->trigger();
    auto* table = window_->findChild<BestResultsWindow*>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->windowTitle(), "Best Results");
    // The same table is read before and after the win, without reopening the window, so its cells
    // must have been filled anew.
    auto* cells = table->findChild<QTableWidget*>();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 5);
    EXPECT_EQ(cells->item(0, BestResultsWindow::TimeColumn)->text(), QStringLiteral("\u2014"));

    // 65 seconds is 1 minute and 5 seconds; the seconds are shown without a leading zero.
    winAfter(65);
    EXPECT_EQ(cells->item(0, BestResultsWindow::TimeColumn)->text(), "1:5 Minutes");
    EXPECT_EQ(cells->item(0, BestResultsWindow::TriesColumn)->text(), "1");
}

} // namespace
