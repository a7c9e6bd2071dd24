// What the game keeps, file by file: written whole or not at all, scratch
// files cleared only in the game's own folder, another window's lock waited
// for off the window's thread, and a folder that takes no file said so with
// the system's reason.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/game_record.h"
#include "storage/background_writer.h"
#include "storage/best_results.h"
#include "storage/kept_games.h"
#include "storage/shared_file.h"
#include "storage/whole_file.h"
#include "tests/support/game_boards.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/thread_gate.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// Gives empty bytes for a file that cannot be opened, so a missing file and an empty one look
// alike here. Where the difference matters, the tests ask QFileInfo::exists or entriesOf instead.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because the ASSERT macros need that. A failed one leaves this helper and marks the
// test failed, but the calling test runs on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    // Makes the parent folders too: the kept games test has no other step that creates its
    // unfinished-games folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Hidden files must be listed, since a leftover scratch file begins with a dot and would otherwise
// go unseen. QDir sorts by name unless told otherwise, so callers can compare with a list in a
// fixed order.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Takes in what a background write told the owner's thread.
void takeInToldProblems()
{
    // Runs the calls queued for the calling thread. Until this is called, a failure met on the
    // writer's thread has not reached the callback, so a check that nothing was told proves little
    // without it.
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------
// One file, written whole.

// Files found beside the one written: whether a write there clears them.
struct Neighbour {
    const char* name;
    // Holds for Folder::Game alone; in a player's folder the same file must stay.
    bool clearedInGamesFolder;
};

// Each row after the first departs from the writer's own pattern for mine.tessarine: a letter
// short, an ending added, another file's name, or no leading dot. A looser match in the writer
// would delete one of them and fail the test.
const std::vector<Neighbour> kNeighbours = {
    {".mine.tessarine.new-aB3xYz", true}, // a write of the game's own that was killed
    {".mine.tessarine.new-aB3xY", false}, // not the writer's six letters
    {".mine.tessarine.new-aB3xYz.jpg", false},
    {".other.tessarine.new-aB3xYz", false}, // another file's
    {"mine.tessarine.backup", false},
    {"mine.tessarine.old001", false},
    {"mine.tessarine.aB3xYz", false}, // the look of another program's scratch file
};

class NeighbourFiles : public ::testing::TestWithParam<Folder> {};

TEST_P(NeighbourFiles, AreClearedOnlyInTheGamesFolderAndOnlyWhenTheWriterMadeThem)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mine.tessarine"));
    for (const Neighbour& neighbour : kNeighbours)
        writeAll(folder.filePath(QString::fromLatin1(neighbour.name)), "the player's\n");

    // An empty string means the write succeeded; otherwise the text says why it failed.
    EXPECT_EQ(writeWhole(path, "whole\n", GetParam()), QString());

    EXPECT_EQ(readAll(path), "whole\n");
    for (const Neighbour& neighbour : kNeighbours) {
        // With Folder::Game the first row alone gives true; with Folder::Player each row gives
        // false, so all the neighbours must still be there.
        const bool cleared = GetParam() == Folder::Game && neighbour.clearedInGamesFolder;
        EXPECT_EQ(QFileInfo::exists(folder.filePath(QString::fromLatin1(neighbour.name))), !cleared)
            << neighbour.name;
    }
}

INSTANTIATE_TEST_SUITE_P(GamesAndPlayers, NeighbourFiles,
                         ::testing::Values(Folder::Game, Folder::Player), [](const auto& info) {
                             // GoogleTest builds the test's name from this, so it must be unique
                             // and hold no spaces or punctuation.
                             return info.param == Folder::Game ? "GamesFolder" : "PlayersFolder";
                         });

TEST(WholeFile, ReplacesAFileKeepingItsPermissionsAndFollowsALink)
{
    QTemporaryDir folder;
    const QString real = folder.filePath(QStringLiteral("real.tessarine"));
    writeAll(real, "old\n");
    // This is 0640, unlike the usual 0644 or 0600 of a newly made file, so a replacement that did
    // not copy the old permissions would show.
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup));
    const QString link = folder.filePath(QStringLiteral("link.tessarine"));
    ASSERT_TRUE(QFile::link(real, link));

    EXPECT_EQ(writeWhole(link, "new\n", Folder::Player), QString());

    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link is still a link";
    EXPECT_EQ(readAll(real), "new\n");
    // Qt also reports what the current user may do, in the bits 0x0700. The mask drops those,
    // leaving 0x4000, 0x2000 and 0x0040, which is 0x6040.
    EXPECT_EQ(QFile::permissions(real) & 0x7077, // the owner, the group and others
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // Just the link and its target: no scratch file is left beside them.
    EXPECT_EQ(entriesOf(folder.path()),
              (QStringList{QStringLiteral("link.tessarine"), QStringLiteral("real.tessarine")}));
}

// A name the system takes, with no room for the longer name the scratch file
// bears: the write fails before the rename, even for the superuser.
TEST(WholeFile, AWriteThatFailsLeavesTheOldFileAndNoScratchFileAndSaysTheSystemsReason)
{
    QTemporaryDir folder;
    // Common file systems allow 255 bytes in a name. These 250 fit, but a scratch name adds a
    // leading dot, ".new-" and six letters, 12 more, which makes 262.
    const QString path = folder.filePath(QString(250, QLatin1Char('b')));
    writeAll(path, "old\n");

    const QString why = writeWhole(path, "new\n", Folder::Game);

    EXPECT_EQ(why, QStringLiteral("\"%1\" cannot be written (%2)")
                       .arg(QDir::toNativeSeparators(path), qt_error_string(ENAMETOOLONG)));
    EXPECT_EQ(readAll(path), "old\n");
    EXPECT_EQ(entriesOf(folder.path()), QStringList{QFileInfo(path).fileName()});
}

// ---------------------------------------------------------------------------
// Folders that take no file.

TEST(GamesFolder, AFileWhereAFolderShouldBeIsNamed)
{
    QTemporaryDir scratch;
    const QString blocker = scratch.filePath(QStringLiteral("Vantrell"));
    writeAll(blocker, "not a folder");

    // The path asked for lies two levels below the blocking file, yet the message must name the
    // blocker itself, the thing the player can put right.
    EXPECT_EQ(makeFolder(blocker + QStringLiteral("/Tessarine/unfinished-games")),
              QStringLiteral("\"%1\" is a file where a folder should be")
                  .arg(QDir::toNativeSeparators(blocker)));
}

TEST(GamesFolder, AFolderThatCannotBeMadeSaysTheSystemsReason)
{
    QTemporaryDir scratch;
    // Permission bits do not hold back the superuser, so without this the folder would be made and
    // the test would fail when run as root.
    const AsOrdinaryUser user(scratch.path().toStdString());
    ASSERT_EQ(user.problem(), "");
    const auto unlocked = QFile::permissions(scratch.path());
    // Reading and entering stay allowed but writing does not, so making anything inside fails with
    // EACCES.
    ASSERT_TRUE(
        QFile::setPermissions(scratch.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString nested = scratch.filePath(QStringLiteral("Vantrell/Tessarine"));

    const QString why = makeFolder(nested);

    // Put back before the result is checked, so that the temporary folder can be removed whatever
    // the outcome.
    ASSERT_TRUE(QFile::setPermissions(scratch.path(), unlocked));
    EXPECT_EQ(why, QStringLiteral("the folder \"%1\" cannot be made (%2)")
                       .arg(QDir::toNativeSeparators(nested), qt_error_string(EACCES)));
}

// ---------------------------------------------------------------------------
// The writer's thread.

TEST(BackgroundWriter, MakesEveryWriteInOrderAndALaterOneOfTheSameNameOnceBeforeItGoes)
{
    // Declared before the writer, so it outlives the writer's thread. It needs no lock: the writes
    // run one after another, and the test reads it after the writer is gone.
    std::vector<std::string> made;
    ThreadGate gate;
    {
        BackgroundWriter writer;
        writer.ask(QStringLiteral("first"), [&] {
            // Holds the first write here until the gate opens, so the later ones have to queue.
            gate.pass({});
            made.push_back("first");
            return QString();
        });
        // Without this wait the first write might not have started, and the queue would not be
        // known to hold just the later ones.
        ASSERT_TRUE(gate.waitForArrivals(1)) << "the first write is under way";
        writer.ask(QStringLiteral("second"), [&] {
            made.push_back("second, as first asked");
            return QString();
        });
        writer.ask(QStringLiteral("third"), [&] {
            made.push_back("third");
            return QString();
        });
        // Takes the place of the waiting write of the same name and keeps its turn, so it still
        // runs ahead of "third".
        writer.ask(QStringLiteral("second"), [&] {
            made.push_back("second, as last asked");
            return QString();
        });
        // Must come before the closing brace: the writer finishes what it was asked before it
        // goes, and the first write cannot finish while the gate is shut.
        gate.open();
    }
    EXPECT_EQ(made, (std::vector<std::string>{"first", "second, as last asked", "third"}));
}

// ---------------------------------------------------------------------------
// Best results: another window's lock waited for as long as it is held.

TEST(SharedFile, AWinWhileAnotherWindowHoldsTheLockReturnsAtOnceAndEveryWindowsBestIsKept)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("best-results.txt"));
    // A fixed day keeps the results from depending on the clock.
    const auto today = [] { return QDate(2026, 12, 18); };
    BestResults mine(path, today);
    BestResults yours(path, today);
    QString told;
    mine.whenCannotKeep([&](const QString& why) { told = why; });

    // A third window holds the lock while its write is slow: the two wins
    // are told at once, and written when it lets go, however long it holds.
    QLockFile slow(path + QStringLiteral(".lock"));
    ASSERT_TRUE(slow.tryLock(0));
    const WinOutcome myWin = mine.recordWin(3, 100, 50);
    const WinOutcome yourWin = yours.recordWin(5, 400, 300);
    EXPECT_TRUE(myWin.beatABest() && myWin.problem.isEmpty()) << myWin.problem.toStdString();
    EXPECT_TRUE(yourWin.beatABest() && yourWin.problem.isEmpty());
    // A wait of zero just asks whether the write is done, which it cannot be while the lock is
    // held.
    EXPECT_FALSE(mine.waitUntilWritten(std::chrono::milliseconds(0)))
        << "still waiting for the lock";
    // Written while the lock is still held, with a result for 4 that neither window has seen. A
    // window that wrote out its own table without reading the file again would lose the 90.
    writeAll(path, "Tessarine best results 1\ntime 4 90 2026-12-17\ntries 4 40 2026-12-17\n");
    slow.unlock();

    ASSERT_TRUE(mine.waitUntilWritten(kThreadBound));
    ASSERT_TRUE(yours.waitUntilWritten(kThreadBound));
    takeInToldProblems();
    EXPECT_EQ(told, QString());
    // A fresh object reads the file, so this checks what was kept on disk and not what either
    // window remembers.
    const BestTable kept = BestResults(path, today).records();
    ASSERT_TRUE(kept.of(4).time && kept.of(3).time && kept.of(5).time);
    EXPECT_EQ(kept.of(4).time->value, 90) << "the slow window's best";
    EXPECT_EQ(kept.of(3).time->value, 100) << "this window's";
    EXPECT_EQ(kept.of(5).time->value, 400) << "and the other's";
}

// QLockFile asks whether the owning process still runs when the lock names this machine, hence the
// host name in the file. The process number is close to the largest 32-bit one, beyond what
// systems hand out.
TEST(SharedFile, ALockLeftByAWindowThatEndedIsTakenOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zoom.txt"));
    // A lock file as QLockFile writes it, of a process on this machine that
    // is no more.
    writeAll(path + QStringLiteral(".lock"),
             "2147483646\nstorage_test\n" + QSysInfo::machineHostName().toUtf8() + '\n');

    EXPECT_EQ(changeShared(path, 64,
                           [](const SmallFile&) {
                               return Rewritten{Rewritten::Kind::Write, "150\n", {}};
                           }),
              QString());
    EXPECT_EQ(readAll(path), "150\n");
}

TEST(SharedFile, AWriteThatFailsIsToldOnceOnTheOwnersThread)
{
    QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("Vantrell"));
    writeAll(blocker, "not a folder");
    BestResults results(blocker + QStringLiteral("/best-results.txt"));
    std::vector<QString> told;
    results.whenCannotKeep([&](const QString& why) { told.push_back(why); });

    EXPECT_TRUE(results.recordWin(4, 95, 212).problem.isEmpty()) << "not known before the write";
    ASSERT_TRUE(results.waitUntilWritten(kThreadBound));
    // The write has already failed by now, but the news waits in this thread's event queue until
    // it is taken in.
    EXPECT_TRUE(told.empty()) << "told on the owner's thread, in its own time";
    takeInToldProblems();
    // 90 beats the earlier 95, so there is a second write to fail; it must not add a second
    // message.
    results.recordWin(4, 90, 200);
    ASSERT_TRUE(results.waitUntilWritten(kThreadBound));
    takeInToldProblems();

    EXPECT_EQ(told, std::vector<QString>{QStringLiteral("\"%1\" is a file where a folder should be")
                                             .arg(QDir::toNativeSeparators(blocker))});
    EXPECT_EQ(readAll(blocker), "not a folder");
}

// ---------------------------------------------------------------------------
// Kept games in a folder that cannot be written.

TEST(KeptGames, AGameInAFolderThatCannotBeWrittenComesBackAndTheFirstKeepSaysWhy)
{
    QTemporaryDir data;
    const QString folder = data.filePath(QStringLiteral("unfinished-games"));
    GameRecord record;
    record.dealt = boardOf(3, oneMoveFromSolved(3));
    record.tries = 55;
    record.elapsed = 900;
    const std::string text = writeGameText(record);
    // Makes sure the text itself is sound, so that a game not found later points to the folder and
    // not to the record.
    ASSERT_EQ(readGameText(text).fault, GameTextFault::None);
    writeAll(folder + QStringLiteral("/game-20261218-101500-000-42.txt"),
             QByteArray::fromStdString(text));

    const AsOrdinaryUser user(data.path().toStdString());
    ASSERT_EQ(user.problem(), "");
    const auto unlocked = QFile::permissions(folder);
    // The game can still be listed and read, but nothing in the folder can be made, renamed or
    // removed.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    KeptGames games(folder, {});
    std::vector<QString> told;
    games.whenCannotKeep([&](const QString& why) { told.push_back(why); });

    const KeptGames::Found found = games.takeOverLast();
    // Kept twice so that the single message expected below shows the second failure is silent. No
    // events are taken in here, so the callback has to be called directly on this thread.
    games.keepNow(QByteArray::fromStdString(text));
    games.keepNow(QByteArray::fromStdString(text));

    ASSERT_TRUE(QFile::setPermissions(folder, unlocked));
    ASSERT_EQ(found.kind, KeptGames::Found::Kind::Game);
    ASSERT_TRUE(found.game);
    EXPECT_EQ(found.game->record, record);
    EXPECT_EQ(told, std::vector<QString>{
                        QStringLiteral("the folder \"%1\" cannot be written (%2)")
                            .arg(QDir::toNativeSeparators(folder), qt_error_string(EACCES))});
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("game-20261218-101500-000-42.txt")});
}

} // namespace

int main(int argc, char* argv[])
{
    // Must exist before the tests run, since takeInToldProblems needs an application to deliver
    // queued calls to this thread.
    const QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
