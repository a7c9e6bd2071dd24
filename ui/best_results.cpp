#include "ui/best_results.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <limits>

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

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The system's reason, where it gave one: a failed rename leaves Qt with
// none, and "(Unknown error)" would tell the player nothing.
QString systemReason(const QFileDevice& file)
{
    const QString reason = file.errorString();
    if (reason.isEmpty() || reason == QFile().errorString())
        return {};
    return QStringLiteral(" (%1)").arg(reason);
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

// What the file holds, read only as far as it is sound; its type and size
// are known before it is opened, so that a pipe is never waited on.
Reading readBests(const QString& path)
{
    if (path.isEmpty())
        return notOurs(BestResults::tr("no folder is known for the player's data"));
    const QFileInfo info(path);
    if (!info.exists())
        return {true, {}, {}};
    if (info.isDir())
        return notOurs(BestResults::tr("\"%1\" is a folder, not a file").arg(shown(path)));
    if (!info.isFile())
        return notOurs(BestResults::tr("\"%1\" is not a plain file").arg(shown(path)));
    const QString tooLarge =
        BestResults::tr("\"%1\" is too large to be a file of best results").arg(shown(path));
    if (info.size() > BestResults::kLargestFile)
        return notOurs(tooLarge);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return notOurs(
            BestResults::tr("\"%1\" cannot be read%2").arg(shown(path), systemReason(file)));
    const QByteArray bytes = file.read(BestResults::kLargestFile + 1);
    if (file.error() != QFileDevice::NoError)
        return notOurs(
            BestResults::tr("\"%1\" cannot be read%2").arg(shown(path), systemReason(file)));
    if (bytes.size() > BestResults::kLargestFile)
        return notOurs(tooLarge); // it grew since it was measured
    if (bytes.isEmpty())
        return {true, {}, {}};

    QList<QByteArray> lines = bytes.split('\n');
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
                                   .arg(shown(path))
                             : BestResults::tr("\"%1\" is not a file of Tessarine's best results")
                                   .arg(shown(path)));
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

// Why the folder could not be made: a file stands where one of the folders
// should be, or the folder above refuses a new one.
QString folderProblem(const QString& folder)
{
    QFileInfo step(folder);
    while (!step.exists() && !step.isRoot() && step.absolutePath() != step.absoluteFilePath())
        step.setFile(step.absolutePath());
    if (step.exists() && !step.isDir())
        return BestResults::tr("\"%1\" is a file where a folder should be")
            .arg(shown(step.absoluteFilePath()));
    return BestResults::tr("the folder \"%1\" cannot be made").arg(shown(folder));
}

} // namespace

QString BestResults::defaultFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/best-results.txt");
}

BestResults::BestResults(QString filePath, std::function<QDate()> today)
    : filePath_(std::move(filePath)), today_(std::move(today))
{}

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
    outcome.problem = writeFile();
    if (!outcome.problem.isEmpty() && !problemTold_) {
        outcome.tellProblem = true;
        problemTold_ = true;
    }
    return outcome;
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

QString BestResults::writeFile() const
{
    if (!fileIsOurs_)
        return readProblem_;
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder))
        return folderProblem(folder);
    // No direct-write fallback: where no new file can be made beside the old
    // one, the old one stays as it is.
    QSaveFile file(filePath_);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(written(table_));
        if (file.commit())
            return {};
    }
    // Qt's reason here names the path once more.
    const QFileInfo existing(filePath_);
    if (existing.isFile() && !existing.isWritable())
        return tr("\"%1\" cannot be written, as it is read-only").arg(shown(filePath_));
    return tr("\"%1\" cannot be written%2").arg(shown(filePath_), systemReason(file));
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
    if (!outcome.tellProblem)
        return {};
    return BestResults::tr("This win could not be kept among the best results: %1.")
        .arg(outcome.problem);
}

} // namespace tessarine
