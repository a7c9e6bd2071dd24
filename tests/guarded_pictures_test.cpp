// The guarded reader: HEIC, AVIF and lossless WebP pictures made here, read
// through the helper process in every framing, upright as they ask; files
// cut short, damaged or absurd; and the tests' own copy of the helper made to
// misbehave (crash, spin, hang, allocate, write garbage or too much, make a
// forbidden system call). Each is shown or refused with its message, nothing
// is left running, and the game's own memory does not grow.
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>
#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "pictures/guarded_launch.h"
#include "pictures/guarded_reader.h"
#include "pictures/picture_reader.h"
#include "tests/support/heif_fixtures.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/png_webp_fixtures.h"
#include "tests/support/quadrants.h"

using namespace tessarine;
using namespace tessarine::testing;

namespace {

// A helper's end is always waited for: this process has no child left,
// running or dead.
void expectNoChildLeft()
{
    // With WNOHANG, waitpid gives 0 for a child still running and its pid for one that has died
    // unreaped; only with no child at all does it give -1 and ECHILD. Clearing errno first makes
    // sure the ECHILD comes from this call.
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD) << "a helper was left behind";
}

// Encodings are slow enough to make once per test program; the copy given
// shares the kept bytes.
QByteArray made(const std::string& key, const std::function<QByteArray()>& make)
{
    // The key alone decides what comes back: a second call with the same key never runs its make.
    // Each key must therefore stand for one set of bytes, such as "heic6" for orientation 6 or
    // "avif1,-1" for one turn without mirroring.
    static std::map<std::string, QByteArray> files;
    const auto found = files.find(key);
    if (found != files.end())
        return found->second;
    return files.emplace(key, make()).first->second;
}

Picture readFromMemory(const QByteArray& bytes, const PictureRequest& request)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    return readPicture(device, request, "in memory");
}

// The orientation is an EXIF value from 1 to 8, where 1 is stored upright.
QByteArray heic(const QImage& picture, int orientation = 1)
{
    return heifFile(picture, {HeifCodec::Hevc, orientation});
}

QByteArray avif(const QImage& picture, int orientation = 1)
{
    return heifFile(picture, {HeifCodec::Av1, orientation});
}

// ---------------------------------------------------------------------------
// Sound files of each kind, read from a file and from memory (as a paste is).

struct GuardedGood {
    const char* name;
    Quadrants quadrants;
    // A plain function pointer, so the lambdas in the table may capture nothing.
    QByteArray (*encode)(const QImage&);
    // The colour difference allowed: 0 for lossless files, 14 for the lossy ones, whose encoding
    // shifts colours.
    int tolerance;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in its
    // messages, not the raw bytes of the struct.
    friend void PrintTo(const GuardedGood& row, std::ostream* os) { *os << row.name; }
};

// Each name becomes part of a test's name and is also the key its encoding is kept under, so it
// must be unique and hold only letters, digits and underscores.
const GuardedGood kGuardedGood[] = {
    {"AHeicWiderThanHigh", {{420, 300}, {150, 200}}, [](const QImage& p) { return heic(p); }, 14},
    {"AHeicHigherThanWide", {{300, 420}, {170, 150}}, [](const QImage& p) { return heic(p); }, 14},
    {"AnAvifWiderThanHigh", {{420, 300}, {150, 200}}, [](const QImage& p) { return avif(p); }, 14},
    {"AnAvifHigherThanWide", {{300, 420}, {170, 150}}, [](const QImage& p) { return avif(p); }, 14},
    // Qt scales and converts a picture this large on threads of its own.
    {"AHeicLargeEnoughForQtToScaleOnItsThreads",
     {{1600, 1200}, {600, 500}},
     [](const QImage& p) { return heic(p); },
     14},
    {"ALosslessWebpWiderThanHigh", {{420, 300}, {150, 200}}, losslessWebpFile, 0},
    {"ALosslessWebpHigherThanWide", {{300, 420}, {170, 150}}, losslessWebpFile, 0},
};

class GuardedPicture : public ::testing::TestWithParam<std::tuple<GuardedGood, Framed>> {};

TEST_P(GuardedPicture, GivesTheFramedPartFromAFileAndFromMemory)
{
    const auto& [good, framed] = GetParam();
    // The key leaves out the framing, so all framings of one row share a single encoding.
    const QByteArray bytes =
        made(good.name, [&, encode = good.encode] { return encode(good.quadrants.picture()); });
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The name has no suffix, so nothing in it tells which kind of picture the file holds.
    const QString path = writeFile(QDir(folder.path()), "picture", bytes);
    QBuffer memory;
    memory.setData(bytes);
    ASSERT_TRUE(memory.open(QIODevice::ReadOnly));

    const Picture fromFile = readPicture(path, framed.request());
    const Picture fromMemory = readPicture(memory, framed.request(), "pasted");

    for (const Picture* picture : {&fromFile, &fromMemory}) {
        ASSERT_TRUE(picture->ok()) << picture->problem.toStdString();
        const QSize size = good.quadrants.size;
        // The natural size is that of the whole picture, 420 by 300 for a wide row, whatever part
        // the framing cuts from it.
        EXPECT_EQ(picture->naturalSize, (PictureSize{size.width(), size.height()}));
        EXPECT_EQ(picture->image.format(), QImage::Format_RGB32);
        expectQuadrants(picture->image, good.quadrants, framed.request(),
                        {good.tolerance, false, good.tolerance > 0 ? 6.0 : 2.0});
    }
    // Equality is exact even for the lossy kinds: both reads decode the same bytes with the same
    // request, so where the bytes came from must not change a single pixel.
    EXPECT_TRUE(fromFile.image == fromMemory.image);
    expectNoChildLeft();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GuardedPicture,
                         ::testing::Combine(::testing::ValuesIn(kGuardedGood),
                                            ::testing::ValuesIn(kFramings)),
                         [](const auto& info) {
                             // Gives names such as "AHeicWiderThanHigh_" followed by the framing's
                             // name.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// A translucent picture keeps its alpha, premultiplied.
TEST(GuardedTranslucentPicture, KeepsItsAlphaPremultiplied)
{
    QImage glass =
        Quadrants{{300, 300}, {150, 150}}.picture().convertToFormat(QImage::Format_ARGB32);
    // Each pixel keeps its colour and has its alpha set to 0x80, which is 128 of 255. ARGB32 is
    // not premultiplied, so the colour channels need no scaling to match the new alpha.
    for (int y = 0; y < glass.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(glass.scanLine(y));
        for (int x = 0; x < glass.width(); ++x)
            row[x] = (row[x] & 0x00FFFFFF) | 0x80000000u;
    }
    const std::pair<const char*, QByteArray> files[] = {
        {"heic", heic(glass)},
        {"avif", avif(glass)},
        {"webp",
         [&] {
             // The encoder takes bytes in the order red, green, blue, alpha. RGBA8888 has that
             // order in memory on any machine, while ARGB32 is a 32-bit word whose byte order
             // follows the processor.
             QImage rgba = glass.convertToFormat(QImage::Format_RGBA8888);
             uint8_t* out = nullptr;
             const std::size_t size = WebPEncodeLosslessRGBA(
                 rgba.constBits(), rgba.width(), rgba.height(), int(rgba.bytesPerLine()), &out);
             // This constructor copies the bytes, so the buffer libwebp allocated can be freed
             // straight after.
             QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
             WebPFree(out);
             return bytes;
         }()},
    };
    for (const auto& [kind, bytes] : files) {
        SCOPED_TRACE(kind);
        QBuffer device;
        device.setData(bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        const Picture read = readPicture(device, {Framing::CentredSquare, 100}, "glass");
        ASSERT_TRUE(read.ok()) << read.problem.toStdString();
        EXPECT_EQ(read.image.format(), QImage::Format_ARGB32_Premultiplied);
        // For a premultiplied image pixel() gives the stored, scaled channels. At alpha 128 a
        // channel of 200 is stored as about 100, and unpremultiplying brings it back to about 199;
        // the margins below cover this rounding and the lossy encodings.
        const QRgb got = qUnpremultiply(read.image.pixel(10, 10));
        EXPECT_NEAR(qAlpha(got), 128, 3);
        EXPECT_NEAR(qRed(got), qRed(kQuadrants[0]), 16);
        EXPECT_NEAR(qBlue(got), qBlue(kQuadrants[0]), 16);
    }
}

// ---------------------------------------------------------------------------
// HEIF's rotation and mirroring: in HEICs as libheif writes them for each
// EXIF orientation, and in AVIFs as libavif writes each turn and mirroring,
// checked against the stored picture turned and mirrored by Qt.

class UprightHeic : public ::testing::TestWithParam<std::tuple<int, Framed>> {};

TEST_P(UprightHeic, IsMeasuredAndFramedUpright)
{
    const auto& [orientation, framed] = GetParam();
    const Quadrants quadrants{{420, 300}, {150, 200}};
    // Orientations 5 to 8 include a quarter turn, so the stored 420 by 300 is measured as 300 by
    // 420; 1 to 4 keep the sides as they are.
    const QSize upright = orientation >= 5 ? quadrants.size.transposed() : quadrants.size;
    const QByteArray bytes = made("heic" + std::to_string(orientation),
                                  [&] { return heic(quadrants.picture(), orientation); });

    const Picture picture = readFromMemory(bytes, framed.request());

    ASSERT_TRUE(picture.ok()) << picture.problem.toStdString();
    EXPECT_EQ(picture.naturalSize, (PictureSize{upright.width(), upright.height()}));
    // The quadrants are passed as stored, and the orientation goes with them so that the expected
    // colours are worked out for the upright picture.
    expectQuadrants(picture.image, quadrants, framed.request(), {14, false, 6, orientation});
}

// Range leaves out its end, so this runs orientations 1 to 8.
INSTANTIATE_TEST_SUITE_P(EveryOrientation, UprightHeic,
                         ::testing::Combine(::testing::Range(1, 9), ::testing::ValuesIn(kFramings)),
                         [](const auto& info) {
                             return "Orientation" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// The shown pixels against an upright picture, where its colour is flat
// around the point they stand for.
void expectLike(const QImage& shown, const QImage& upright, const PictureRequest& request,
                int tolerance)
{
    // The frame gives the size to expect and, through its origin and scale, the upright point
    // behind each shown pixel. Only points in flat colour are compared, as scaling and lossy
    // encoding blend the colours near an edge.
    const ExpectedFrame frame = expectedFrame(upright.size(), request);
    ASSERT_EQ(shown.size(), frame.shown);
    // How far around a point the colour must stay the same: the upright pixels that one shown
    // pixel covers, rounded up, and 3 more for the blur at edges. At a scale of 2 that is 5 pixels
    // each way.
    const int reach = int(std::ceil(std::max(frame.scale.width(), frame.scale.height()))) + 3;
    const QRect inside = upright.rect();
    int compared = 0;
    int failures = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // The half takes the centre of the shown pixel. With an origin of 60 and a scale of 2,
            // shown column 10 stands for 60 + 10.5 × 2 = 81 in the upright picture.
            const QPoint at(int(frame.origin.x() + (x + 0.5) * frame.scale.width()),
                            int(frame.origin.y() + (y + 0.5) * frame.scale.height()));
            const QRgb want = upright.pixel(at);
            const QPoint corners[] = {at + QPoint(-reach, -reach), at + QPoint(reach, -reach),
                                      at + QPoint(-reach, reach), at + QPoint(reach, reach)};
            // Only the four corners of the surrounding square are looked at, not all within it.
            // That is enough for pictures made of large rectangles, but would miss a small detail
            // between the corners. A corner outside the picture also rules the point out.
            if (!std::all_of(std::begin(corners), std::end(corners), [&](QPoint corner) {
                    return inside.contains(corner) && upright.pixel(corner) == want;
                }))
                continue;
            ++compared;
            const QRgb got = shown.pixel(x, y);
            const int off =
                std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                          std::abs(qBlue(got) - qBlue(want))});
            // The count goes up only for a pixel that is off, and just the first three are
            // reported, so that a wholly wrong picture does not flood the output.
            if (off > tolerance && failures++ < 3)
                ADD_FAILURE() << "at " << x << "," << y << " got " << std::hex << got << " for "
                              << want;
        }
    }
    // Without this, a picture whose points were all skipped would pass with nothing compared. More
    // than a quarter of the shown pixels must have been checked.
    EXPECT_GT(compared, shown.width() * shown.height() / 4);
}

class UprightAvif : public ::testing::TestWithParam<std::tuple<int, int, Framed>> {};

TEST_P(UprightAvif, IsTurnedThenMirroredAsItAsks)
{
    const auto& [quarterTurns, mirror, framed] = GetParam();
    const QImage stored =
        Quadrants{{420, 300}, {150, 200}}.picture().convertToFormat(QImage::Format_RGB32);
    // With y pointing down, Qt's positive angles turn clockwise, so each quarter turn here goes
    // anticlockwise. Mirror 1 swaps left and right, 0 swaps top and bottom, and -1 does neither.
    // The turn has to come first: after an odd number of turns, mirroring before it would give a
    // different picture.
    const QImage upright = stored.transformed(QTransform().rotate(-90 * quarterTurns))
                               .mirrored(mirror == 1, mirror == 0);
    const QByteArray bytes =
        made("avif" + std::to_string(quarterTurns) + "," + std::to_string(mirror),
             [&] { return avifFile(stored, quarterTurns, mirror); });

    const Picture picture = readFromMemory(bytes, framed.request());

    ASSERT_TRUE(picture.ok()) << picture.problem.toStdString();
    EXPECT_EQ(picture.naturalSize, (PictureSize{upright.width(), upright.height()}));
    expectLike(picture.image, upright, framed.request(), 14);
}

// Turns 0 to 3 with mirror -1, 0 and 1 make 12 pictures, each read in two framings: 24 tests from
// 12 encodings.
INSTANTIATE_TEST_SUITE_P(EveryTurnAndMirroring, UprightAvif,
                         ::testing::Combine(::testing::Range(0, 4), ::testing::Range(-1, 2),
                                            ::testing::Values(kFramings[0], kFramings[2])),
                         [](const auto& info) {
                             // A test's name may not hold a minus sign, so -1 is spelled out as
                             // "NotMirrored".
                             const int mirror = std::get<1>(info.param);
                             return "Turns" + std::to_string(std::get<0>(info.param)) +
                                    (mirror < 0 ? std::string("NotMirrored")
                                                : "Mirror" + std::to_string(mirror)) +
                                    "_" + std::get<2>(info.param).name;
                         });

// ---------------------------------------------------------------------------
// Files refused, and helpers that misbehave: each with what the player is
// told, no pixels, no helper left, and no more of the game's memory held.

// The heap this process holds, and its peak resident memory since the last
// reset.
qint64 heapInUse()
{
    // glibc serves large blocks, as pixels often need, by mmap and counts them apart in hblkhd;
    // uordblks alone would miss a large picture that was kept.
    const struct mallinfo2 info = ::mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

void resetPeakMemory()
{
    // Writing 5 here makes Linux set the peak, VmHWM, back to the present resident size. Otherwise
    // the peak of an earlier test would still be showing.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The field is given with its colon, as in "VmRSS:". From a line like "VmRSS:   1234 kB" the name
// is cut off, the blanks trimmed and the first word, 1234, returned. A field that is not found
// gives 0.
qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field)))
                .trimmed()
                .split(' ')
                .first()
                .toLongLong();
    }
    return 0;
}

// Gives the reader by value for the caller to tighten its limits. A request holds only a pointer
// to it, so the caller must keep it alive until the reading ends.
GuardedReader mischief(const char* what)
{
    GuardedReader reader;
    reader.program = QStringLiteral(TESSARINE_MISCHIEF_READER);
    reader.extraArguments = {QString::fromLatin1(what)};
    return reader;
}

const QImage& blocks()
{
    static const QImage picture = blockPicture({300, 300});
    return picture;
}

struct GuardedRefusal {
    const char* name;
    // A function rather than the bytes themselves, so that building this table at start-up encodes
    // nothing; a picture is made only when its test runs.
    std::function<QByteArray()> bytes;
    std::function<GuardedReader()> reader; // the game's own when empty
    // The last line of the message, in UTF-8 because some rows hold the sign ×.
    const char* why;
    friend void PrintTo(const GuardedRefusal& row, std::ostream* os) { *os << row.name; }
};

QByteArray cutInHalf(const QByteArray& bytes)
{
    return bytes.left(bytes.size() / 2);
}

// The first box of that type, by a walk that does not check anything.
qsizetype boxAt(const QByteArray& file, const char* type)
{
    // A box begins with its four-byte size and the type follows, so the box starts 4 bytes before
    // its type. The type must be present: a failed search gives -1 - 4 = -5, which is no place in
    // the file.
    return file.indexOf(type) - 4;
}

// A HEIF whose image claims another size in its 'ispe' box.
QByteArray claimingSize(QByteArray file, quint32 width, quint32 height)
{
    // Counted from the start of the box: size at 0, type at 4, version and flags at 8, then width
    // at 12 and height at 16, both big-endian. The file is taken by value, so the caller's bytes
    // stay as they were.
    const qsizetype ispe = boxAt(file, "ispe");
    qToBigEndian(width, file.data() + ispe + 12);
    qToBigEndian(height, file.data() + ispe + 16);
    return file;
}

const GuardedRefusal kGuardedRefusals[] = {
    {"AHeicCutInHalfIsCutShort", [] { return cutInHalf(heic(blocks())); }, {}, "it is cut short."},
    {"AnAvifCutInHalfIsCutShort", [] { return cutInHalf(avif(blocks())); }, {}, "it is cut short."},
    {"ALosslessWebpCutInHalfIsCutShort",
     [] { return cutInHalf(losslessWebpFile(blocks())); },
     {},
     "it is cut short."},
    {"AHeicWhoseItemLocationsAreNoiseIsDamaged",
     [] {
         // The noise covers 28 bytes, from 12 to 39 of the box. The first 12, its size, type,
         // version and flags, stay whole, so the box is still found and it is its contents that
         // make no sense.
         QByteArray file = heic(blocks());
         const qsizetype iloc = boxAt(file, "iloc");
         for (qsizetype at = iloc + 12; at < iloc + 40; ++at)
             file[at] = char(0xA5);
         return file;
     },
     {},
     "it is a damaged picture."},
    {"AHeicOfNothingButItsBrandIsDamaged",
     [] {
         // One 'ftyp' box and nothing after it: 4 bytes of size, 0x18 or 24, then 20 of contents.
         // The length is given because the text holds zero bytes. The literal is split because
         // "\x18f" would be read as one longer hexadecimal escape.
         return QByteArray("\0\0\0\x18"
                           "ftypheic\0\0\0\0mif1heic",
                           24);
     },
     {},
     "it is a damaged picture."},
    {"AHeicClaimingHugeDimensionsIsTooLargeToRead",
     [] { return claimingSize(heic(blocks()), 60000, 60000); },
     {},
     "at 60000 × 60000 pixels it is too large to read."},
    // libavif refuses it as it parses, before it says its size.
    {"AnAvifClaimingHugeDimensionsIsDamaged",
     [] { return claimingSize(avif(blocks()), 60000, 60000); },
     {},
     "it is a damaged picture."},
    {"AHeicClaimingOtherDimensionsThanItHoldsIsDamaged",
     [] { return claimingSize(heic(blocks()), 900, 700); },
     {},
     "it is a damaged picture."},
    {"AHelperThatCrashesGivesADamagedPicture", [] { return heic(blocks()); },
     [] { return mischief("crash"); }, "it is a damaged picture."},
    {"AHelperThatSpinsTakesTooLong", [] { return heic(blocks()); },
     [] {
         // Only the processor time is tightened, so this row is ended by that limit, while the
         // next one shortens the time on the clock instead.
         GuardedReader reader = mischief("spin");
         reader.cpuSeconds = 1;
         return reader;
     },
     "it took too long to read."},
    {"AHelperThatHangsTakesTooLong", [] { return heic(blocks()); },
     [] {
         GuardedReader reader = mischief("hang");
         reader.wallMilliseconds = 300;
         return reader;
     },
     "it took too long to read."},
    {"AHelperThatAllocatesForEverIsTooLarge", [] { return heic(blocks()); },
     [] {
         GuardedReader reader = mischief("allocate");
         reader.addressSpaceBytes = 256LL * 1024 * 1024;
         return reader;
     },
     "it is too large to read."},
    {"AHelperThatAllocatesAfterSayingTheSizeNamesIt", [] { return heic(blocks()); },
     [] {
         // The size has been told before the memory runs out, so the message can name it; in the
         // row above it cannot.
         GuardedReader reader = mischief("size-then-allocate");
         reader.addressSpaceBytes = 256LL * 1024 * 1024;
         return reader;
     },
     "at 8000 × 6000 pixels it is too large to read."},
    {"AHelperThatWritesGarbageGivesADamagedPicture", [] { return heic(blocks()); },
     [] { return mischief("garbage"); }, "it is a damaged picture."},
    {"AHelperThatWritesWithoutEndGivesADamagedPicture", [] { return heic(blocks()); },
     [] { return mischief("flood"); }, "it is a damaged picture."},
    {"AHelperThatAnswersWithAnotherSizeGivesADamagedPicture", [] { return heic(blocks()); },
     [] { return mischief("wrong-size"); }, "it is a damaged picture."},
    {"AHelperThatOpensAFileIsKilledAndGivesADamagedPicture", [] { return heic(blocks()); },
     [] { return mischief("open"); }, "it is a damaged picture."},
    {"AMissingHelperIsSaidToBeMissing", [] { return avif(blocks()); },
     [] {
         // The message still names AVIF, so the kind must be known from the file without any
         // answer from a helper.
         GuardedReader reader;
         reader.program = QStringLiteral("/nonexistent/tessarine-picture-reader");
         return reader;
     },
     "the game's own reader of AVIF pictures is missing."},
};

class GuardedRefusedFile : public ::testing::TestWithParam<GuardedRefusal> {};

TEST_P(GuardedRefusedFile, IsRefusedWithWhatThePlayerIsToldAndTheGameUnchanged)
{
    const GuardedRefusal& refusal = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The bytes are made and written before any memory is measured, so the encoder's own use does
    // not count against the reading.
    const QString path = writeFile(QDir(folder.path()), "refused", refusal.bytes());
    // Kept in a local because the request only points to it. A row without a reader leaves the
    // pointer null, which selects the game's own.
    const GuardedReader reader = refusal.reader ? refusal.reader() : GuardedReader{};
    PictureRequest request{Framing::CentredSquare, 267};
    request.guardedReader = refusal.reader ? &reader : nullptr;

    // The order matters: the heap is noted, the peak brought down to the present, and the resident
    // size read last before the reading, so that both rises cover readPicture and little else.
    const qint64 heapBefore = heapInUse();
    resetPeakMemory();
    const qint64 residentBefore = statusKiB("VmRSS:");
    const Picture picture = readPicture(path, request);
    const qint64 peakRise = statusKiB("VmHWM:") - residentBefore;
    const qint64 heapRise = heapInUse() - heapBefore;

    EXPECT_TRUE(picture.image.isNull());
    EXPECT_EQ(picture.problem.toStdString(),
              QStringLiteral("The file \"refused\" cannot be loaded:\r\n%1")
                  .arg(QString::fromUtf8(refusal.why))
                  .toStdString());
    expectNoChildLeft();
    // This limit is in bytes, 64 KiB. Keeping even the framed picture, 267 × 267 × 4 = 285156
    // bytes, would go over it.
    EXPECT_LT(heapRise, 64 * 1024) << "bytes of heap kept";
    // This one is in KiB, as /proc gives it, so 8 * 1024 is 8 MiB. It catches memory that was
    // taken during the reading and given back before the end.
    EXPECT_LT(peakRise, 8 * 1024) << "KiB more at the peak";
}

INSTANTIATE_TEST_SUITE_P(EveryFault, GuardedRefusedFile, ::testing::ValuesIn(kGuardedRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The helper's confinement: a forbidden system call kills it at once.

pictures::HelperRun runMischief(const char* what, const QByteArray& file)
{
    // Runs the helper directly instead of through readPicture, so that a test sees how the process
    // ended and what it wrote, not just a message. The folder and the open file are locals that
    // last until runHelper has returned, as the helper reads from that descriptor.
    QTemporaryDir folder;
    const QString path = writeFile(QDir(folder.path()), "picture", file);
    QFile opened(path);
    EXPECT_TRUE(opened.open(QIODevice::ReadOnly));
    pictures::GuardedRequest request;
    request.picture = {Framing::CentredSquare, 100};
    request.addressSpaceBytes = GuardedReader{}.addressSpaceBytes;
    request.cpuSeconds = 5;
    QStringList arguments = pictures::argumentsFor(request);
    // A null word adds nothing, leaving the helper with its ordinary arguments.
    if (what != nullptr)
        arguments << QString::fromLatin1(what);
    return pictures::runHelper(QStringLiteral(TESSARINE_MISCHIEF_READER), arguments,
                               opened.handle(), pictures::mostAnswerBytes(request.picture), 30000,
                               {});
}

TEST(GuardedReaderConfinement, LetsTheDecodingRunToItsEnd)
{
    // The counterpart of the kills below: the same program under the same limits, given no
    // mischief, decodes and exits with 0. So it is the added call that kills it there, not
    // something decoding itself needs.
    const pictures::HelperRun run = runMischief(nullptr, heic(blocks()));
    EXPECT_EQ(run.end, pictures::HelperRun::End::Exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(pictures::parseAnswer(run.answer, {Framing::CentredSquare, 100}).fault,
              pictures::Fault::None);
}

class ForbiddenCall : public ::testing::TestWithParam<const char*> {};

TEST_P(ForbiddenCall, KillsTheHelper)
{
    const pictures::HelperRun run = runMischief(GetParam(), heic(blocks()));
    EXPECT_EQ(run.end, pictures::HelperRun::End::Signalled);
    // When the end is Signalled the status holds the signal's number. SIGSYS is the one Linux
    // sends for a system call its filter forbids, which tells this apart from a crash such as
    // SIGSEGV.
    EXPECT_EQ(run.status, SIGSYS) << "killed by " << strsignal(run.status);
    // Nothing was written before the kill, so no part of a picture can come from such a run.
    EXPECT_TRUE(run.answer.isEmpty());
    expectNoChildLeft();
}

INSTANTIATE_TEST_SUITE_P(EachKind, ForbiddenCall,
                         ::testing::Values("open", "socket", "execve", "fork"),
                         [](const auto& info) { return std::string(info.param); });

// ---------------------------------------------------------------------------
// A stop asked for while the helper runs kills it at once.

// Whether this process has a child, read from every process's parent.
bool hasChild()
{
    const QByteArray me = QByteArray::number(::getpid());
    // This lists every folder in /proc, not just those of processes. One without a stat file, or
    // whose process has ended since the listing, fails to open and is passed over.
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        QFile stat(processes.next() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (name) state ppid ...: the name may hold anything but the last ')'.
        const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // For "123 (a) b) S 45 ..." the text after the last ')' and its blank is "S 45 ...", so
        // entry 0 is the state and entry 1 the parent's pid. A child that has died but was not
        // waited for still counts.
        if (after.size() > 1 && after[1] == me)
            return true;
    }
    return false;
}

TEST(GuardedReaderStop, KillsTheHelperAtOnceAndLeavesNothing)
{
    GuardedReader reader = mischief("hang");
    // Two minutes, far longer than the test should take, so that it is the stop and not this limit
    // that ends the helper.
    reader.wallMilliseconds = 120000;
    std::stop_source stop;
    // Written by the stopper's thread and read by the test's. It and the stop source are declared
    // before the thread, so they outlive it even if an ASSERT returns early, since a jthread joins
    // when it is destroyed.
    std::atomic<bool> sawHelper{false};
    std::jthread stopper([&] {
        // Until the helper runs, within a bound.
        for (int look = 0; look < 20000 && !sawHelper; ++look) {
            sawHelper = hasChild();
            std::this_thread::yield();
        }
        // Asked for even when no helper was seen, so that the reading still ends; the check of
        // sawHelper afterwards then fails the test.
        stop.request_stop();
    });
    QBuffer device;
    device.setData(heic(blocks()));
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    PictureRequest request{Framing::CentredSquare, 100, stop.get_token()};
    request.guardedReader = &reader;

    const Picture picture = readPicture(device, request, "stopped");

    stopper.join();
    EXPECT_TRUE(sawHelper);
    EXPECT_EQ(picture.problem, "The file \"stopped\" cannot be loaded:\r\n"
                               "its reading was abandoned.");
    expectNoChildLeft();
}

// ---------------------------------------------------------------------------
// The guarded reader's fuzz seeds, small pictures of each kind it reads.
// With TESSARINE_WRITE_GUARDED_FUZZ_CORPUS set, they are written there.

std::vector<std::pair<QString, QByteArray>> guardedFuzzSeeds()
{
    const QImage blocks = blockPicture({48, 40});
    QImage glass = blocks.convertToFormat(QImage::Format_ARGB32);
    // One pixel wholly transparent and one partly, in an otherwise opaque picture, so that the
    // alpha seed holds all three cases.
    glass.setPixel(3, 3, qRgba(10, 20, 30, 0));
    glass.setPixel(4, 3, qRgba(10, 20, 30, 100));
    const QImage rgba = glass.convertToFormat(QImage::Format_RGBA8888);
    uint8_t* out = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(rgba.constBits(), rgba.width(), rgba.height(),
                                                    int(rgba.bytesPerLine()), &out);
    const QByteArray translucentWebp(reinterpret_cast<const char*>(out), qsizetype(size));
    WebPFree(out);
    return {
        {"heic.heic", heic(blocks)},
        {"heic-turned.heic", heic(blocks, 6)},
        {"avif.avif", avifFile(blocks)},
        {"avif-turned-mirrored.avif", avifFile(blocks, 1, 0)},
        {"webp-lossless.webp", losslessWebpFile(blocks)},
        {"webp-lossless-alpha.webp", translucentWebp},
    };
}

TEST(GuardedFuzzCorpus, HoldsTheSeedsTheFixturesMakeEachAGoodPicture)
{
    const QString writeTo = qEnvironmentVariable("TESSARINE_WRITE_GUARDED_FUZZ_CORPUS");
    // Without the variable the kept corpus is only read and compared. With it, each seed is first
    // written to the folder named there and then read back from it.
    const QDir kept(writeTo.isEmpty() ? QStringLiteral(TESSARINE_GUARDED_FUZZ_CORPUS_DIR)
                                      : writeTo);
    QStringList made;
    for (const auto& [name, bytes] : guardedFuzzSeeds()) {
        SCOPED_TRACE(name.toStdString());
        made << name;
        if (!writeTo.isEmpty())
            writeFile(kept, name, bytes);
        // Each kept file is read beside a freshly made one. They must agree in natural size and
        // shown size; their bytes and pixels are not compared, so an encoder that writes the same
        // picture differently does not fail the test.
        const Picture seed = readPicture(kept.filePath(name), {Framing::TopLeft, 267});
        ASSERT_TRUE(seed.ok()) << seed.problem.toStdString();
        QBuffer fixture;
        fixture.setData(bytes);
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        const Picture drawn = readPicture(fixture, {Framing::TopLeft, 267}, name);
        ASSERT_TRUE(drawn.ok()) << drawn.problem.toStdString();
        EXPECT_EQ(seed.naturalSize, drawn.naturalSize);
        ASSERT_EQ(seed.image.size(), drawn.image.size());
    }
    made.sort();
    // Both lists are sorted by name, so they match only if the folder holds exactly these seeds: a
    // missing file fails as much as an extra one.
    EXPECT_EQ(kept.entryList(QDir::Files, QDir::Name), made) << "no other file is kept";
}

} // namespace
