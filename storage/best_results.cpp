#include "storage/best_results.h"

#include <QRegularExpression>

#include <limits>

#include "storage/shared_file.h"
#include "storage/whole_file.h"

namespace tessarine {

namespace {

constexpr int kFormatVersion = 1;
constexpr char kHeaderStart[] = "Tessarine best results ";
constexpr char kTimeWord[] = "time";
constexpr char kTriesWord[] = "tries";

QByteArray header()
{
    return kHeaderStart + QByteArray::number(kFormatVersion);
}

// The better of two bests is the lower; of two alike, the one set first.
void keepBetter(std::optional<Best>& kept, const std::optional<Best>& other)
{
    if (!other)
        return;
    if (!kept || other->value < kept->value ||
        (other->value == kept->value && other->day < kept->day))
        kept = other;
}

void keepBetter(BestTable& kept, const BestTable& other)
{
    for (int size = kSmallestSize; size <= kLargestSize; ++size) {
        keepBetter(kept.of(size).time, other.of(size).time);
        keepBetter(kept.of(size).tries, other.of(size).tries);
    }
}

// "time 4 95 2026-03-14": a line as written, and nothing else. A line cut
// short anywhere fails, since the day comes last and has a fixed length.
bool readLine(const QByteArray& line, BestTable& table)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(time|tries) ([3-7]) ([0-9]{1,10}) ([0-9]{4}-[0-9]{2}-[0-9]{2})$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(line));
    if (!match.hasMatch())
        return false;
    const qint64 value = match.captured(3).toLongLong();
    const QDate day = QDate::fromString(match.captured(4), Qt::ISODate);
    if (value > std::numeric_limits<std::int32_t>::max() || !day.isValid())
        return false;
    SizeBests& bests = table.of(match.captured(2).toInt());
    keepBetter(match.captured(1) == QLatin1String(kTimeWord) ? bests.time : bests.tries,
               Best{std::int32_t(value), day});
    return true;
}

struct Reading {
    bool ours = false; // absent, empty or ours: a file that may be written over
    BestTable table;
    QString problem;
};

Reading notOurs(QString problem)
{
    return {false, {}, std::move(problem)};
}

// What the file holds, read only as far as it is sound.
Reading readBests(const QString& path, const SmallFile& file)
{
    switch (file.state) {
    case SmallFile::State::Absent:
        return {true, {}, {}};
    case SmallFile::State::TooLarge:
        return notOurs(BestResults::tr("\"%1\" is too large to be a file of best results")
                           .arg(shownPath(path)));
    case SmallFile::State::Unreadable:
        return notOurs(file.problem);
    case SmallFile::State::Read:
        break;
    }
    if (file.bytes.isEmpty())
        return {true, {}, {}};

    QList<QByteArray> lines = file.bytes.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (lines.front() != header()) {
        const QByteArray version = lines.front().mid(qsizetype(sizeof kHeaderStart) - 1);
        bool isNumber = false;
        const bool newer = lines.front().startsWith(kHeaderStart) &&
                           version.toInt(&isNumber) > kFormatVersion && isNumber;
        return notOurs(newer ? BestResults::tr("\"%1\" was written by a newer version of Tessarine")
                                   .arg(shownPath(path))
                             : BestResults::tr("\"%1\" is not a file of Tessarine's best results")
                                   .arg(shownPath(path)));
    }
    Reading reading{true, {}, {}};
    for (qsizetype at = 1; at < lines.size(); ++at)
        readLine(lines[at], reading.table);
    return reading;
}

QByteArray written(const BestTable& table)
{
    QByteArray bytes = header() + '\n';
    const auto writeLine = [&](const char* word, int size, const std::optional<Best>& best) {
        if (best) {
            bytes += QByteArray(word) + ' ' + QByteArray::number(size) + ' ' +
                     QByteArray::number(best->value) + ' ' +
                     best->day.toString(Qt::ISODate).toLatin1() + '\n';
        }
    };
    for (int size = kSmallestSize; size <= kLargestSize; ++size) {
        writeLine(kTimeWord, size, table.of(size).time);
        writeLine(kTriesWord, size, table.of(size).tries);
    }
    return bytes;
}

Reading readBests(const QString& path)
{
    if (path.isEmpty())
        return notOurs(BestResults::tr("no folder is known for the player's data"));
    return readBests(path, readSmallFile(path, BestResults::kLargestFile));
}

} // namespace

QString BestResults::defaultFilePath()
{
    const QString folder = dataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/best-results.txt");
}

BestResults::BestResults(QString filePath, std::function<QDate()> today)
    : filePath_(std::move(filePath)), today_(std::move(today)),
      writer_(std::make_unique<BackgroundWriter>())
{
    QObject::connect(writer_.get(), &BackgroundWriter::failed, writer_.get(),
                     [this](const QString& why) {
                         if (tellOnce() && tellCannotKeep_)
                             tellCannotKeep_(why);
                     });
}

BestResults::~BestResults() = default;

void BestResults::whenCannotKeep(std::function<void(const QString&)> tell)
{
    tellCannotKeep_ = std::move(tell);
}

BestTable BestResults::records()
{
    readFile();
    return table_;
}

WinOutcome BestResults::recordWin(int size, std::int32_t seconds, std::int32_t tries)
{
    WinOutcome outcome;
    if (size < kSmallestSize || size > kLargestSize || seconds < 0 || tries < 0)
        return outcome;
    readFile();
    SizeBests& bests = table_.of(size);
    const QDate day = today_();
    if (!bests.time || seconds < bests.time->value) {
        bests.time = Best{seconds, day};
        outcome.newBestTime = true;
    }
    if (!bests.tries || tries < bests.tries->value) {
        bests.tries = Best{tries, day};
        outcome.newFewestTries = true;
    }
    if (!outcome.beatABest())
        return outcome;
    if (!fileIsOurs_) {
        outcome.problem = readProblem_;
        outcome.tellProblem = tellOnce();
        return outcome;
    }
    // Read again and merged under the lock: another window's best, set since
    // this one last read, is kept beside this one's. A newer win's write
    // takes the place of one not yet begun, since it holds it.
    writer_->ask(QStringLiteral("bests"), [path = filePath_, table = table_] {
        return changeShared(path, kLargestFile, [&](const SmallFile& now) {
            Reading reading = readBests(path, now);
            if (!reading.ours)
                return Rewritten{Rewritten::Kind::Refuse, {}, reading.problem};
            keepBetter(reading.table, table);
            return Rewritten{Rewritten::Kind::Write, written(reading.table), {}};
        });
    });
    return outcome;
}

bool BestResults::waitUntilWritten(std::chrono::milliseconds bound)
{
    return writer_->waitUntilWritten(bound);
}

bool BestResults::tellOnce()
{
    return !std::exchange(problemTold_, true);
}

// The bests this session holds stay, whatever the file says: those that a
// failed write could not keep are still the player's.
void BestResults::readFile()
{
    const Reading reading = readBests(filePath_);
    fileIsOurs_ = reading.ours;
    readProblem_ = reading.problem;
    keepBetter(table_, reading.table);
}

QString sizeName(int size)
{
    return BestResults::tr("%1 \u00d7 %1").arg(size);
}

QString newBestLine(const WinOutcome& outcome, int size)
{
    if (outcome.newBestTime && outcome.newFewestTries)
        return BestResults::tr("A new best time and the fewest tries yet for %1!")
            .arg(sizeName(size));
    if (outcome.newBestTime)
        return BestResults::tr("A new best time for %1!").arg(sizeName(size));
    if (outcome.newFewestTries)
        return BestResults::tr("Fewest tries yet for %1!").arg(sizeName(size));
    return {};
}

QString notKeptLine(const WinOutcome& outcome)
{
    return outcome.tellProblem ? notKeptSentence(outcome.problem) : QString();
}

QString notKeptSentence(const QString& why)
{
    return BestResults::tr("This win could not be kept among the best results: %1.").arg(why);
}

} // namespace tessarine
