// The player's best results: the file they are kept in, read as far as it is
// sound and written only when a win beats a best, whole or not at all; the
// lines a win message gains; and the window that shows them.
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

#include "storage/best_results.h"
#include "storage/whole_file.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/thread_gate.h"
#include "ui/best_results_window.h"

namespace tessarine {

// GoogleTest finds this by the namespace of its argument, so it has to stand in tessarine beside
// Best. It makes a failed comparison readable.
void PrintTo(const Best& best, std::ostream* os)
{
    *os << best.value << " on " << best.day.toString(Qt::ISODate).toStdString();
}

// Names only the bests that are set, so an empty table prints as "{ }" and one best as "{ time 3
// 41 2025-06-01; }".
void PrintTo(const BestTable& table, std::ostream* os)
{
    const auto print = [os](const char* kind, int size, const std::optional<Best>& best) {
        if (best) {
            *os << ' ' << kind << ' ' << size << ' ' << best->value << ' '
                << best->day.toString(Qt::ISODate).toStdString() << ';';
        }
    };
    *os << '{';
    for (int size = kSmallestSize; size <= kLargestSize; ++size) {
        print("time", size, table.of(size).time);
        print("tries", size, table.of(size).tries);
    }
    *os << " }";
}

} // namespace tessarine

using namespace tessarine;

namespace {

// The day handed to the stores under test, so that expected dates do not depend on the machine's
// clock.
const QDate kToday(2026, 3, 14);
// Has to agree with the 2025-06-01 spelled out in the files that the writing tests prepare.
const QDate kLastYear(2025, 6, 1);
// Includes its line end. Cases about a header that is cut, foreign or ended differently spell out
// their own.
const QByteArray kHeader("Tessarine best results 1\n");

// One best in a flat form, so that an expected table can be written as a short list and turned
// into a BestTable by bests().
struct Entry {
    enum Kind { Time, Tries } kind;
    int size;
    std::int32_t value;
    QDate day;
};

// Sizes and kinds not listed stay unset. An entry given twice overwrites the earlier one, unlike a
// line in the file, where the better of the two counts.
BestTable bests(std::initializer_list<Entry> entries)
{
    BestTable table;
    for (const Entry& entry : entries) {
        SizeBests& size = table.of(entry.size);
        (entry.kind == Entry::Time ? size.time : size.tries) = Best{entry.value, entry.day};
    }
    return table;
}

// What a plain file holds; nothing for anything else, which is never opened,
// so that a pipe is not waited on.
QByteArray bytesOf(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held; its folder must exist. A failed ASSERT leaves only this helper,
// so callers that depend on the file check HasFatalFailure() afterwards.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Everything a folder holds, hidden files too: a write that left a scratch
// file behind shows here.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A file's modification, set long ago so that any write would move it.
const QDateTime kLongAgo(QDate(2001, 2, 3), QTime(4, 5, 6));

// Call it after the last write of the test's own, since writing would move the time again. Opening
// for reading is enough to set the time and leaves the bytes alone.
void dateBack(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
}

// Makes a new QFileInfo at each call, so a time remembered from before a write cannot be returned.
QDateTime modified(const QString& path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

// A win, and what became of it once written: a write that failed shows in
// the outcome as the window tells it, a problem told once a session.
WinOutcome winAndWrite(BestResults& results, int size, std::int32_t seconds, std::int32_t tries)
{
    // Stays empty if no failure is reported, which is different from a failure with an empty text.
    std::optional<QString> told;
    // The callback holds a reference to a local variable, so it has to be taken back before this
    // function returns.
    results.whenCannotKeep([&](const QString& why) { told = why; });
    WinOutcome outcome = results.recordWin(size, seconds, tries);
    // The wait has a bound, so a write that hangs fails the test rather than stopping the whole
    // run.
    EXPECT_TRUE(results.waitUntilWritten(test::kThreadBound));
    // Runs the events queued for this thread while the callback is still in place, so that a
    // failure handed over from the write is heard.
    QCoreApplication::processEvents();
    results.whenCannotKeep({});
    // Without a report the outcome stays as recordWin gave it. That may already hold a problem, as
    // when the file was refused on reading.
    if (told) {
        outcome.problem = *told;
        outcome.tellProblem = true;
    }
    return outcome;
}

// Lets a test pass a temporary such as store(). Inside, results has a name and so is an lvalue,
// which picks the overload above and not this one again. The temporary lives until the whole call
// is done.
WinOutcome winAndWrite(BestResults&& results, int size, std::int32_t seconds, std::int32_t tries)
{
    return winAndWrite(results, size, seconds, tries);
}

class BestResultsFile : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString folder() const { return folder_.path(); }
    QString path() const { return folder_.filePath(QStringLiteral("best-results.txt")); }
    // Each call makes a new store that has read nothing yet. Thus store().records() tells what is
    // on the disk, while the records of a store already in use tell what the session holds.
    BestResults store() const
    {
        return BestResults(path(), [] { return kToday; });
    }

    // A new folder for each test, removed with all it holds when the fixture goes. Tests that lock
    // the folder give its permissions back first.
    QTemporaryDir folder_;
};

// ---------------------------------------------------------------------------
// Reading: whatever stands where the file should be.

struct FileCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    // Puts the case's file, folder or pipe at the path; called before the store is made.
    std::function<void(const QString& path)> make;
    // The bests read from the file before any win is added.
    BestTable expected;
    // After the quoted name of the file, why it gives no bests and is left
    // alone; none for a file the store may write over.
    const char* refusal = nullptr;
};

// For the absent file: the path is left with nothing at it.
void nothing(const QString&) {}

// All of a literal, the null characters in it too.
template <std::size_t N> QByteArray literal(const char (&text)[N])
{
    // N counts the closing null, which is left out. Building the array from the pointer alone
    // would stop at the first null inside the text and lose the rest of the case.
    return QByteArray(text, qsizetype(N - 1));
}

// The bytes are captured by value because the returned function is kept in the table and runs long
// after this call has ended.
std::function<void(const QString&)> holding(QByteArray bytes)
{
    return [bytes](const QString& path) { writeBytes(path, bytes); };
}

// Sound lines, then blank lines that are skipped, to make a file of exactly
// this many bytes.
QByteArray paddedTo(qint64 length)
{
    // Header and line take 25 + 22 = 47 bytes, so the length asked for must be at least that; the
    // rest is filled with line ends.
    QByteArray bytes = kHeader + "time 5 300 2026-01-02\n";
    bytes.append(QByteArray(length - bytes.size(), '\n'));
    return bytes;
}

// Without this GoogleTest would print the row as raw bytes.
void PrintTo(const FileCase& row, std::ostream* os)
{
    *os << row.name;
}

// Rows without a refusal are files the store may replace, and an absent or empty file counts among
// them. The edges are exact: 2147483647 is read and 2147483648 skipped, and a file of kLargestFile
// bytes is read where one byte more is refused. Of the times 80, 70 and 90 the 70 counts; of two
// equal tries the earlier day does. The rows use kHeader, which therefore has to be defined above
// them.
const FileCase kFileCases[] = {
    {"AnAbsentFileGivesNoBests", nothing, {}},
    {"AnEmptyFileGivesNoBests", holding(""), {}},
    {"ASoundFileGivesEveryBestItHolds",
     holding(kHeader + "time 3 41 2025-06-01\n"
                       "tries 3 30 2025-06-02\n"
                       "time 7 5999 2026-01-31\n"
                       "tries 4 212 2026-03-13\n"),
     bests({{Entry::Time, 3, 41, QDate(2025, 6, 1)},
            {Entry::Tries, 3, 30, QDate(2025, 6, 2)},
            {Entry::Time, 7, 5999, QDate(2026, 1, 31)},
            {Entry::Tries, 4, 212, QDate(2026, 3, 13)}})},
    {"AFileWithWindowsLineEndsIsReadAlike",
     holding("Tessarine best results 1\r\ntime 3 41 2025-06-01\r\n"),
     bests({{Entry::Time, 3, 41, QDate(2025, 6, 1)}})},
    {"DamagedLinesAreSkippedAndTheSoundOnesKept",
     holding(kHeader + literal("time 3 41 2025-06-01\n"
                               "time 8 10 2025-06-01\n"          // no such size
                               "time 2 10 2025-06-01\n"          // nor this
                               "tries 4 -3 2025-06-01\n"         // a negative count
                               "time 4 12 2026-02-30\n"          // no such day
                               "time 4 12 2026-1-30\n"           // a day not as written
                               "speed 4 1 2025-06-01\n"          // no such best
                               "time 4 99999999999 2025-06-01\n" // past any count
                               "time 4 2147483648 2025-06-01\n"  // one past the largest
                               "time 4 1\0"
                               "2 2025-06-01\n" // a null character in a count
                               "time 4 12 2025-06-01 and more\n"
                               " time 4 12 2025-06-01\n"
                               "time\t4 12 2025-06-01\n"
                               "time 4\n"
                               "\xff\xfe\x00\x01 garbage\n"
                               "\n"
                               "Tessarine best results 1\n"
                               "tries 6 2147483647 2026-03-01\n")),
     bests({{Entry::Time, 3, 41, QDate(2025, 6, 1)},
            {Entry::Tries, 6, 2147483647, QDate(2026, 3, 1)}})},
    {"ABestGivenTwiceIsTheBetterOfTheTwo",
     holding(kHeader + "time 5 80 2026-01-05\n"
                       "time 5 70 2026-01-09\n"
                       "time 5 90 2026-01-01\n"
                       "tries 5 40 2026-02-09\n"
                       "tries 5 40 2026-02-01\n"),
     bests({{Entry::Time, 5, 70, QDate(2026, 1, 9)}, {Entry::Tries, 5, 40, QDate(2026, 2, 1)}})},
    {"AFileCutShortWithinACountKeepsTheLinesBeforeTheCut",
     holding(kHeader + "time 3 41 2025-06-01\ntries 3 5"),
     bests({{Entry::Time, 3, 41, QDate(2025, 6, 1)}})},
    {"AFileCutShortWithinADayKeepsTheLinesBeforeTheCut",
     holding(kHeader + "time 3 41 2025-06-01\ntries 3 51 2025-06-0"),
     bests({{Entry::Time, 3, 41, QDate(2025, 6, 1)}})},
    {"AFileCutShortAfterItsHeaderGivesNoBests", holding("Tessarine best results 1"), {}},
    {"AFileOfExactlyTheLargestSizeIsRead", holding(paddedTo(BestResults::kLargestFile)),
     bests({{Entry::Time, 5, 300, QDate(2026, 1, 2)}})},
    {"AForeignFileGivesNoBestsAndIsLeftAlone",
     holding("[Sound]\nvolume=3\n"),
     {},
     "is not a file of Tessarine's best results"},
    {"OurLinesUnderAHeaderWithoutAVersionAreNotOurs",
     holding("Tessarine best results\ntime 3 41 2025-06-01\n"),
     {},
     "is not a file of Tessarine's best results"},
    {"AFileCutShortWithinItsHeaderIsNotOurs",
     holding("Tessarine best res"),
     {},
     "is not a file of Tessarine's best results"},
    {"AFileOfANewerFormatGivesNoBestsAndIsLeftAlone",
     holding("Tessarine best results 2\ntime 3 41 2025-06-01\n"),
     {},
     "was written by a newer version of Tessarine"},
    {"AFileOneByteLargerThanTheBoundIsRefusedWhole",
     holding(paddedTo(BestResults::kLargestFile + 1)),
     {},
     "is too large to be a file of best results"},
    {"AFolderInItsPlaceGivesNoBestsAndIsLeftAlone",
     [](const QString& path) {
         // ASSERT can be used here because the lambda returns nothing. The file inside makes this
         // a folder that holds something.
         ASSERT_TRUE(QDir().mkdir(path));
         writeBytes(QDir(path).filePath(QStringLiteral("inside")), "kept");
     },
     {},
     "is a folder, not a file"},
    {"APipeInItsPlaceIsNeverWaitedOn",
     [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
     {},
     "is not a plain file"},
};

// BestResultsFile is already a test fixture, so only the parameter interface is added, not
// TestWithParam, which would bring in a second one.
class BestResultsFileFound : public BestResultsFile,
                             public ::testing::WithParamInterface<FileCase> {};

TEST_P(BestResultsFileFound, GivesTheBestsItHoldsAndIsWrittenOverOnlyIfOurs)
{
    const FileCase& file = GetParam();
    file.make(path());
    // The ASSERTs in the case's make function end only that function; this stops the test if the
    // file could not be set up.
    ASSERT_FALSE(HasFatalFailure());
    const bool ours = file.refusal == nullptr;
    const QString refusal =
        ours ? QString()
             : QStringLiteral("\"%1\" %2")
                   .arg(QDir::toNativeSeparators(path()), QString::fromUtf8(file.refusal));
    // Taken before a store exists, so any change is the store's doing. For a folder or a pipe the
    // bytes are empty on both sides, and the list of entries is what shows a replacement or a
    // leftover.
    const QByteArray bytesBefore = bytesOf(path());
    const QStringList entriesBefore = entriesOf(folder());

    BestResults results = store();
    // records() comes first because the file is read when the bests are first asked for; the read
    // problem is compared after that.
    EXPECT_EQ(results.records(), file.expected);
    EXPECT_EQ(results.readProblem(), refusal);

    // A win at 6 × 6 beats whatever the file holds there.
    const WinOutcome outcome = winAndWrite(results, 6, 1, 1);
    // The hardest case holds 2147483647 tries at this size, and 1 is still fewer. A refused file
    // counts as no bests, so there both are new as well.
    EXPECT_TRUE(outcome.newBestTime && outcome.newFewestTries);
    BestTable afterWin = file.expected;
    // Only size 6 is replaced; the other sizes must come through the win as the file gave them.
    afterWin.of(6) = bests({{Entry::Time, 6, 1, kToday}, {Entry::Tries, 6, 1, kToday}}).of(6);
    EXPECT_EQ(results.records(), afterWin) << "the session keeps its bests either way";
    if (ours) {
        EXPECT_EQ(outcome.problem, QString());
        EXPECT_EQ(store().records(), afterWin) << "a store made afresh reads them back";
    } else {
        // The reason given on reading is repeated word for word as the reason the win is not kept.
        EXPECT_EQ(outcome.problem, refusal);
        EXPECT_TRUE(outcome.tellProblem);
        EXPECT_EQ(bytesOf(path()), bytesBefore);
        EXPECT_EQ(entriesOf(folder()), entriesBefore);
        // A new store finds the refused file again and no bests, so the win lived only in the
        // first store's memory.
        EXPECT_EQ(store().records(), BestTable{});
    }
}

// The last argument names each test after its row; otherwise they would be told apart by number
// alone.
INSTANTIATE_TEST_SUITE_P(EveryKind, BestResultsFileFound, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BestResultsFile, AFileThatCannotBeReadGivesNoBestsAndIsLeftAlone)
{
    // The superuser may read a file whatever its permissions, so the test has to run as someone
    // else. The object must live until the end of the test.
    const test::AsOrdinaryUser user(folder().toStdString());
    ASSERT_EQ(user.problem(), "");
    const QByteArray bytes = kHeader + "time 3 41 2025-06-01\n";
    writeBytes(path(), bytes);
    // Leaves the owner the right to write but not to read, so a store that looked only at writing
    // would destroy bests it had not seen.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));

    BestResults results = store();
    EXPECT_EQ(results.records(), BestTable{});
    // Only the start is compared, as the system's own reason follows in the brackets.
    EXPECT_TRUE(results.readProblem().startsWith(
        QStringLiteral("\"%1\" cannot be read (").arg(QDir::toNativeSeparators(path()))))
        << results.readProblem().toStdString();

    // No wait is needed for the problem: the refusal is known from reading and comes back with the
    // outcome itself.
    const WinOutcome outcome = results.recordWin(3, 1, 1);
    EXPECT_EQ(outcome.problem, results.readProblem());
    // bytesOf needs the right to read; without it the comparison would be made with an empty
    // array.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(bytesOf(path()), bytes);
}

TEST_F(BestResultsFile, NothingIsReadUntilTheBestsAreFirstNeeded)
{
    // The store is made while the file is still absent. Had it read at once, it would hold no
    // bests below.
    BestResults results = store();
    writeBytes(path(), kHeader + "time 3 41 2025-06-01\n");

    EXPECT_EQ(results.records(), bests({{Entry::Time, 3, 41, QDate(2025, 6, 1)}}));
}

// ---------------------------------------------------------------------------
// Writing: a win against the bests already kept.

struct WinCase {
    const char* name;
    int size;
    std::int32_t seconds;
    std::int32_t tries;
    // Whether the win is to be announced as a new best time; the next field says the same for the
    // tries.
    bool newBestTime;
    bool newFewestTries;
    // The bests after the win, both in the store that recorded it and in a new one that reads the
    // file.
    BestTable expected;
};

// The bests the file holds before each win: 4 × 4 in 100 seconds and in 200
// tries, set last year.
const BestTable kKept =
    bests({{Entry::Time, 4, 100, kLastYear}, {Entry::Tries, 4, 200, kLastYear}});

void PrintTo(const WinCase& row, std::ostream* os)
{
    *os << row.name;
}

// A best is beaten only by a smaller number: 99 beats 100, while 100 does not. A win with a size
// outside 3 to 7 or a negative time is dropped whole, so in the last row even 1 try against 200
// changes nothing.
const WinCase kWinCases[] = {
    {"AFasterWinWithMoreTriesBeatsTheTimeOnly", 4, 99, 250, true, false,
     bests({{Entry::Time, 4, 99, kToday}, {Entry::Tries, 4, 200, kLastYear}})},
    {"ASlowerWinWithFewerTriesBeatsTheTriesOnly", 4, 130, 199, false, true,
     bests({{Entry::Time, 4, 100, kLastYear}, {Entry::Tries, 4, 199, kToday}})},
    {"AFasterWinWithFewerTriesBeatsBoth", 4, 61, 150, true, true,
     bests({{Entry::Time, 4, 61, kToday}, {Entry::Tries, 4, 150, kToday}})},
    {"AWinThatEqualsBothBestsBeatsNeither", 4, 100, 200, false, false, kKept},
    {"ASlowerWinWithMoreTriesBeatsNeither", 4, 101, 201, false, false, kKept},
    {"TheFirstWinOfASizeSetsBothItsBests", 7, 4000, 900, true, true,
     bests({{Entry::Time, 4, 100, kLastYear},
            {Entry::Tries, 4, 200, kLastYear},
            {Entry::Time, 7, 4000, kToday},
            {Entry::Tries, 7, 900, kToday}})},
    {"ASizeBelowTheSmallestChangesNothing", 2, 1, 1, false, false, kKept},
    {"ASizeAboveTheLargestChangesNothing", 8, 1, 1, false, false, kKept},
    {"ANegativeTimeChangesNothing", 4, -1, 1, false, false, kKept},
};

class BestResultsWin : public BestResultsFile, public ::testing::WithParamInterface<WinCase> {};

TEST_P(BestResultsWin, BeatsTheBestsItIsBelowAndWritesTheFileOnlyThen)
{
    const WinCase& win = GetParam();
    // The same bests as kKept, in the form of the file.
    writeBytes(path(), kHeader + "time 4 100 2025-06-01\ntries 4 200 2025-06-01\n");
    // Has to follow the write, which would otherwise set the time to now.
    dateBack(path());
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray bytesBefore = bytesOf(path());

    BestResults results = store();
    const WinOutcome outcome = winAndWrite(results, win.size, win.seconds, win.tries);

    EXPECT_EQ(outcome.newBestTime, win.newBestTime);
    EXPECT_EQ(outcome.newFewestTries, win.newFewestTries);
    EXPECT_EQ(outcome.problem, QString());
    EXPECT_FALSE(outcome.tellProblem);
    EXPECT_EQ(results.records(), win.expected);
    // Read through a new store, so this is what reached the disk and not what the first one
    // remembers.
    EXPECT_EQ(store().records(), win.expected);
    if (outcome.beatABest()) {
        EXPECT_NE(modified(path()), kLongAgo);
    } else {
        // Both checks are needed: writing the same bytes again would pass the first one, but move
        // the time.
        EXPECT_EQ(bytesOf(path()), bytesBefore);
        EXPECT_EQ(modified(path()), kLongAgo);
    }
    // Neither a scratch file nor a lock file may remain beside the records.
    EXPECT_EQ(entriesOf(folder()), QStringList{QStringLiteral("best-results.txt")});
}

INSTANTIATE_TEST_SUITE_P(AgainstKeptBests, BestResultsWin, ::testing::ValuesIn(kWinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BestResultsFile, TheFirstWinMakesTheFolderAndTheFileInTheirFormat)
{
    // None of these three folders exists yet, so the write has to make the whole chain.
    const QString nested = QDir(folder()).filePath(QStringLiteral("share/Vantrell/Tessarine"));
    const QString file = QDir(nested).filePath(QStringLiteral("best-results.txt"));
    BestResults results(file, [] { return kToday; });

    const WinOutcome outcome = winAndWrite(results, 4, 95, 212);

    EXPECT_TRUE(outcome.newBestTime && outcome.newFewestTries);
    EXPECT_EQ(outcome.problem, QString());
    // The exact format: the header, then a line for each best with kind, size, value and ISO day,
    // time before tries, each ended by a single line feed.
    EXPECT_EQ(bytesOf(file), "Tessarine best results 1\n"
                             "time 4 95 2026-03-14\n"
                             "tries 4 212 2026-03-14\n");
    EXPECT_EQ(entriesOf(nested), QStringList{QStringLiteral("best-results.txt")});
}

TEST_F(BestResultsFile, TheFileIsWrittenAgainWithoutItsDamagedLines)
{
    // One sound line, one that is no best, and one cut off before its day.
    writeBytes(path(), kHeader + "time 3 41 2025-06-01\nrubbish\ntries 3 5");

    // The store is a temporary that is gone at the end of this statement. The bytes are compared
    // right after it, so its end must not leave the write undone.
    EXPECT_TRUE(store().recordWin(5, 300, 120).beatABest());

    // The sound line keeps its old day and the lines stand in order of size.
    EXPECT_EQ(bytesOf(path()), kHeader + "time 3 41 2025-06-01\n"
                                         "time 5 300 2026-03-14\n"
                                         "tries 5 120 2026-03-14\n");
}

TEST_F(BestResultsFile, TwoStoresOnOneFileKeepEachOthersBests)
{
    BestResults first = store();
    BestResults second = store();
    // Makes the first store read now, while there is no file, so that what it remembers is out of
    // date once the second one writes.
    EXPECT_EQ(first.records(), BestTable{});

    winAndWrite(first, 3, 50, 40);
    winAndWrite(second, 5, 400, 300);
    // 45 seconds beats 50, but 60 tries do not beat 40. The first store last wrote before the 5 ×
    // 5 win, so the write has to take in what the file has gained since, or that win would be
    // lost.
    winAndWrite(first, 3, 45, 60);

    const BestTable expected = bests({{Entry::Time, 3, 45, kToday},
                                      {Entry::Tries, 3, 40, kToday},
                                      {Entry::Time, 5, 400, kToday},
                                      {Entry::Tries, 5, 300, kToday}});
    EXPECT_EQ(first.records(), expected);
    // The second store's last win came before the 45 seconds, so asking for its records must bring
    // in what the first one wrote later.
    EXPECT_EQ(second.records(), expected);
    EXPECT_EQ(store().records(), expected);
}

TEST_F(BestResultsFile, TheDayOfAWinIsTheStoresToday)
{
    QDate today(2026, 12, 31);
    // Captures the variable by reference, so that the day can change while the store lives on.
    BestResults results(path(), [&today] { return today; });

    winAndWrite(results, 3, 50, 40);
    today = today.addDays(1);
    // 49 seconds beats 50 and takes the new day, 1 January 2027. The tries are equal at 40, so
    // they keep the day on which they were first reached.
    winAndWrite(results, 3, 49, 40);

    EXPECT_EQ(store().records(), bests({{Entry::Time, 3, 49, QDate(2027, 1, 1)},
                                        {Entry::Tries, 3, 40, QDate(2026, 12, 31)}}));
}

// ---------------------------------------------------------------------------
// Writes that fail: said in words, once a session, and the old file whole.

TEST_F(BestResultsFile, AFileWhereTheFolderShouldBeIsAProblemAndIsLeftAlone)
{
    const QString blocker = QDir(folder()).filePath(QStringLiteral("Vantrell"));
    writeBytes(blocker, "not a folder");
    // The file lies two levels below the blocker, so the problem has to name the part of the path
    // that is in the way and not the folder wanted last.
    BestResults results(QDir(blocker).filePath(QStringLiteral("Tessarine/best-results.txt")),
                        [] { return kToday; });

    const WinOutcome first = winAndWrite(results, 4, 95, 212);
    // 90 against 95 seconds and 200 against 212 tries: both are new only because the store
    // remembers the first win, which did not reach the disk.
    const WinOutcome second = winAndWrite(results, 4, 90, 200);

    EXPECT_TRUE(first.newBestTime && first.newFewestTries);
    // The reason has no full stop, as the messages that quote it add their own words and the stop
    // around it.
    EXPECT_EQ(first.problem, QStringLiteral("\"%1\" is a file where a folder should be")
                                 .arg(QDir::toNativeSeparators(blocker)));
    EXPECT_TRUE(first.tellProblem);
    EXPECT_TRUE(second.newBestTime && second.newFewestTries);
    EXPECT_FALSE(second.tellProblem) << "told once a session";
    EXPECT_EQ(results.records(),
              bests({{Entry::Time, 4, 90, kToday}, {Entry::Tries, 4, 200, kToday}}));
    EXPECT_EQ(bytesOf(blocker), "not a folder");
    EXPECT_EQ(entriesOf(folder()), QStringList{QStringLiteral("Vantrell")});
}

TEST_F(BestResultsFile, AStoreMadeAfreshTellsItsProblemAgain)
{
    const QString blocker = QDir(folder()).filePath(QStringLiteral("Vantrell"));
    writeBytes(blocker, "not a folder");
    const QString file = QDir(blocker).filePath(QStringLiteral("best-results.txt"));

    // Each call has a store of its own, and the telling is counted by store, so both are the first
    // to tell. The day does not matter here, so no clock is passed.
    EXPECT_TRUE(winAndWrite(BestResults(file), 4, 95, 212).tellProblem);
    EXPECT_TRUE(winAndWrite(BestResults(file), 4, 95, 212).tellProblem);
}

TEST_F(BestResultsFile, AFolderThatTakesNoNewFileIsAProblemAndTheOldFileStaysWhole)
{
    // Permissions do not hold back the superuser, for whom the write below would succeed.
    const test::AsOrdinaryUser user(folder().toStdString());
    ASSERT_EQ(user.problem(), "");
    const QByteArray bytes = kHeader + "time 4 100 2025-06-01\ntries 4 200 2025-06-01\n";
    writeBytes(path(), bytes);
    dateBack(path());
    BestResults results = store();
    ASSERT_EQ(results.records(), kKept);
    // Read, and only then locked: the write is the first to meet the lock.
    const auto unlocked = QFile::permissions(folder());
    // The folder can still be listed and entered, and the file in it read, but no new name can be
    // added, which a write through a scratch file needs.
    ASSERT_TRUE(QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    const WinOutcome outcome = winAndWrite(results, 4, 99, 250);
    // 98 beats the 99 that only the session holds, so a second write is tried and fails as well,
    // this time without being told.
    const WinOutcome again = winAndWrite(results, 4, 98, 250);

    // Given back before the checks, so that the temporary folder can be removed whatever they
    // find.
    ASSERT_TRUE(QFile::setPermissions(folder(), unlocked));
    EXPECT_TRUE(outcome.newBestTime);
    // The reason in brackets is the system's own text for a refused permission, made here in the
    // same way so that it agrees on any machine.
    EXPECT_EQ(outcome.problem,
              QStringLiteral("the folder \"%1\" cannot be written (%2)")
                  .arg(QDir::toNativeSeparators(folder()), qt_error_string(EACCES)));
    EXPECT_TRUE(outcome.tellProblem);
    EXPECT_FALSE(again.tellProblem);
    EXPECT_EQ(bytesOf(path()), bytes);
    EXPECT_EQ(modified(path()), kLongAgo);
    EXPECT_EQ(entriesOf(folder()), QStringList{QStringLiteral("best-results.txt")});
    // The outer brackets keep the macro from taking the comma between the braces as a break
    // between its arguments.
    EXPECT_EQ(results.records().of(4).time, (Best{98, kToday}));
}

TEST_F(BestResultsFile, AReadOnlyFileIsNamedOnceWithItsReason)
{
    const test::AsOrdinaryUser user(folder().toStdString());
    ASSERT_EQ(user.problem(), "");
    const QByteArray bytes = kHeader + "time 4 100 2025-06-01\n";
    writeBytes(path(), bytes);
    // The folder still takes new files, so a new file could be moved over this one. The test holds
    // the store to respecting the file's own read-only mark.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));

    const WinOutcome outcome = winAndWrite(store(), 4, 99, 250);

    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(outcome.problem, QStringLiteral("\"%1\" cannot be written, as it is read-only")
                                   .arg(QDir::toNativeSeparators(path())));
    EXPECT_TRUE(outcome.tellProblem);
    EXPECT_EQ(bytesOf(path()), bytes);
}

TEST_F(BestResultsFile, AFolderThatCannotBeMadeIsAProblem)
{
    const test::AsOrdinaryUser user(folder().toStdString());
    ASSERT_EQ(user.problem(), "");
    const auto unlocked = QFile::permissions(folder());
    // The folder is locked before the store's own folder exists inside it, so it is the making of
    // that folder that fails, not the writing of the file.
    ASSERT_TRUE(QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString nested = QDir(folder()).filePath(QStringLiteral("Vantrell"));

    const WinOutcome outcome = winAndWrite(
        BestResults(QDir(nested).filePath(QStringLiteral("best-results.txt"))), 3, 9, 9);

    ASSERT_TRUE(QFile::setPermissions(folder(), unlocked));
    // Names the folder that was to be made, not the locked one above it, and says "made" where a
    // folder that exists would give "written".
    EXPECT_EQ(outcome.problem, QStringLiteral("the folder \"%1\" cannot be made (%2)")
                                   .arg(QDir::toNativeSeparators(nested), qt_error_string(EACCES)));
    EXPECT_TRUE(entriesOf(folder()).isEmpty());
}

// A name the system takes, with no room for the longer name the new file
// bears until it takes the old one's place: the write fails half-way, even
// for the superuser, and the old file is as it was.
TEST_F(BestResultsFile, AWriteThatFailsHalfWayLeavesTheOldFileWhole)
{
    // Where a name may have 255 bytes, as on most file systems, 250 leaves room for only five
    // more.
    const QString file = QDir(folder()).filePath(QString(250, QLatin1Char('b')));
    const QByteArray bytes = kHeader + "time 4 100 2025-06-01\ntries 4 200 2025-06-01\n";
    writeBytes(file, bytes);
    dateBack(file);
    ASSERT_FALSE(HasFatalFailure());
    BestResults results(file, [] { return kToday; });

    const WinOutcome outcome = winAndWrite(results, 4, 61, 150);

    // The win still counts for the session although its file could not be written.
    EXPECT_TRUE(outcome.beatABest());
    // Only the start is compared, since the rest depends on the system's reason.
    EXPECT_TRUE(outcome.problem.startsWith(
        QStringLiteral("\"%1\" cannot be written").arg(QDir::toNativeSeparators(file))))
        << outcome.problem.toStdString();
    EXPECT_EQ(bytesOf(file), bytes);
    EXPECT_EQ(modified(file), kLongAgo);
    // Nothing half-written may be left beside the old file.
    EXPECT_EQ(entriesOf(folder()), QStringList{QFileInfo(file).fileName()});
}

TEST(BestResultsLocation, IsAFileInThePlayersDataFolder)
{
    const QString path = BestResults::defaultFilePath();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/best-results.txt"))) << path.toStdString();
    // The name is also checked against the folder that dataFolder() gives, so that the two cannot
    // drift apart.
    EXPECT_EQ(path, dataFolder() + QStringLiteral("/best-results.txt"));
}

// ---------------------------------------------------------------------------
// What the win message gains.

struct LineCase {
    const char* name;
    WinOutcome outcome;
    // The two expected lines, empty where the message gains nothing.
    const char* newBest;
    const char* notKept;
};

void PrintTo(const LineCase& row, std::ostream* os)
{
    *os << row.name;
}

// The braces of an outcome give, in this order, whether the time is new, whether the tries are
// new, the problem, and whether to tell it. In the last row the problem is there but was told
// before, so no line about it may appear. The boards are 4 × 4 because the test passes that size.
const LineCase kLineCases[] = {
    {"ANewBestTime", {true, false, {}, false}, "A new best time for 4 \u00d7 4!", ""},
    {"FewestTries", {false, true, {}, false}, "Fewest tries yet for 4 \u00d7 4!", ""},
    {"Both",
     {true, true, {}, false},
     "A new best time and the fewest tries yet for 4 \u00d7 4!",
     ""},
    {"Neither", {false, false, {}, false}, "", ""},
    {"ABestNotKeptForTheFirstTime",
     {true, false, QStringLiteral("the disk is full"), true},
     "A new best time for 4 \u00d7 4!",
     "This win could not be kept among the best results: the disk is full."},
    {"ABestNotKeptAgain",
     {false, true, QStringLiteral("the disk is full"), false},
     "Fewest tries yet for 4 \u00d7 4!",
     ""},
};

class BestResultsWinLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(BestResultsWinLines, SayWhatTheWinBeatAndWhetherItCouldBeKept)
{
    const LineCase& line = GetParam();
    // The rows hold the multiplication sign as UTF-8, so they must be converted as such before
    // they are compared.
    EXPECT_EQ(newBestLine(line.outcome, 4), QString::fromUtf8(line.newBest));
    EXPECT_EQ(notKeptLine(line.outcome), QString::fromUtf8(line.notKept));
}

INSTANTIATE_TEST_SUITE_P(EveryOutcome, BestResultsWinLines, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BestResultsNewBestLine, NamesTheSizeThatWasWon)
{
    // Every row above uses size 4; a second size shows that the number comes from the argument.
    EXPECT_EQ(newBestLine({true, false, {}, false}, 7),
              QStringLiteral("A new best time for 7 \u00d7 7!"));
}

// ---------------------------------------------------------------------------
// The window.

class BestResultsWindowTest : public BestResultsFile {
protected:
    void SetUp() override
    {
        // The override replaces the base's SetUp, so it has to be called here or the folder would
        // go unchecked.
        BestResultsFile::SetUp();
        // Days as they are written in Britain, whatever this machine's own
        // locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // after this one.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // The row of one size, as the player reads it.
    static QStringList row(const BestResultsWindow& window, int size)
    {
        const auto* table = window.findChild<QTableWidget*>(QStringLiteral("bestResultsTable"));
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            // Rows begin at the smallest size, so size 4 is row 4 - 3 = 1. A cell without an item
            // gives a text of its own, which shows up in the comparison rather than crashing the
            // test.
            const QTableWidgetItem* item = table->item(size - kSmallestSize, column);
            cells << (item ? item->text() : QStringLiteral("(no item)"));
        }
        return cells;
    }

    static QString problemShown(const BestResultsWindow& window)
    {
        const auto* label = window.findChild<QLabel*>(QStringLiteral("bestResultsProblem"));
        // A label counts as visible only while its window is too, so the window has to be shown
        // before this is asked. A hidden label gives an empty text.
        return label->isVisible() ? label->text() : QString();
    }
};

TEST_F(BestResultsWindowTest, ShowsABoardSizeARowWithWhatTheStoreHolds)
{
    // 95 seconds is 1 minute 35. 3725 is 62 * 60 + 5 and shows as "62:5": the minutes do not turn
    // into hours and the seconds get no leading zero.
    writeBytes(path(), kHeader + "time 4 95 2026-03-13\n"
                                 "tries 4 212 2025-06-01\n"
                                 "time 7 3725 2026-01-31\n");
    // Declared before the window, so that it is destroyed after it.
    BestResults results = store();
    BestResultsWindow window(results);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Best Results"));
    const auto* table = window.findChild<QTableWidget*>(QStringLiteral("bestResultsTable"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 5);
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column)
        headers << table->horizontalHeaderItem(column)->text();
    // "Set on" stands twice, once behind each kind of best.
    EXPECT_EQ(headers, (QStringList{"Board", "Best time", "Set on", "Fewest tries", "Set on"}));
    const QString none = QStringLiteral("\u2014");
    EXPECT_EQ(row(window, 3), (QStringList{"3 \u00d7 3", none, none, none, none}));
    EXPECT_EQ(row(window, 4),
              (QStringList{"4 \u00d7 4", "1:35 Minutes", "13/03/2026", "212", "01/06/2025"}));
    EXPECT_EQ(row(window, 5), (QStringList{"5 \u00d7 5", none, none, none, none}));
    // A size may have a time without tries; the missing pair shows dashes while the other is
    // filled.
    EXPECT_EQ(row(window, 7),
              (QStringList{"7 \u00d7 7", "62:5 Minutes", "31/01/2026", none, none}));
    EXPECT_EQ(problemShown(window), QString());
}

TEST_F(BestResultsWindowTest, ReadsTheStoreAgainEachTimeItIsShown)
{
    BestResults results = store();
    BestResultsWindow window(results);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(row(window, 6)[BestResultsWindow::TriesColumn], QStringLiteral("\u2014"));
    window.hide();

    // Written by another store, so the window can learn of it only if showing it makes its own
    // store look at the file again.
    winAndWrite(store(), 6, 600, 321);
    window.show();

    EXPECT_EQ(row(window, 6),
              (QStringList{"6 \u00d7 6", "10:0 Minutes", "14/03/2026", "321", "14/03/2026"}));
}

TEST_F(BestResultsWindowTest, ShowsAWinMadeWhileItIsOpenWhenRefreshed)
{
    BestResults results = store();
    BestResultsWindow window(results);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    winAndWrite(results, 3, 65, 30);
    // The window stays open here, so no new showing brings the row up to date; this call has to.
    window.refresh();

    EXPECT_EQ(row(window, 3),
              (QStringList{"3 \u00d7 3", "1:5 Minutes", "14/03/2026", "30", "14/03/2026"}));
}

TEST_F(BestResultsWindowTest, SaysWhyAFileThatIsNotOursGivesNoBests)
{
    writeBytes(path(), "[Sound]\nvolume=3\n");
    BestResults results = store();
    BestResultsWindow window(results);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The store's reason is set between an opening clause and a full stop, with the file named as
    // this system writes paths.
    EXPECT_EQ(problemShown(window),
              QStringLiteral("The best results cannot be read: \"%1\" is not a file of "
                             "Tessarine's best results.")
                  .arg(QDir::toNativeSeparators(path())));
    EXPECT_EQ(row(window, 4)[BestResultsWindow::TimeColumn], QStringLiteral("\u2014"));
}

TEST_F(BestResultsWindowTest, CloseHidesIt)
{
    BestResults results = store();
    BestResultsWindow window(results);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto* close = window.findChild<QPushButton*>(QStringLiteral("closeBestResults"));
    ASSERT_NE(close, nullptr);
    // The ampersand only marks a shortcut letter, so it is taken out before the label is compared.
    EXPECT_EQ(close->text().remove(QLatin1Char('&')), QStringLiteral("Close"));
    QTest::mouseClick(close, Qt::LeftButton);

    EXPECT_FALSE(window.isVisible());
}

TEST_F(BestResultsWindowTest, EscapeClosesIt)
{
    BestResults results = store();
    BestResultsWindow window(results);
    window.show();
    window.activateWindow();
    // Until the window is active the application may have no focus widget, and the key below would
    // have nowhere to go.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Sent to the widget that has the focus, as a real key would be, so Escape must work from
    // there and not only on the window itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    EXPECT_FALSE(window.isVisible());
}

} // namespace
