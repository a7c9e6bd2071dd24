#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/game_state.h"
#include "storage/background_writer.h"

namespace tessarine {

// One best: a time in seconds or a number of tries, and the day it was set.
struct Best {
    std::int32_t value = 0;
    QDate day;

    friend bool operator==(const Best&, const Best&) = default;
};

// The bests of one board size; none until a game of that size is won.
struct SizeBests {
    std::optional<Best> time;
    std::optional<Best> tries;

    friend bool operator==(const SizeBests&, const SizeBests&) = default;
};

// The bests of every board size, 3 × 3 to 7 × 7.
struct BestTable {
    std::array<SizeBests, kLargestSize - kSmallestSize + 1> sizes;

    SizeBests& of(int size) { return sizes[std::size_t(size - kSmallestSize)]; }
    const SizeBests& of(int size) const { return sizes[std::size_t(size - kSmallestSize)]; }

    friend bool operator==(const BestTable&, const BestTable&) = default;
};

// What a won game did to the bests.
struct WinOutcome {
    bool newBestTime = false;
    bool newFewestTries = false;
    // Why the new best cannot be written to the file, as its reading found,
    // in words that fit after "cannot be kept: "; empty when it can be, or
    // when nothing was beaten. A write that fails later is told by
    // BestResults::cannotKeep.
    QString problem;
    // This is the first write the store could not make: the one problem
    // worth telling the player, once a session.
    bool tellProblem = false;

    bool beatABest() const { return newBestTime || newFewestTries; }
};

// The player's best results, kept in a small text file of their own: a
// header line naming the format and its version, then a line per best:
//
//     Tessarine best results 1
//     time 4 95 2026-03-14
//     tries 4 212 2026-03-15
//
// The file is read afresh whenever the bests are needed, never before, so
// that two windows see each other's bests. A damaged line is skipped and the
// sound ones kept. A file that is not one of ours, cannot be read or is too
// large gives no bests and is never written over. The file is written only
// when a won game beats a best, whole and at once, off the window's thread:
// read again and merged under its lock, however long another window holds
// it, so that no window's best is lost to another's. A write that fails
// leaves the old file as it was and is told once. The bests stay in memory
// for the session either way.
class BestResults {
    Q_DECLARE_TR_FUNCTIONS(BestResults)

public:
    // The name of the file in the player's data folder. Ask after the
    // application has its names: the folder is named after them.
    static QString defaultFilePath();
    // Any file the store reads is at most this large.
    static constexpr qint64 kLargestFile = 64 * 1024;

    explicit BestResults(
        QString filePath, std::function<QDate()> today = [] { return QDate::currentDate(); });
    // Every win is written before it goes.
    ~BestResults();
    BestResults(const BestResults&) = delete;
    BestResults& operator=(const BestResults&) = delete;

    const QString& filePath() const { return filePath_; }

    // The bests of every size, as the file and this session hold them.
    BestTable records();

    // A game of this size won in these seconds and tries, today: a time or a
    // count below the best (or the first of its size) becomes the best, and
    // the file is written in the background. A size out of range changes
    // nothing.
    WinOutcome recordWin(int size, std::int32_t seconds, std::int32_t tries);

    // Why the file's bests could not be read at the last reading; empty when
    // they were, or when there is no file yet.
    const QString& readProblem() const { return readProblem_; }

    // Waits until every win is written, at most `bound`; true when it is.
    bool waitUntilWritten(std::chrono::milliseconds bound);

    // Told on the owner's thread when a best could not be written, and why:
    // once a session, counting a problem a win message gave.
    void whenCannotKeep(std::function<void(const QString& why)> tell);

private:
    void readFile();
    bool tellOnce();

    QString filePath_;
    std::function<QDate()> today_;
    BestTable table_;
    QString readProblem_;
    bool fileIsOurs_ = false; // absent, empty or ours: a file it may write over
    bool problemTold_ = false;
    std::function<void(const QString&)> tellCannotKeep_;
    std::unique_ptr<BackgroundWriter> writer_; // last: it ends first, its writes made
};

// "4 × 4".
QString sizeName(int size);

// The line a win message gains when the win beats a best: "A new best time
// for 4 × 4!", "Fewest tries yet for 4 × 4!", both in one line, or empty.
QString newBestLine(const WinOutcome& outcome, int size);

// The sentence that tells, once a session, that a best could not be kept;
// empty for any other outcome.
QString notKeptLine(const WinOutcome& outcome);
// The same, for a best whose write failed after the win was told.
QString notKeptSentence(const QString& why);

} // namespace tessarine
