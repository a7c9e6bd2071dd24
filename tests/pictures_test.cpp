// The picture reader on its own, without a window: files made here, good and
// bad, read in both framings. That loading stays within its memory bound is
// checked by the fuzz target, which stops at any input that allocates more.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "jpeg_fixtures.h"
#include "picture_fixtures.h"
#include "pictures/picture_reader.h"

using namespace tessarine;
using namespace tessarine::testing;

namespace {

// ---------------------------------------------------------------------------
// Pictures of four flat quadrants, split off centre, so that the colours a
// framing shows, and where, tell which part of the picture it took.

const std::array<QRgb, 4> kQuadrants = {qRgb(200, 40, 40), qRgb(40, 170, 60), qRgb(40, 60, 190),
                                        qRgb(230, 210, 50)}; // top left, top right, bottom ...

struct Quadrants {
    QSize size;
    QPoint split;    // the first column and row of the right and bottom quadrants
    int colours = 4; // 2 for a 1-bit bitmap: top left and top right, as a checkerboard

    int indexAt(qreal x, qreal y) const
    {
        const int right = x >= split.x() ? 1 : 0;
        const int bottom = y >= split.y() ? 1 : 0;
        return colours == 2 ? (right + bottom) % 2 : right + 2 * bottom;
    }
    QImage picture() const
    {
        QImage image(size, QImage::Format_Indexed8);
        image.setColorTable(QList<QRgb>(kQuadrants.begin(), kQuadrants.begin() + colours));
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, uint(indexAt(x, y)));
        return image;
    }
};

using Encoder = std::function<QByteArray(const QImage&)>;

struct Good {
    const char* name;
    Quadrants quadrants;
    Encoder encode;
    int tolerance = 0; // per channel: lossless formats give the colours exactly
    bool grey = false;
    friend void PrintTo(const Good& row, std::ostream* os) { *os << row.name; }
};

QByteArray qtWritten(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format)) << format;
    return bytes;
}

const Good kGood[] = {
    {"AnEightBitBmpWiderThanHigh",
     {{420, 300}, {150, 200}},
     [](const QImage& p) { return bitmapFile(p, 8); }},
    {"AOneBitBmpWhoseSquareStartsMidByte",
     {{131, 100}, {70, 40}, 2},
     [](const QImage& p) { return bitmapFile(p, 1); }},
    {"AFourBitBmpTopDownWhoseSquareStartsMidByte",
     {{103, 100}, {50, 60}},
     [](const QImage& p) { return bitmapFile(p, 4, true); }},
    {"ASixteenBitBmpInFiveBitsAColour",
     {{350, 290}, {200, 140}},
     [](const QImage& p) { return bitmapFile(p, 16); },
     7},
    {"ATwentyFourBitBmpWrittenByQt",
     {{300, 400}, {120, 170}},
     [](const QImage& p) { return qtWritten(p.convertToFormat(QImage::Format_RGB32), "bmp"); }},
    {"AThirtyTwoBitBmpTopDown",
     {{333, 280}, {180, 90}},
     [](const QImage& p) { return bitmapFile(p, 32, true); }},
    {"ARunLengthBmp",
     {{400, 300}, {230, 120}},
     [](const QImage& p) { return handWrittenBmp(p, false); }},
    {"AnOs2Bmp", {{300, 380}, {140, 250}}, [](const QImage& p) { return handWrittenBmp(p, true); }},
    {"ASmallBmpShownWholeAndNeverScaledUp",
     {{120, 90}, {70, 30}},
     [](const QImage& p) { return bitmapFile(p, 24); }},
    {"AGif", {{300, 420}, {170, 150}}, gifFile},
    {"ABaselineJpeg", {{420, 300}, {150, 200}}, [](const QImage& p) { return jpegFile(p); }, 12},
    {"AProgressiveJpeg",
     {{300, 420}, {170, 150}},
     [](const QImage& p) {
         return jpegFile(p, {95, true});
     },
     12},
    {"AGreyJpeg",
     {{400, 300}, {230, 120}},
     [](const QImage& p) {
         return jpegFile(p, {95, false, JpegColours::Grey});
     },
     6,
     true},
    {"AnAdobeCmykJpeg",
     {{300, 400}, {120, 170}},
     [](const QImage& p) {
         return jpegFile(p, {95, false, JpegColours::Cmyk});
     },
     12},
    {"AJpegLargeEnoughToBeDecodedAtAnEighthScale",
     {{1600, 1200}, {600, 500}},
     [](const QImage& p) { return jpegFile(p); },
     12},
};

struct Framed {
    Framing framing;
    int side;
    const char* name;
    friend void PrintTo(const Framed& row, std::ostream* os) { *os << row.name; }
};

const Framed kFramings[] = {{Framing::TopLeft, 267, "TopLeft"},
                            {Framing::CentredSquare, 100, "CentredSquare"}};

class GoodPicture : public ::testing::TestWithParam<std::tuple<Good, Framed>> {};

// Each shown pixel is compared with the quadrant the part of the picture it
// stands for lies in, away from the edges between quadrants.
TEST_P(GoodPicture, GivesTheFramedPartWithItsColoursAndItsNaturalSize)
{
    const auto& [good, framed] = GetParam();
    const Quadrants& quadrants = good.quadrants;
    const QByteArray bytes = good.encode(quadrants.picture());
    QBuffer device;
    device.setData(bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));

    const Picture picture = readPicture(device, {framed.framing, framed.side}, "quadrants");

    ASSERT_TRUE(picture.ok()) << picture.problem.toStdString();
    const QSize size = quadrants.size;
    EXPECT_EQ(picture.naturalSize, (PictureSize{size.width(), size.height()}));
    const int square = std::min(size.width(), size.height());
    const qreal scale =
        framed.framing == Framing::TopLeft ? 1.0 : qreal(square) / std::min(framed.side, square);
    const QPointF origin = framed.framing == Framing::TopLeft
                               ? QPointF(0, 0)
                               : QPointF((size.width() - square) / 2, (size.height() - square) / 2);
    const QSize expected = framed.framing == Framing::TopLeft
                               ? size.boundedTo({framed.side, framed.side})
                               : QSize(square, square).boundedTo({framed.side, framed.side});
    ASSERT_EQ(picture.image.size(), expected);
    EXPECT_FALSE(picture.image.hasAlphaChannel());

    // Shown pixels either side of an edge left out: none where a lossless
    // picture is shown at its own scale, a few where scaling blends them.
    const qreal margin = good.tolerance > 0 ? 6 : scale == 1 ? 0.5 : 2;
    const QPointF split = (QPointF(quadrants.split) - origin) / scale;
    std::array<int, 4> seen{};
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (std::abs(x + 0.5 - split.x()) < margin || std::abs(y + 0.5 - split.y()) < margin)
                continue;
            const int index =
                quadrants.indexAt(origin.x() + (x + 0.5) * scale, origin.y() + (y + 0.5) * scale);
            ++seen[std::size_t(index)];
            QRgb want = kQuadrants[std::size_t(index)];
            if (good.grey)
                want = qRgb(qGray(want), qGray(want), qGray(want));
            const QRgb got = picture.image.pixel(x, y);
            const int off =
                std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                          std::abs(qBlue(got) - qBlue(want))});
            if (off > good.tolerance) {
                ADD_FAILURE() << "at " << x << "," << y << " got " << std::hex << got << " for "
                              << want << " of quadrant " << index;
                return;
            }
        }
    }
    // Every quadrant the framing reaches well beyond an edge was compared.
    const auto reaches = [&](qreal at, int length) {
        return std::array<bool, 2>{at > margin, at < length - margin};
    };
    const std::array<bool, 2> columns = reaches(split.x(), expected.width());
    const std::array<bool, 2> rows = reaches(split.y(), expected.height());
    for (std::size_t right = 0; right < 2; ++right) {
        for (std::size_t bottom = 0; bottom < 2; ++bottom) {
            if (columns[right] && rows[bottom]) {
                const int index = quadrants.indexAt(right == 0 ? 0 : size.width() - 1,
                                                    bottom == 0 ? 0 : size.height() - 1);
                EXPECT_GT(seen[std::size_t(index)], 0) << "quadrant " << index << " is shown";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BmpGifAndJpeg, GoodPicture,
                         ::testing::Combine(::testing::ValuesIn(kGood),
                                            ::testing::ValuesIn(kFramings)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// ---------------------------------------------------------------------------
// Files refused, each with what the player is told.

QByteArray patched(QByteArray bytes, qsizetype at, quint32 value, int size)
{
    QByteArray replacement;
    appendLittleEndian(replacement, value, size);
    bytes.replace(at, size, replacement);
    return bytes;
}

// A GIF of a 1 x 1 image on a screen of the given size.
QByteArray gifOnScreen(quint16 width, quint16 height)
{
    QImage dot(1, 1, QImage::Format_Indexed8);
    dot.setColorTable({qRgb(10, 20, 30)});
    dot.setPixel(0, 0, 0);
    return patched(patched(gifFile(dot), 6, width, 2), 8, height, 2);
}

// The image descriptor of a GIF made by gifFile, after its 256 colours.
constexpr qsizetype kGifImage = 13 + 256 * 3;

QByteArray runLengthClaiming(quint32 width, quint32 height)
{
    const QByteArray bmp = handWrittenBmp(blockPicture({300, 300}), false);
    return patched(patched(bmp, 18, width, 4), 22, height, 4);
}

struct Refusal {
    const char* name;
    // Makes the file in the folder and returns the path to read.
    std::function<QString(const QDir&)> make;
    const char* why;
    std::optional<PictureSize> natural = {}; // when the header was read
    friend void PrintTo(const Refusal& row, std::ostream* os) { *os << row.name; }
};

std::function<QString(const QDir&)> file(const char* name, std::function<QByteArray()> bytes)
{
    return [=](const QDir& folder) { return writeFile(folder, name, bytes()); };
}

const Refusal kRefusals[] = {
    {"ATextFileNamedAsAJpegIsNoPicture",
     file("letter.jpg", [] { return QByteArray("Dear player,\nthis is no picture.\n"); }),
     "it is not a BMP, GIF or JPEG picture."},
    {"APngIsNotOneOfTheThreeFormats",
     file("photo.png",
          [] {
              return qtWritten(blockPicture({300, 300}), "png");
          }),
     "it is not a BMP, GIF or JPEG picture."},
    {"AnEmptyFileIsEmpty", file("empty.gif", [] { return QByteArray(); }), "it is empty."},
    {"AFolderIsNoPicture",
     [](const QDir& folder) {
         folder.mkdir("album.bmp");
         return folder.filePath("album.bmp");
     },
     "it is a folder, not a picture."},
    {"AMissingFileDoesNotExist", [](const QDir& folder) { return folder.filePath("gone.jpg"); },
     "it does not exist."},
    {"ABmpCutInHalfIsCutShort",
     [](const QDir& folder) { return cutInHalf(folder, "half", Encoding::Bmp); },
     "it is cut short.", PictureSize{300, 300}},
    {"ARunLengthBmpCutInHalfIsCutShort",
     [](const QDir& folder) { return cutInHalf(folder, "half", Encoding::BmpRunLength); },
     "it is cut short.", PictureSize{300, 300}},
    {"AGifCutInHalfIsCutShort",
     [](const QDir& folder) { return cutInHalf(folder, "half", Encoding::Gif); },
     "it is cut short."},
    {"AJpegCutInHalfIsCutShort",
     [](const QDir& folder) { return cutInHalf(folder, "half", Encoding::Jpeg); },
     "it is cut short."},
    {"ABmpDeclaring65535SquareWithAlmostNoPixelsIsCutShort",
     file("vast.bmp", [] { return oversizedBmp(65535, 65535); }), "it is cut short.",
     PictureSize{65535, 65535}},
    {"ABmpOfNoWidthIsDamaged", file("flat.bmp", [] { return oversizedBmp(0, 300); }),
     "it is a damaged picture."},
    {"ABmpHoldingAPngIsAKindNotRead",
     file("png.bmp",
          [] {
              return patched(bitmapFile(blockPicture({300, 300}), 24), 30, 5, 4);
          }),
     "it is a kind of BMP picture this game cannot read.", PictureSize{300, 300}},
    {"ABmpOfAHeaderSizeQtDoesNotReadIsAKindNotRead",
     file("odd.bmp",
          [] {
              return patched(bitmapFile(blockPicture({300, 300}), 8), 14, 20, 4);
          }),
     "it is a kind of BMP picture this game cannot read."},
    {"AFileOver256MibIsRefusedBeforeItIsRead",
     [](const QDir& folder) {
         QFile huge(folder.filePath("huge.bmp"));
         EXPECT_TRUE(huge.open(QIODevice::WriteOnly));
         EXPECT_EQ(huge.write("BM"), 2);
         EXPECT_TRUE(huge.resize(257LL * 1024 * 1024)); // a hole, taking no room
         return huge.fileName();
     },
     "it is too large to be a picture for this game."},
    {"ARunLengthBmpDeclaring30000SquareIsTooLarge",
     file("vast.bmp", [] { return runLengthClaiming(30000, 30000); }),
     "at 30000 × 30000 pixels it is too large to load safely.", PictureSize{30000, 30000}},
    {"AGifOfA65535SquareScreenIsTooLarge",
     file("vast.gif", [] { return gifOnScreen(65535, 65535); }),
     "at 65535 × 65535 pixels it is too large to load safely.", PictureSize{65535, 65535}},
    {"AGifOfA5792SquareScreenAroundOnePixelIsTooLarge",
     file("vast.gif", [] { return gifOnScreen(5792, 5792); }),
     "at 5792 × 5792 pixels it is too large to load safely.", PictureSize{5792, 5792}},
    {"AGifWhoseImageClaims65535SquareOnItsScreenIsDamaged",
     file("vast.gif",
          [] {
              const QByteArray gif = gifFile(blockPicture({300, 300}));
              return patched(patched(gif, kGifImage + 5, 65535, 2), kGifImage + 7, 65535, 2);
          }),
     "it is a damaged picture.", PictureSize{300, 300}},
    {"AGifWhoseDataClaimsThriceItsImagesPixelsIsDamaged",
     file("long.gif",
          [] {
              return patched(gifFile(blockPicture({300, 300})), kGifImage + 7, 100, 2);
          }),
     "it is a damaged picture.", PictureSize{300, 300}},
    {"AGifWhoseDataStopsARowShortIsDamaged",
     file("short.gif",
          [] {
              const QByteArray gif = gifFile(blockPicture({300, 299}));
              return patched(patched(gif, 8, 300, 2), kGifImage + 7, 300, 2);
          }),
     "it is a damaged picture.", PictureSize{300, 300}},
    {"AJpegDeclaring65535SquareIsBeyondLibjpeg",
     file("vast.jpg", [] { return claimingSize(Encoding::Jpeg, 65535, 65535); }),
     "at 65535 × 65535 pixels it is too large to load safely.", PictureSize{65535, 65535}},
    {"ATwelveBitJpegIsAKindNotRead",
     file("deep.jpg",
          [] {
              QByteArray jpeg = jpegFile(blockPicture({64, 64}));
              jpeg[jpegSegment(jpeg, 0xC0) + 4] = 12; // its precision
              return jpeg;
          }),
     "it is a kind of JPEG picture this game cannot read.", PictureSize{64, 64}},
    {"ALosslessJpegIsAKindNotRead",
     file("lossless.jpg",
          [] {
              QByteArray jpeg = jpegFile(blockPicture({64, 64}));
              jpeg[jpegSegment(jpeg, 0xC0) + 1] = char(0xC3); // the lossless process
              return jpeg;
          }),
     "it is a kind of JPEG picture this game cannot read."},
    {"AJpegDeclaring30000SquareWithASmallPicturesDataIsDamaged",
     file("vast.jpg", [] { return claimingSize(Encoding::Jpeg, 30000, 30000); }),
     "it is a damaged picture.", PictureSize{30000, 30000}},
    {"ATinyJpegDeclaring5000SquareIsDamaged",
     file("tiny.jpg",
          [] {
              const QImage dot = blockPicture({8, 8});
              return withFrameSize(jpegFile(dot, {50}), 5000, 5000);
          }),
     "it is a damaged picture.", PictureSize{5000, 5000}},
    {"AJpegCutAfterItsScanHeaderWithAnEndMarkerIsDamaged",
     file("cut.jpg",
          [] {
              return cutAfterScanHeader(withFrameSize(jpegFile(blockPicture({8, 8})), 5000, 5000));
          }),
     "it is a damaged picture.", PictureSize{5000, 5000}},
    {"AProgressiveJpegOf8000SquareNeedsMoreThanTheBound",
     file("vast.jpg",
          [] {
              return withFrameSize(jpegFile(blockPicture({64, 64}), {75, true}), 8000, 8000);
          }),
     "at 8000 × 8000 pixels this progressive JPEG is too large to load safely; saved as a "
     "standard (baseline) JPEG it would load.",
     PictureSize{8000, 8000}},
    {"AProgressiveJpegOf5000SquareInThousandsOfEmptyScansIsRefusedAtOnce",
     file("scans.jpg", [] { return emptyScansJpeg(5000, 5000, 3000); }),
     "it is a progressive JPEG in too many passes to load quickly; saved as a standard "
     "(baseline) JPEG it would load.",
     PictureSize{5000, 5000}},
};

class RefusedFile : public ::testing::TestWithParam<std::tuple<Refusal, Framed>> {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QTemporaryDir folder_;
};

TEST_P(RefusedFile, IsRefusedWithWhatThePlayerIsToldAndNoPixels)
{
    const auto& [refusal, framed] = GetParam();
    const QString path = refusal.make(QDir(folder_.path()));

    const Picture picture = readPicture(path, {framed.framing, framed.side});

    EXPECT_FALSE(picture.ok());
    EXPECT_TRUE(picture.image.isNull());
    const QString name = QFileInfo(path).fileName();
    EXPECT_EQ(picture.problem, QStringLiteral("The file \"%1\" cannot be loaded:\r\n%2")
                                   .arg(name, QString::fromUtf8(refusal.why)));
    if (refusal.natural) {
        EXPECT_EQ(picture.naturalSize, *refusal.natural);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFault, RefusedFile,
                         ::testing::Combine(::testing::ValuesIn(kRefusals),
                                            ::testing::ValuesIn(kFramings)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// ---------------------------------------------------------------------------
// Sizes no widget could hold.

class LargePicture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QTemporaryDir folder_;
};

TEST_F(LargePicture, ABmpOneByTwentyFiveMillionIsReportedAtItsExactSize)
{
    constexpr int kHeight = 25'000'000;
    const QString tall =
        writeTallBitmap(QDir(folder_.path()), "tall.bmp", kHeight, qRgb(12, 34, 56));

    for (const Framed& framed : kFramings) {
        SCOPED_TRACE(framed.name);
        const Picture picture = readPicture(tall, {framed.framing, framed.side});
        ASSERT_TRUE(picture.ok()) << picture.problem.toStdString();
        EXPECT_EQ(picture.naturalSize, (PictureSize{1, kHeight}));
        EXPECT_EQ(picture.image.size(),
                  framed.framing == Framing::TopLeft ? QSize(1, 267) : QSize(1, 1));
        EXPECT_EQ(picture.image.pixel(0, 0), qRgb(12, 34, 56));
    }
}

// The least data a 65500-pixel-square JPEG can hold, 16 MiB of it: its top
// left is a few rows to decode, but all of it is too much to shrink quickly.
TEST_F(LargePicture, AJpegOf65500SquareShowsItsTopLeftButIsTooSlowToShrink)
{
    const QString path =
        writeFile(QDir(folder_.path()), "flat.jpg", flatBaselineJpeg(65500, 65500));

    const Picture topLeft = readPicture(path, {Framing::TopLeft, 267});
    ASSERT_TRUE(topLeft.ok()) << topLeft.problem.toStdString();
    EXPECT_EQ(topLeft.naturalSize, (PictureSize{65500, 65500}));
    ASSERT_EQ(topLeft.image.size(), QSize(267, 267));
    EXPECT_EQ(topLeft.image.pixel(266, 266), qRgb(128, 128, 128));

    const Picture square = readPicture(path, {Framing::CentredSquare, 267});
    EXPECT_EQ(square.problem, "The file \"flat.jpg\" cannot be loaded:\r\n"
                              "at 65500 × 65500 pixels it is too large to load quickly.");
    EXPECT_EQ(square.naturalSize, (PictureSize{65500, 65500}));
}

// ---------------------------------------------------------------------------
// The two ways in.

TEST(ReadingFromMemory, GivesWhatReadingTheFileGives)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray bytes = jpegFile(blockPicture({300, 280}));
    const QString path = writeFile(QDir(folder.path()), "blocks.jpg", bytes);
    QBuffer memory;
    memory.setData(bytes);
    ASSERT_TRUE(memory.open(QIODevice::ReadOnly));

    for (const Framed& framed : kFramings) {
        SCOPED_TRACE(framed.name);
        const Picture fromFile = readPicture(path, {framed.framing, framed.side});
        const Picture fromMemory = readPicture(memory, {framed.framing, framed.side}, "blocks.jpg");
        ASSERT_TRUE(fromFile.ok());
        EXPECT_EQ(fromMemory.naturalSize, fromFile.naturalSize);
        EXPECT_TRUE(fromMemory.image == fromFile.image);
    }
}

TEST(ReadingAFile, ThatCannotBeReadSaysWhy)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path =
        writeFile(QDir(folder.path()), "locked.bmp", bitmapFile(blockPicture({300, 300}), 8));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions{}));

    const Picture picture = readPicture(path);

    EXPECT_TRUE(picture.problem.startsWith(
        "The file \"locked.bmp\" cannot be loaded:\r\nit cannot be read ("))
        << picture.problem.toStdString();
}

// ---------------------------------------------------------------------------
// The fuzz target's seeds: small good pictures of every kind read, kept in
// tests/fuzz-corpus. With TESSARINE_WRITE_FUZZ_CORPUS naming a folder, this
// writes them there instead (tools/make-fuzz-corpus).

std::vector<std::pair<QString, QByteArray>> fuzzSeeds()
{
    const QImage four = Quadrants{{24, 17}, {10, 6}}.picture();
    const QImage two = Quadrants{{21, 13}, {9, 5}, 2}.picture();
    return {
        {"bmp-1bit.bmp", bitmapFile(two, 1)},
        {"bmp-4bit-top-down.bmp", bitmapFile(four, 4, true)},
        {"bmp-8bit.bmp", bitmapFile(four, 8)},
        {"bmp-16bit.bmp", bitmapFile(four, 16)},
        {"bmp-24bit.bmp", bitmapFile(four, 24)},
        {"bmp-32bit.bmp", bitmapFile(four, 32)},
        {"bmp-run-length.bmp", handWrittenBmp(four, false)},
        {"bmp-os2.bmp", handWrittenBmp(four, true)},
        {"gif.gif", gifFile(four)},
        {"jpeg-baseline.jpg", jpegFile(four, {90})},
        {"jpeg-progressive.jpg", jpegFile(four, {90, true})},
        {"jpeg-grey.jpg", jpegFile(four, {90, false, JpegColours::Grey})},
        {"jpeg-cmyk.jpg", jpegFile(four, {90, false, JpegColours::Cmyk})},
    };
}

TEST(FuzzCorpus, HoldsTheSeedsTheFixturesMakeEachAGoodPicture)
{
    const QString writeTo = qEnvironmentVariable("TESSARINE_WRITE_FUZZ_CORPUS");
    const QDir kept(writeTo.isEmpty() ? QStringLiteral(TESSARINE_FUZZ_CORPUS_DIR) : writeTo);
    QStringList made;
    for (const auto& [name, bytes] : fuzzSeeds()) {
        SCOPED_TRACE(name.toStdString());
        made << name;
        if (!writeTo.isEmpty())
            writeFile(kept, name, bytes);
        QFile seed(kept.filePath(name));
        ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
        EXPECT_TRUE(seed.readAll() == bytes) << "the kept seed is what the fixtures make";
        for (const Framed& framed : kFramings) {
            const Picture picture = readPicture(seed.fileName(), {framed.framing, framed.side});
            EXPECT_TRUE(picture.ok()) << picture.problem.toStdString();
        }
    }
    made.sort();
    EXPECT_EQ(kept.entryList(QDir::Files, QDir::Name), made) << "no other file is kept";
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
