// A full disk: every file the game rewrites (a kept game, the best results,
// a saved game) stays as it was, and the player hears why. The disk is a
// small one of the test's own that the tests fill.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "storage/whole_file.h"
#include "tests/support/small_disk.h"
#include "tests/support/window_fixture.h"
#include "ui/game_keeper.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// A file that cannot be opened reads as empty, just as an empty file does. Two failed readings
// would compare equal, so the window tests first make sure that the earlier reading holds
// something.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so that a scratch file with a leading dot cannot go unseen.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// "(No space left on device)", as the system says it.
QString fullReason()
{
    return QStringLiteral("(%1)").arg(qt_error_string(SmallDisk::fullError()));
}

class FullDiskWrite : public ::testing::TestWithParam<Folder> {};

TEST_P(FullDiskWrite, LeavesTheOldFileWholeAndNoScratchFileAndSaysWhy)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("best-results.txt"));
    const QByteArray old = "Tessarine best results 1\ntime 4 95 2026-12-01\n";
    // With room on the disk the write returns an empty text, which stands for success. This is the
    // file the second write must leave alone.
    ASSERT_EQ(writeWhole(path, old, GetParam()), QString());

    QString why;
    {
        // full lives only inside this block; why is declared outside it so that the reason can be
        // checked afterwards.
        const SmallDisk::Full full;
        why = writeWhole(path, old + "tries 4 212 2026-12-18\n", GetParam());
    }

    // The reason ends without a full stop: the window's messages put the same sentence after a
    // colon and add their own.
    EXPECT_EQ(why, QStringLiteral("\"%1\" cannot be written %2")
                       .arg(QDir::toNativeSeparators(path), fullReason()));
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(entriesOf(folder.path()), QStringList{QStringLiteral("best-results.txt")});
}

INSTANTIATE_TEST_SUITE_P(GamesAndPlayers, FullDiskWrite,
                         ::testing::Values(Folder::Game, Folder::Player), [](const auto& info) {
                             return info.param == Folder::Game ? "GamesFolder" : "PlayersFolder";
                         });

// The window, its data folder on the small disk.
class FullDiskWindow : public WindowTest {
protected:
    void playABit()
    {
        start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down, Direction::Right,
                                     Direction::Down, Direction::Right})));
        wait(5000);
        // Left and Up reverse the last Right and the Down before it. Three of the five moves away
        // from the solved board remain, so the game is not won.
        press(Qt::Key_Left);
        press(Qt::Key_Up);
    }
    QString keptFile() const
    {
        // EXPECT and not ASSERT, which returns without a value and so cannot be used in a function
        // returning QString. The wait comes before the path is handed out, so that callers read a
        // finished file.
        EXPECT_TRUE(window_->keeper().waitUntilWritten(kThreadBound));
        return window_->keeper().filePath();
    }
};

TEST_F(FullDiskWindow, TheGameKeptAtExitStaysAsItWasAndThePlayerHearsWhy)
{
    playABit();
    click("Command3"); // Pause keeps it
    const QString kept = keptFile();
    const QByteArray before = readAll(kept);
    ASSERT_FALSE(before.isEmpty());
    click("Command3");
    // The kept file does not have this move, so keeping the game again would change its bytes.
    press(Qt::Key_Left);

    {
        const SmallDisk::Full full;
        click("Command4");
    }

    EXPECT_EQ(readAll(kept), before);
    // Exactly one message in the whole test; back() below also needs one to be there.
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown.back().text,
              QStringLiteral("Your game cannot be kept for the next start: \"%1\" cannot be "
                             "written %2.")
                  .arg(QDir::toNativeSeparators(kept), fullReason()));
}

TEST_F(FullDiskWindow, ABestWonOnAFullDiskLeavesTheOldBestsAndThePlayerHearsWhy)
{
    start(oneMoveFromSolved(3));
    wait(20'000);
    press(Qt::Key_Up);
    ASSERT_TRUE(bestsWritten());
    const QByteArray before = readAll(bestResultsFile());
    ASSERT_TRUE(before.contains("time 3 20 "));

    {
        const SmallDisk::Full full;
        start(oneMoveFromSolved(3));
        // 10 seconds beat the first win's 20, so this win is a new best and the file would have to
        // change.
        wait(10'000);
        press(Qt::Key_Up);
        // Waited for inside the block, so that the attempt to write is over while the disk is
        // still full.
        ASSERT_TRUE(bestsWritten());
    }

    EXPECT_EQ(readAll(bestResultsFile()), before);
    // Checked first because size() is unsigned: size() - 2 would wrap round with fewer than two
    // messages.
    ASSERT_GE(messages_->shown.size(), 2u);
    EXPECT_TRUE(messages_->shown[messages_->shown.size() - 2].text.contains("A new best time"));
    EXPECT_EQ(messages_->shown.back().text,
              QStringLiteral("This win could not be kept among the best results: \"%1\" cannot "
                             "be written %2.")
                  .arg(QDir::toNativeSeparators(bestResultsFile()), fullReason()));
}

TEST_F(FullDiskWindow, ASavedGameOverwrittenOnAFullDiskStaysAsItWasAndThePlayerHearsWhy)
{
    playABit();
    const QString saved = data_.filePath(QStringLiteral("mine.tessarine"));
    // Both saves get this one answer, so the second goes over the file of the first.
    files_->gameAnswer = saved;
    window_->findChild<QAction*>("saveGame")->trigger();
    const QByteArray before = readAll(saved);
    ASSERT_FALSE(before.isEmpty());
    press(Qt::Key_Left);

    {
        const SmallDisk::Full full;
        window_->findChild<QAction*>("saveGame")->trigger();
    }

    EXPECT_EQ(readAll(saved), before);
    ASSERT_FALSE(messages_->shown.empty());
    EXPECT_EQ(messages_->shown.back().text,
              QStringLiteral("The game cannot be saved: \"%1\" cannot be written %2.")
                  .arg(QDir::toNativeSeparators(saved), fullReason()));
}

} // namespace

int main(int argc, char* argv[])
{
    SmallDisk::setUp();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before app and so removed after it. The environment is set before the application
    // is built, because Qt picks its platform plugin then.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
