// The picture reader on its own, without a window: files made here, good and
// bad, read in both framings. That loading stays within its memory bound is
// checked by the fuzz target, which stops at any input that allocates more.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <barrier>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/heif_fixtures.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/picture_fixtures.h"
#include "pictures/picture_reader.h"
#include "pictures/qt_warnings.h"
#include "tests/support/png_webp_fixtures.h"
#include "tests/support/quadrants.h"

using namespace tessarine;
using namespace tessarine::testing;

namespace {

using Encoder = std::function<QByteArray(const QImage&)>;

// One row of the round-trip table: a picture to draw, how to encode it, and how closely the pixels
// read back must match. The name goes into the test's own name, so it has to be unique and hold
// letters and digits only.
struct Good {
    const char* name;
    Quadrants quadrants;
    // Given the picture that quadrants.picture() draws, returns the bytes of a whole file.
    Encoder encode;
    int tolerance = 0; // per channel: lossless formats give the colours exactly
    // Set on the rows whose file holds no colour, and passed on to expectQuadrants together with
    // the tolerance.
    bool grey = false;
    // GoogleTest finds this by name lookup and uses it in failure messages; without it a row would
    // be printed as a dump of its raw bytes.
    friend void PrintTo(const Good& row, std::ostream* os) { *os << row.name; }
};

// Encodes through QImage::save, so the file is one that Qt itself writes rather than one laid out
// by the fixtures. A failed save is reported but does not stop the test: whatever was written,
// perhaps nothing, is still returned.
QByteArray qtWritten(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format)) << format;
    return bytes;
}

// A row ends with its tolerance and its grey flag where the defaults of 0 and false do not fit.
// The 16-bit BMP has 7 because cutting a channel from eight bits to five loses at most 7 levels.
// The one-bit rows give Quadrants a third value of 2, as one bit tells only two colours apart.
// Their centred square starts mid byte: (131 - 100) / 2 is 15 in whole numbers, no multiple of 8.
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
         // The second option, true, makes the file progressive; the baseline row above leaves the
         // options at their defaults.
         return jpegFile(p, {95, true});
     },
     12},
    {"AGreyJpeg",
     {{400, 300}, {230, 120}},
     [](const QImage& p) {
         // The second option stays false here, so this grey file is baseline and differs from the
         // colour rows in its colours alone.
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
    {"AnEightBitRgbPng", {{420, 300}, {150, 200}}, [](const QImage& p) { return pngFile(p); }},
    {"ARgbaPngAllOpaque",
     {{300, 420}, {170, 150}},
     [](const QImage& p) { return pngFile(p, {PngKind::Rgba}); }},
    {"APalettePng",
     {{400, 300}, {230, 120}},
     [](const QImage& p) { return pngFile(p, {PngKind::Palette}); }},
    {"AGreyPng",
     {{300, 400}, {120, 170}},
     [](const QImage& p) { return pngFile(p, {PngKind::Grey}); },
     1,
     true},
    {"AGreyAndAlphaPng",
     {{350, 290}, {200, 140}},
     [](const QImage& p) { return pngFile(p, {PngKind::GreyAlpha}); },
     1,
     true},
    {"ASixteenBitRgbPng",
     {{333, 280}, {180, 90}},
     [](const QImage& p) { return pngFile(p, {PngKind::Rgb16}); }},
    {"ASixteenBitGreyPng",
     {{280, 333}, {90, 180}},
     [](const QImage& p) { return pngFile(p, {PngKind::Grey16}); },
     1,
     true},
    {"AnInterlacedPng",
     {{420, 300}, {150, 200}},
     [](const QImage& p) {
         // The second option, true, asks for interlacing, which makes the reader put rows together
         // from several passes.
         return pngFile(p, {PngKind::Rgb, true});
     }},
    {"AOneBitPngWrittenByQt",
     {{131, 100}, {70, 40}, 2},
     [](const QImage& p) {
         // The picture's own colour table is handed over so that the two values of a bit keep its
         // two colours instead of ones Qt picks.
         return qtWritten(p.convertToFormat(QImage::Format_Mono, p.colorTable()), "png");
     }},
    {"AnRgbaPngWrittenByQt",
     {{300, 400}, {120, 170}},
     [](const QImage& p) { return qtWritten(p.convertToFormat(QImage::Format_ARGB32), "png"); }},
    {"APngLargeEnoughToBeShrunkByBoxes",
     {{1600, 1200}, {600, 500}},
     [](const QImage& p) { return pngFile(p); }},
    {"ALossyWebp", {{420, 300}, {150, 200}}, [](const QImage& p) { return webpFile(p); }, 12},
    {"AnExtendedWebpWithExif",
     {{300, 420}, {170, 150}},
     [](const QImage& p) { return extendedWebp(p, true, std::nullopt); },
     12},
    {"AWebpLargeEnoughToBeScaledByLibwebp",
     {{1600, 1200}, {600, 500}},
     [](const QImage& p) { return webpFile(p); },
     12},
};

// Holds no state of its own: it only pairs a row of kGood with a framing, so a format that fails
// in one framing is reported apart from the other.
class GoodPicture : public ::testing::TestWithParam<std::tuple<Good, Framed>> {};

// Draws the quadrants, encodes them, reads the bytes back through the device overload and compares
// size, opacity and colours with what was drawn.
TEST_P(GoodPicture, GivesTheFramedPartWithItsColoursAndItsNaturalSize)
{
    const auto& [good, framed] = GetParam();
    const Quadrants& quadrants = good.quadrants;
    const QByteArray bytes = good.encode(quadrants.picture());
    QBuffer device;
    // The data has to be set before the buffer is opened, since QBuffer refuses to change its data
    // while open.
    device.setData(bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));

    const PictureRequest request = framed.request();
    // A device has no file name, so the caller supplies the one that a problem text would quote.
    const Picture picture = readPicture(device, request, "quadrants");

    // An assertion rather than an expectation, because the checks below look into the image and a
    // refused picture has none.
    ASSERT_TRUE(picture.ok()) << picture.problem.toStdString();
    const QSize size = quadrants.size;
    EXPECT_EQ(picture.naturalSize, (PictureSize{size.width(), size.height()}));
    // These pictures are opaque whatever their format could hold, so even the RGBA and
    // grey-and-alpha files must come back in a format without alpha.
    EXPECT_FALSE(picture.image.hasAlphaChannel());
    // Shown pixels either side of an edge left out: none where a lossless
    // picture is shown at its own scale, a few where scaling blends them.
    const ExpectedFrame frame = expectedFrame(size, request);
    // QSizeF compares with a small allowance for rounding, so a scale computed as almost one still
    // counts as natural.
    const bool natural = frame.scale == QSizeF(1, 1);
    // The last value is how many shown pixels beside an edge are left out. It reads as: 6 if the
    // row has a tolerance, otherwise 0.5 at natural scale and 2 when scaled. A grey PNG with a
    // tolerance of 1 therefore gets 6 as well.
    expectQuadrants(picture.image, quadrants, request,
                    {good.tolerance, good.grey, good.tolerance > 0 ? 6 : natural ? 0.5 : 2});
}

// Combine gives the product of the two lists, so adding a format or a framing needs no new test.
INSTANTIATE_TEST_SUITE_P(EveryFormat, GoodPicture,
                         ::testing::Combine(::testing::ValuesIn(kGood),
                                            ::testing::ValuesIn(kFramings)),
                         [](const auto& info) {
                             // Joins the two names with an underscore, as in AGif_ followed by the
                             // framing's name. GoogleTest stops if two instances end up with the
                             // same name.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// A translucent picture keeps its alpha, premultiplied, in both framings.
TEST(TranslucentPicture, KeepsItsAlphaPremultiplied)
{
    // The corner of the quadrants lies at 150, 150, far enough from pixel 10, 10 that the pixel
    // checked below stays inside the first quadrant.
    const QImage picture = Quadrants{{300, 300}, {150, 150}}.picture();
    // Both files carry an alpha of 128, about half. PNG keeps the colours exactly while the WebP's
    // are lossy, which the tolerance below has to allow for.
    const std::pair<const char*, QByteArray> files[] = {
        {"png", pngFile(picture, {PngKind::Rgba, false, 128})},
        {"webp", extendedWebp(picture, false, 128)},
    };
    for (const auto& [kind, bytes] : files) {
        for (const Framed& framed : kFramings) {
            SCOPED_TRACE(std::string(kind) + " " + framed.name);
            QBuffer device;
            device.setData(bytes);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            const Picture read = readPicture(device, framed.request(), "glass");
            ASSERT_TRUE(read.ok()) << read.problem.toStdString();
            // The format is checked first because the way the pixel is read below relies on it.
            EXPECT_EQ(read.image.format(), QImage::Format_ARGB32_Premultiplied);
            // QImage::pixel returns a premultiplied pixel as it is stored, so it is divided by its
            // alpha before being compared with the colour drawn. A red of 200 at alpha 128 is
            // stored as about 100 and would otherwise look far off.
            const QRgb got = qUnpremultiply(read.image.pixel(10, 10));
            EXPECT_NEAR(qAlpha(got), 128, 1);
            // Wider than the 12 allowed to opaque lossy pictures: one level of the stored value is
            // worth about two after the division (255 / 128), so rounding adds to what WebP loses.
            EXPECT_NEAR(qRed(got), qRed(kQuadrants[0]), 14);
            EXPECT_NEAR(qBlue(got), qBlue(kQuadrants[0]), 14);
        }
    }
}

// ---------------------------------------------------------------------------
// Files refused, each with what the player is told.

QByteArray patched(QByteArray bytes, qsizetype at, quint32 value, int size)
{
    QByteArray replacement;
    // BMP, GIF and RIFF fields are little-endian, which is what this suits. PNG and JPEG fields
    // are big-endian and are changed by other helpers.
    appendLittleEndian(replacement, value, size);
    // As many bytes go in as come out, so later offsets stay valid and calls can be nested to
    // change several fields. The array is a copy of the caller's, which is left as it was.
    bytes.replace(at, size, replacement);
    return bytes;
}

// A GIF of a 1 x 1 image on a screen of the given size.
QByteArray gifOnScreen(quint16 width, quint16 height)
{
    // An indexed image with one colour, which is the least that gifFile can be given.
    QImage dot(1, 1, QImage::Format_Indexed8);
    dot.setColorTable({qRgb(10, 20, 30)});
    dot.setPixel(0, 0, 0);
    // The screen's width and height are the two 16-bit fields after the six signature bytes, at 6
    // and 8. The image descriptor still says 1 x 1, so a reader that looked at the image alone
    // would think the file tiny.
    return patched(patched(gifFile(dot), 6, width, 2), 8, height, 2);
}

// The image descriptor of a GIF made by gifFile, after its 256 colours.
constexpr qsizetype kGifImage = 13 + 256 * 3;

// A run-length BMP whose header claims any size over the data of a 300 x 300 picture. Run-length
// data can leave pixels out, so a small file does not by itself disprove a large size.
QByteArray runLengthClaiming(quint32 width, quint32 height)
{
    const QByteArray bmp = handWrittenBmp(blockPicture({300, 300}), false);
    // Width and height lie at 18 and 22: after the 14-byte file header and the info header's own
    // four-byte size field.
    return patched(patched(bmp, 18, width, 4), 22, height, 4);
}

// One row of the refusals: a way to make a bad file, the reason the player is given, and the
// natural size where it is still known.
struct Refusal {
    const char* name;
    // Makes the file in the folder and returns the path to read.
    std::function<QString(const QDir&)> make;
    // The part of the message after its first line, in UTF-8, since some reasons contain the
    // multiplication sign.
    const char* why;
    // Left empty, the natural size is not checked at all; it does not mean that a size of nothing
    // is expected.
    std::optional<PictureSize> natural = {}; // when the header was read
    friend void PrintTo(const Refusal& row, std::ostream* os) { *os << row.name; }
};

// Turns a maker of bytes into a maker of a file, for rows whose fault lies in the contents rather
// than in the file system.
std::function<QString(const QDir&)> file(const char* name, std::function<QByteArray()> bytes)
{
    // Captures by copy, as the returned function outlives this call. The bytes are made when the
    // test runs, not when the table is built, so the large files cost nothing until they are
    // needed. The name is kept as a pointer and must be a literal.
    return [=](const QDir& folder) { return writeFile(folder, name, bytes()); };
}

// Shared by the rows here and by the CutAnywhere test, so a change of wording is made once.
constexpr char kNoFormat[] = "it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture.";

// The table is filled before main runs, but its makers are called inside the tests, once the
// application object exists and a temporary folder is there. Several rows use the same file name,
// which works because the folder is a new one for each test.
const Refusal kRefusals[] = {
    {"ATextFileNamedAsAJpegIsNoPicture",
     file("letter.jpg", [] { return QByteArray("Dear player,\nthis is no picture.\n"); }),
     kNoFormat},
    {"ATiffIsNotOneOfTheFormats",
     file("photo.tif", [] { return QByteArray("II*\0\x08\0\0\0", 8) + QByteArray(300, 'x'); }),
     kNoFormat},
    {"ARiffOfAnotherKindIsNoPicture",
     file("sound.webp", [] { return riffWebp(QByteArray()).replace(8, 4, "WAVE"); }), kNoFormat},
    {"AnEmptyFileIsEmpty", file("empty.gif", [] { return QByteArray(); }), "it is empty."},
    {"AFolderIsNoPicture",
     [](const QDir& folder) {
         // The folder is named like a picture, so it is what it is on disk, not its ending, that
         // has to give it away.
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
              // Offset 30 is the compression field, where 5 means that the pixel data is an
              // embedded PNG. Width and height are untouched, so the natural size is still
              // reported.
              return patched(bitmapFile(blockPicture({300, 300}), 24), 30, 5, 4);
          }),
     "it is a kind of BMP picture this game cannot read.", PictureSize{300, 300}},
    {"ABmpOfAHeaderSizeQtDoesNotReadIsAKindNotRead",
     file("odd.bmp",
          [] {
              // Offset 14 is the info header's own length. With 20, neither the 12 of an OS/2
              // header nor the 40 of the usual one, the place of the later fields is unknown, so
              // this row expects no natural size.
              return patched(bitmapFile(blockPicture({300, 300}), 8), 14, 20, 4);
          }),
     "it is a kind of BMP picture this game cannot read."},
    {"AFileOver256MibIsRefusedBeforeItIsRead",
     [](const QDir& folder) {
         QFile huge(folder.filePath("huge.bmp"));
         // Expectations are used in these makers because an ASSERT returns without a value, which
         // a function that returns a path cannot do.
         EXPECT_TRUE(huge.open(QIODevice::WriteOnly));
         // The two letters make it a BMP by its signature, so that the size is what it is refused
         // for and not an unknown format.
         EXPECT_EQ(huge.write("BM"), 2);
         EXPECT_TRUE(huge.resize(257LL * 1024 * 1024)); // a hole, taking no room
         // The file is closed as huge leaves scope, and the returned name is a string of its own,
         // so nothing refers to the closed file.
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
              // In the descriptor a separator byte and the two-byte left and top come first, so
              // the width is at 5 and the height at 7. The screen keeps its 300 x 300, which is
              // the size reported.
              const QByteArray gif = gifFile(blockPicture({300, 300}));
              return patched(patched(gif, kGifImage + 5, 65535, 2), kGifImage + 7, 65535, 2);
          }),
     "it is a damaged picture.", PictureSize{300, 300}},
    {"AGifWhoseDataClaimsThriceItsImagesPixelsIsDamaged",
     file("long.gif",
          [] {
              // The height goes from 300 to 100 while the data still holds 300 rows, three times
              // what the image has room for.
              return patched(gifFile(blockPicture({300, 300})), kGifImage + 7, 100, 2);
          }),
     "it is a damaged picture.", PictureSize{300, 300}},
    {"AGifWhoseDataStopsARowShortIsDamaged",
     file("short.gif",
          [] {
              // A picture of 299 rows is given a screen and an image height of 300, so the data
              // ends properly but one row too early.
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
              // The segment starts with two marker bytes and a two-byte length, which puts the
              // precision at 4. The size follows it unchanged, so it is still reported.
              jpeg[jpegSegment(jpeg, 0xC0) + 4] = 12; // its precision
              return jpeg;
          }),
     "it is a kind of JPEG picture this game cannot read.", PictureSize{64, 64}},
    {"ALosslessJpegIsAKindNotRead",
     file("lossless.jpg",
          [] {
              QByteArray jpeg = jpegFile(blockPicture({64, 64}));
              // The second marker byte names the coding process; turning C0 into C3 leaves the
              // rest of the file as the baseline encoder wrote it.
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
              // The frame header claims 25 million pixels, while the data was made for 8 x 8, a
              // single block of each colour component.
              return withFrameSize(jpegFile(dot, {50}), 5000, 5000);
          }),
     "it is a damaged picture.", PictureSize{5000, 5000}},
    {"AJpegCutAfterItsScanHeaderWithAnEndMarkerIsDamaged",
     file("cut.jpg",
          [] {
              // Here the scan has a header and an end marker but no data between them, so the file
              // looks finished although nothing can be decoded.
              return cutAfterScanHeader(withFrameSize(jpegFile(blockPicture({8, 8})), 5000, 5000));
          }),
     "it is a damaged picture.", PictureSize{5000, 5000}},
    {"AProgressiveJpegOf8000SquareNeedsMoreThanTheBound",
     file("vast.jpg",
          [] {
              // A progressive JPEG refines its coefficients over several scans, so libjpeg keeps
              // those of the whole picture however little of it is shown. At 8000 x 8000 the
              // brightness alone has 64 million of them at two bytes each, 128 MB. The baseline
              // form needs no such store, hence the advice in the message.
              return withFrameSize(jpegFile(blockPicture({64, 64}), {75, true}), 8000, 8000);
          }),
     "at 8000 × 8000 pixels this progressive JPEG is too large to load safely; saved as a "
     "standard (baseline) JPEG it would load.",
     PictureSize{8000, 8000}},
    {"APngCutInHalfIsCutShort",
     file("half.png",
          [] {
              const QByteArray png = pngFile(blockPicture({300, 300}));
              return png.left(png.size() / 2);
          }),
     "it is cut short.", PictureSize{300, 300}},
    {"APngWhoseHeaderChecksumIsWrongIsDamaged",
     file("crc.png",
          [] {
              QByteArray png = pngFile(blockPicture({300, 300}));
              // A chunk is four bytes of length, four of type, its data and a checksum. The
              // header's data is 13 bytes, so 4 + 4 + 13 = 21 is the checksum's first byte, and an
              // XOR with a value that is not zero is bound to change it.
              png[pngChunk(png, "IHDR") + 21] ^= 0x55;
              return png;
          }),
     "it is a damaged picture.", PictureSize{300, 300}},
    // Small enough for the top-left square to read all of its data.
    {"APngWhoseImageDataChecksumIsWrongIsDamaged",
     file("crc.png",
          [] {
              QByteArray png = pngFile(blockPicture({200, 200}));
              const qsizetype data = pngChunk(png, "IDAT");
              // The chunk's first four bytes give the data's length, big-endian. Skipping the 8
              // bytes of length and type and then the data lands on the first byte of the
              // checksum.
              png[data + 8 + qFromBigEndian<quint32>(png.constData() + data)] ^= 0x55;
              return png;
          }),
     "it is a damaged picture.", PictureSize{200, 200}},
    {"APngWithAChunkOfNoTypeIsDamaged",
     file("chunk.png",
          [] {
              QByteArray png = pngFile(blockPicture({300, 300}));
              // Chunk types are made of ASCII letters, so digits cannot be one. The chunk goes
              // before the image data, where it is met before any row.
              return png.insert(pngChunk(png, "IDAT"), pngChunkBytes("1234", "odd"));
          }),
     "it is a damaged picture.", PictureSize{300, 300}},
    {"APngWithAnUnknownCriticalChunkIsDamaged",
     file("chunk.png",
          [] {
              QByteArray png = pngFile(blockPicture({300, 300}));
              // A capital first letter marks a chunk as critical: a reader that does not know it
              // must not go on. In lower case the same chunk could be skipped and the picture
              // read.
              return png.insert(pngChunk(png, "IDAT"), pngChunkBytes("XXXX", "odd"));
          }),
     "it is a damaged picture.", PictureSize{300, 300}},
    {"APngWhoseCompressedDataIsGarbledIsDamaged",
     file("garbled.png",
          [] {
              QByteArray png = pngFile(blockPicture({300, 300}));
              const qsizetype data = pngChunk(png, "IDAT");
              const quint32 length = qFromBigEndian<quint32>(png.constData() + data);
              QByteArray garbled = png.mid(data + 8, length);
              garbled[0] = '\x00'; // no zlib stream starts so
              // The 12 bytes beyond the data are its length, type and checksum, so the whole chunk
              // is replaced. Built anew, it has a checksum that fits the garbled data, and the
              // fault is left for the decompression to find.
              return png.replace(data, qsizetype(length) + 12, pngChunkBytes("IDAT", garbled));
          }),
     "it is a damaged picture.", PictureSize{300, 300}},
    {"APngDeclaringTheLargestSidesIsTooLarge",
     file("vast.png",
          [] {
              // The largest side PNG allows, 2^31 - 1. The pixel count is just under 2^62, and at
              // three bytes a pixel the size no longer fits a signed 64-bit integer, so the bound
              // has to be checked without overflowing.
              return withPngSize(pngFile(blockPicture({300, 300})), 0x7FFFFFFF, 0x7FFFFFFF, false);
          }),
     "at 2147483647 × 2147483647 pixels it is too large to load safely.",
     PictureSize{0x7FFFFFFF, 0x7FFFFFFF}},
    {"AnInterlacedPngDeclaring5000SquareIsTooLargeToDecodeWhole",
     file("vast.png",
          [] {
              // The last argument marks the header as interlaced. Half the rows are then filled in
              // by the last pass, so the picture cannot be read row by row and the whole of it
              // would have to be held.
              return withPngSize(pngFile(blockPicture({300, 300})), 5000, 5000, true);
          }),
     "at 5000 × 5000 pixels it is too large to load safely.", PictureSize{5000, 5000}},
    {"APngDeclaring3000SquareOverASmallPicturesDataIsDamaged",
     file("vast.png",
          [] {
              // The same small data without interlacing: row by row this size is within the bound,
              // so the read begins and fails when the rows run out.
              return withPngSize(pngFile(blockPicture({300, 300})), 3000, 3000, false);
          }),
     "it is a damaged picture.", PictureSize{3000, 3000}},
    {"AWebpCutInHalfIsCutShort",
     file("half.webp",
          [] {
              const QByteArray webp = webpFile(blockPicture({300, 300}));
              return webp.left(webp.size() / 2);
          }),
     "it is cut short."},
    {"AWebpWhoseFrameStartIsWrongIsDamaged",
     file("frame.webp",
          [] {
              QByteArray webp = webpFile(blockPicture({300, 300}));
              // The chunk's data starts at 20, after the 12-byte RIFF header and 8 bytes of chunk
              // header; the frame tag takes the next three bytes.
              webp[20 + 3] = '\x9E'; // the start code's first byte, in the VP8 chunk
              return webp;
          }),
     "it is a damaged picture."},
    {"AWebpWhosePartitionsAreGarbledIsDamaged",
     file("garbled.webp",
          [] {
              QByteArray webp = webpFile(blockPicture({300, 300}));
              // The first partition's size, in the frame tag, past the chunk's end.
              webp[20] = char(webp[20] | 0xE0);
              // With the three high bits set above, these two bytes fill all 19 bits of the size,
              // claiming 524287 bytes. The frame's width and height come after the tag and stay
              // readable, so the size is reported.
              webp[21] = '\xFF';
              webp[22] = '\xFF';
              return webp;
          }),
     "it is a damaged picture.", PictureSize{300, 300}},
    {"AWebpWhoseChunkRunsPastItsContainerIsDamaged",
     file("chunk.webp",
          [] {
              QByteArray webp = webpFile(blockPicture({300, 300}));
              // Offset 16 is the length of the first chunk. Given the length of the whole file,
              // the chunk, whose data begins at 20, claims to end 20 bytes past it.
              qToLittleEndian(quint32(webp.size()), webp.data() + 16);
              return webp;
          }),
     "it is a damaged picture."},
    {"AnAnimatedWebpIsAKindNotRead",
     file("moving.webp",
          [] {
              QByteArray header(10, '\0');
              // The animation flag in the first byte of the VP8X header. No frame follows, so the
              // refusal has to come from the header and not from trying to decode one.
              header[0] = 0x02;
              return riffWebp(riffChunk("VP8X", header) + riffChunk("ANIM", QByteArray(6, '\0')));
          }),
     "it is a kind of WebP picture this game cannot read."},
    {"AWebpOf16383SquareWithRawAlphaIsTooLarge",
     file("vast.webp",
          [] {
              QByteArray webp =
                  withVp8Size(extendedWebp(blockPicture({64, 64}), false, 255), 16383, 16383);
              // The extended header stores each side less one in three little-endian bytes: 16383
              // becomes 16382, which is 0x3FFE, so FE 3F 00.
              const QByteArray side("\xFE\x3F\x00", 3);
              // The canvas width follows the RIFF header, the chunk header and four bytes of flags
              // and padding, at 24, and the height is at 27. Both must agree with the size put
              // into the VP8 frame above.
              webp.replace(12 + 8 + 4, 3, side).replace(12 + 8 + 7, 3, side);
              return webp;
          }),
     "at 16383 × 16383 pixels it is too large to load safely.", PictureSize{16383, 16383}},
    {"ARunLengthBmpWhoseRunOverrunsItsRowIsDamaged",
     file("run.bmp",
          [] { return runLengthCodes(8, 2, 8, QByteArray("\x0A\x01\0\0\x08\x01\0\x01", 8)); }),
     "it is a damaged picture.", PictureSize{8, 2}},
    {"ARunLengthBmpWhosePixelsAsTheyAreOverrunTheirRowIsDamaged",
     file("run.bmp",
          [] {
              // A zero followed by a count of three or more gives that many pixels as they are.
              // Ten of them do not fit a row of 8.
              return runLengthCodes(
                  8, 2, 8, QByteArray("\0\x0A", 2) + QByteArray(10, '\x01') + "\0\0\0\x01");
          }),
     "it is a damaged picture.", PictureSize{8, 2}},
    {"ARunLengthBmpJumpingPastItsRightEdgeIsDamaged",
     file("jump.bmp",
          [] { return runLengthCodes(8, 2, 8, QByteArray("\0\x02\x09\0\0\0\0\x01", 8)); }),
     "it is a damaged picture.", PictureSize{8, 2}},
    {"ARunLengthBmpJumpingBelowItsLastRowIsDamaged",
     file("jump.bmp",
          [] { return runLengthCodes(8, 2, 8, QByteArray("\0\x02\x01\x02\x02\x01\0\x01", 8)); }),
     "it is a damaged picture.", PictureSize{8, 2}},
    {"AFourBitRunLengthBmpWhoseRunOverrunsItsRowIsDamaged",
     file("run.bmp",
          [] { return runLengthCodes(8, 2, 4, QByteArray("\x09\x12\0\0\x08\x12\0\x01", 8)); }),
     "it is a damaged picture.", PictureSize{8, 2}},
    {"AFourBitRunLengthBmpWhosePixelsAsTheyAreOverrunTheirRowIsDamaged",
     file("run.bmp",
          [] {
              // Ten pixels as they are take five bytes at two to a byte, and a sixth pads them to
              // an even count. The codes after that end the row and the picture, so the overrun of
              // the 8-pixel row is the one fault.
              return runLengthCodes(8, 2, 4,
                                    QByteArray("\0\x0A\x12\x34\x56\x78\x9A\0\0\0\0\x01", 12));
          }),
     "it is a damaged picture.", PictureSize{8, 2}},
    {"AFourBitRunLengthBmpJumpingPastItsRightEdgeIsDamaged",
     file("jump.bmp",
          [] { return runLengthCodes(8, 2, 4, QByteArray("\x04\x11\0\x02\x05\0\0\0\0\x01", 10)); }),
     "it is a damaged picture.", PictureSize{8, 2}},
    {"AFourBitRunLengthBmpJumpingBelowItsLastRowIsDamaged",
     file("jump.bmp", [] { return runLengthCodes(8, 2, 4, QByteArray("\0\x02\0\x02\0\x01", 6)); }),
     "it is a damaged picture.", PictureSize{8, 2}},
    {"ABmpWhosePixelsStartPastItsEndIsDamaged",
     file("offset.bmp",
          [] {
              const QByteArray bmp = bitmapFile(blockPicture({100, 100}), 24);
              // Offset 10 says where the pixels begin. The headers are sound, so the natural size
              // is known before the fault is met.
              return patched(bmp, 10, quint32(bmp.size() + 1000), 4);
          }),
     "it is a damaged picture.", PictureSize{100, 100}},
    {"AGifWhoseOnlyImageIsOfNoPixelsIsDamaged",
     file("blank.gif",
          [] {
              QImage dot(1, 1, QImage::Format_Indexed8);
              dot.setColorTable({qRgb(10, 20, 30)});
              dot.setPixel(0, 0, 0);
              // Only the image descriptor is emptied; the screen stays 1 x 1, which is why that is
              // the natural size expected.
              return patched(patched(gifFile(dot), kGifImage + 5, 0, 2), kGifImage + 7, 0, 2);
          }),
     "it is a damaged picture.", PictureSize{1, 1}},
    {"APipeIsNotAPictureFileAndIsNotWaitedOn",
     [](const QDir& folder) {
         const QString path = folder.filePath("pipe.jpg");
         // Nothing ever writes to this pipe, so opening it for reading in the ordinary way would
         // wait for ever. The kind of file has to be found out without such a wait, or the test
         // hangs.
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
     },
     "it is not a picture file."},
    {"TheNullDeviceIsNotAPictureFile", [](const QDir&) { return QStringLiteral("/dev/null"); },
     "it is not a picture file."},
    {"TheZeroDeviceIsNotAPictureFile", [](const QDir&) { return QStringLiteral("/dev/zero"); },
     "it is not a picture file."},
    {"ALoopOfSymbolicLinksCannotBeRead",
     [](const QDir& folder) {
         const QByteArray a = QFile::encodeName(folder.filePath("a.jpg"));
         const QByteArray b = QFile::encodeName(folder.filePath("b.jpg"));
         // Each link points to the other, so following either never ends. The system gives up with
         // ELOOP, whose own wording is the text in brackets.
         EXPECT_EQ(::symlink(b.constData(), a.constData()), 0);
         EXPECT_EQ(::symlink(a.constData(), b.constData()), 0);
         return folder.filePath("a.jpg");
     },
     "it cannot be read (Too many levels of symbolic links)."},
    {"AProgressiveJpegOf5000SquareInThousandsOfEmptyScansIsRefusedAtOnce",
     file("scans.jpg", [] { return emptyScansJpeg(5000, 5000, 3000); }),
     "it is a progressive JPEG in too many passes to load quickly; saved as a standard "
     "(baseline) JPEG it would load.",
     PictureSize{5000, 5000}},
};

// Each instance gets a temporary folder of its own, which its row fills, and which is deleted with
// its contents when the fixture goes.
class RefusedFile : public ::testing::TestWithParam<std::tuple<Refusal, Framed>> {
protected:
    // A failed assertion here keeps the test body from running, so no file is made through an
    // invalid folder.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QTemporaryDir folder_;
};

// Reads by path, the way in that looks at the file itself, as rows such as the folder, the pipe
// and the missing file need.
TEST_P(RefusedFile, IsRefusedWithWhatThePlayerIsToldAndNoPixels)
{
    const auto& [refusal, framed] = GetParam();
    const QString path = refusal.make(QDir(folder_.path()));

    const Picture picture = readPicture(path, framed.request());

    EXPECT_FALSE(picture.ok());
    // Checked apart from ok(), so that a read that fails part way does not hand out the rows it
    // already had.
    EXPECT_TRUE(picture.image.isNull());
    // The message quotes the name alone, without the temporary folder's path.
    const QString name = QFileInfo(path).fileName();
    // Both strings go into one arg call, which replaces the two places in a single pass, so a
    // percent sign in a name could not be taken for a place to fill.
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

// At 25 million rows of one pixel the file is small for its height, so it is the number of rows
// that matters. The size must be reported exactly even though no widget or image shown could be
// that tall.
TEST_F(LargePicture, ABmpOneByTwentyFiveMillionIsReportedAtItsExactSize)
{
    constexpr int kHeight = 25'000'000;
    const QString tall =
        writeTallBitmap(QDir(folder_.path()), "tall.bmp", kHeight, qRgb(12, 34, 56));

    for (const Framed& framed : kFramings) {
        SCOPED_TRACE(framed.name);
        const Picture picture = readPicture(tall, framed.request());
        EXPECT_EQ(picture.naturalSize, (PictureSize{1, kHeight}));
        // Only this framing needs all the rows. The others get by with a part of them and go on to
        // the checks below.
        if (framed.framing == Framing::Whole) {
            // Twenty-five million rows, each a read of its own.
            EXPECT_EQ(picture.problem, "The file \"tall.bmp\" cannot be loaded:\r\n"
                                       "at 1 × 25000000 pixels it is too large to load quickly.");
            continue;
        }
        ASSERT_TRUE(picture.ok()) << picture.problem.toStdString();
        // The size comes from the same expectedFrame that the other tests use, so this extreme
        // shape follows the ordinary framing rules.
        EXPECT_EQ(picture.image.size(), expectedFrame({1, kHeight}, framed.request()).shown);
        EXPECT_EQ(picture.image.pixel(0, 0), qRgb(12, 34, 56));
    }
}

// The least data a 65500-pixel-square JPEG can hold, 16 MiB of it: its top
// left is a few rows to decode, but all of it is too much to shrink quickly.
TEST_F(LargePicture, AJpegOf65500SquareShowsItsTopLeftButIsTooSlowToShrink)
{
    // 65500 is the longest side that libjpeg accepts, so this is as large as a JPEG can be without
    // being refused for its sides alone.
    const QString path =
        writeFile(QDir(folder_.path()), "flat.jpg", flatBaselineJpeg(65500, 65500));

    const Picture topLeft = readPicture(path, {Framing::TopLeft, 267});
    ASSERT_TRUE(topLeft.ok()) << topLeft.problem.toStdString();
    EXPECT_EQ(topLeft.naturalSize, (PictureSize{65500, 65500}));
    ASSERT_EQ(topLeft.image.size(), QSize(267, 267));
    // The last pixel of the 267 x 267 square, so the rows down to it must have been decoded. 128
    // is the middle grey that a JPEG block without any coefficients gives.
    EXPECT_EQ(topLeft.image.pixel(266, 266), qRgb(128, 128, 128));

    const Picture square = readPicture(path, {Framing::CentredSquare, 267});
    // The same file again, asked for whole and shrunk, which means decoding 65500 rows instead of
    // the first few.
    EXPECT_EQ(square.problem, "The file \"flat.jpg\" cannot be loaded:\r\n"
                              "at 65500 × 65500 pixels it is too large to load quickly.");
    EXPECT_EQ(square.naturalSize, (PictureSize{65500, 65500}));
}

// A PNG of 20000 × 20000 whose data holds only the rows its top-left square
// needs, then ends: the top left is shown, but inflating every row, as the
// centred square needs, is more work than the bound allows, which is known
// from the header before a row is read.
TEST_F(LargePicture, APngOf20000SquareShowsItsTopLeftButIsTooSlowToShrink)
{
    constexpr int kSide = 20000;
    // The 13 bytes of the header. The last three, compression, filter and interlacing, stay zero,
    // so the rows are stored from top to bottom and can be read one by one.
    QByteArray header(13, '\0');
    qToBigEndian(quint32(kSide), header.data());
    qToBigEndian(quint32(kSide), header.data() + 4);
    header[8] = 8; // bits
    header[9] = 2; // RGB
    QByteArray rows;
    // A row is one filter byte and 20000 x 3 bytes of colour, 60001 in all, so these 267 rows come
    // to about 16 MB. The full picture would inflate to about 1.2 GB.
    for (int y = 0; y < 267; ++y) {
        rows.append('\0'); // no filter
        for (int x = 0; x < kSide; ++x)
            rows.append("\x0C\x22\x38", 3);
    }
    QByteArray data(compressBound(uLong(rows.size())), '\0');
    // Goes in as the room there is and comes out as the length written. compressBound gives room
    // enough for the worst case, so compress cannot run out.
    uLongf size = uLongf(data.size());
    ASSERT_EQ(::compress(reinterpret_cast<Bytef*>(data.data()), &size,
                         reinterpret_cast<const Bytef*>(rows.constData()), uLong(rows.size())),
              Z_OK);
    // The stream is cut before its end, as if more rows followed.
    data.resize(qsizetype(size) - 4);
    // The four bytes dropped above are the checksum that closes a zlib stream, so the data of the
    // 267 rows is still complete.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunkBytes("IHDR", header) +
                           pngChunkBytes("IDAT", data) + pngChunkBytes("IEND", {});
    const QString path = writeFile(QDir(folder_.path()), "wide.png", png);

    const Picture topLeft = readPicture(path, {Framing::TopLeft, 267});
    ASSERT_TRUE(topLeft.ok()) << topLeft.problem.toStdString();
    EXPECT_EQ(topLeft.naturalSize, (PictureSize{kSide, kSide}));
    ASSERT_EQ(topLeft.image.size(), QSize(267, 267));
    // The last pixel of the last row stored: reading one row fewer, or asking for one more, would
    // fail here.
    EXPECT_EQ(topLeft.image.pixel(266, 266), qRgb(12, 34, 56));

    // The data for these rows does not exist, so a reader that began to decode would call the file
    // damaged. The expected answer shows that the work was judged first.
    const Picture square = readPicture(path, {Framing::CentredSquare, 267});
    EXPECT_EQ(square.problem, "The file \"wide.png\" cannot be loaded:\r\n"
                              "at 20000 × 20000 pixels it is too large to load quickly.");
    EXPECT_EQ(square.naturalSize, (PictureSize{kSide, kSide}));
}

// 16383 is the largest side a VP8 frame can state, in 14 bits. The data is that of a 64 x 64
// picture, so being told of slowness and not of damage means that the size was judged before
// decoding.
TEST_F(LargePicture, AWebpOf16383SquareIsTooSlowToShrinkWhole)
{
    const QString path = writeFile(QDir(folder_.path()), "vast.webp",
                                   withVp8Size(webpFile(blockPicture({64, 64})), 16383, 16383));

    const Picture square = readPicture(path, {Framing::CentredSquare, 267});

    EXPECT_EQ(square.problem, "The file \"vast.webp\" cannot be loaded:\r\n"
                              "at 16383 × 16383 pixels it is too large to load quickly.");
    EXPECT_EQ(square.naturalSize, (PictureSize{16383, 16383}));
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
        // The path overload takes the name from the path; below, the same name is given by hand.
        const Picture fromFile = readPicture(path, framed.request());
        // The buffer is not rewound between framings, so the second read depends on readPicture
        // starting from the beginning wherever the first one stopped.
        const Picture fromMemory = readPicture(memory, framed.request(), "blocks.jpg");
        ASSERT_TRUE(fromFile.ok());
        EXPECT_EQ(fromMemory.naturalSize, fromFile.naturalSize);
        // Compares the pixels, not whether the two images share their data.
        EXPECT_TRUE(fromMemory.image == fromFile.image);
    }
}

TEST(ReadingAFile, ThatCannotBeReadSaysWhy)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path =
        writeFile(QDir(folder.path()), "locked.bmp", bitmapFile(blockPicture({300, 300}), 8));
    // Root may read a file whatever its permissions are, so the refusal can be seen from an
    // ordinary account only. The object has to live until the read is over.
    const test::AsOrdinaryUser user(folder.path().toStdString());
    ASSERT_EQ(user.problem(), "");
    // An empty set takes the permission to read away from the owner as well.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions{}));

    const Picture picture = readPicture(path);

    // Only the beginning is compared, as the reason in the brackets comes from the system.
    EXPECT_TRUE(picture.problem.startsWith(
        "The file \"locked.bmp\" cannot be loaded:\r\nit cannot be read ("))
        << picture.problem.toStdString();
}

// ---------------------------------------------------------------------------
// A picture stood upright as its EXIF orientation says, before it is
// measured and framed: JPEG's APP1 block, PNG's eXIf chunk, WebP's EXIF chunk.

QByteArray pngWithExif(const QImage& picture, const QByteArray& tiff)
{
    QByteArray png = pngFile(picture);
    // Placed just before the image data, so the orientation is known before the first row is read.
    // The chunk holds the bare TIFF block, without the name that JPEG puts in front.
    return png.insert(pngChunk(png, "IDAT"), pngChunkBytes("eXIf", tiff));
}

QByteArray webpWithExif(const QImage& picture, const QByteArray& tiff)
{
    // Made with an EXIF chunk of its own, so that its extended header already announces one; that
    // chunk is then exchanged for the block given.
    const QByteArray plain = extendedWebp(picture, true, std::nullopt);
    const qsizetype exif = plain.indexOf("EXIF");
    // Keeps the chunks between the 12-byte container header and the old EXIF chunk. riffWebp
    // writes a new container header, since the total length may change.
    return riffWebp(plain.mid(12, exif - 12) + riffChunk("EXIF", tiff));
}

struct Turned {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    QByteArray (*encode)(const QImage& picture, int orientation);
    int tolerance;
    friend void PrintTo(const Turned& row, std::ostream* os) { *os << row.name; }
};

// Big-endian blocks for the even orientations, little-endian for the odd.
QByteArray tiffTurned(int orientation)
{
    // One entry: tag 0x0112 is the orientation, type 3 a 16-bit number, and there is one of it.
    // The six bytes dropped are the Exif name and its two zeros, which belong to JPEG's block but
    // not to the PNG or WebP chunk.
    return exifBlock({{0x0112, 3, 1, quint16(orientation)}}, orientation % 2 == 0).mid(6);
}

const Turned kTurned[] = {
    {"Jpeg",
     [](const QImage& p, int orientation) {
         // The same split of byte orders by even and odd orientation as in tiffTurned, so the
         // three formats are tested alike.
         return withExifOrientation(jpegFile(p), orientation, orientation % 2 == 0);
     },
     12},
    {"Png", [](const QImage& p, int orientation) { return pngWithExif(p, tiffTurned(orientation)); },
     0},
    {"Webp",
     [](const QImage& p, int orientation) { return webpWithExif(p, tiffTurned(orientation)); },
     12},
};

// The three parameters are the format, the orientation from 1 to 8 and the framing.
class UprightPicture : public ::testing::TestWithParam<std::tuple<Turned, int, Framed>> {};

TEST_P(UprightPicture, IsMeasuredAndFramedUpright)
{
    const auto& [turned, orientation, framed] = GetParam();
    const Quadrants quadrants{{420, 300}, {150, 200}};
    // Orientations 5 to 8 include a quarter turn, which swaps the sides: 420 x 300 is then
    // measured as 300 x 420. Those from 1 to 4 mirror or turn by half and keep them.
    const QSize upright = orientation >= 5 ? quadrants.size.transposed() : quadrants.size;
    QBuffer device;
    device.setData(turned.encode(quadrants.picture(), orientation));
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));

    const Picture picture = readPicture(device, framed.request(), "turned");

    ASSERT_TRUE(picture.ok()) << picture.problem.toStdString();
    EXPECT_EQ(picture.naturalSize, (PictureSize{upright.width(), upright.height()}));
    // The quadrants are passed as they were stored, with the orientation beside them, so that
    // expectQuadrants works out where each colour belongs once upright.
    expectQuadrants(picture.image, quadrants, framed.request(),
                    {turned.tolerance, false, 6, orientation});
}

// The end of Range is not included, so 1 to 9 gives the eight orientations there are.
INSTANTIATE_TEST_SUITE_P(EveryOrientation, UprightPicture,
                         ::testing::Combine(::testing::ValuesIn(kTurned), ::testing::Range(1, 9),
                                            ::testing::ValuesIn(kFramings)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "Orientation" +
                                    std::to_string(std::get<1>(info.param)) + "_" +
                                    std::get<2>(info.param).name;
                         });

// A whole APP1 payload, its Exif name included, with something wrong in it.
struct BadExif {
    const char* name;
    QByteArray payload;
    friend void PrintTo(const BadExif& row, std::ostream* os) { *os << row.name; }
};

// A block with a single orientation entry whose type, count and value can be chosen. With 3, 1 and
// a value from 1 to 8 it would be a valid one.
QByteArray turnedBlock(quint16 type, quint32 count, quint16 value)
{
    return exifBlock({{0x0112, type, count, value}});
}

// Where the orientation given is 6, obeying it would turn the picture and swap its sides, so a
// fault that is overlooked shows in the size. Cut to 20 bytes, a block keeps the name (6), the
// TIFF header (8), the entry count (2) and only 4 of the entry's 12 bytes. These payloads are
// built before main runs.
const BadExif kBadExif[] = {
    {"OrientationNine", turnedBlock(3, 1, 9)},
    {"OrientationZero", turnedBlock(3, 1, 0)},
    {"OrientationAsALong", turnedBlock(4, 1, 6)},
    {"OrientationOfTwoValues", turnedBlock(3, 2, 6)},
    {"CutInItsDirectory", turnedBlock(3, 1, 6).left(20)},
    {"ADirectoryPastItsEnd",
     [] {
         QByteArray block = turnedBlock(3, 1, 6);
         // After the six bytes of the name come the byte order and a fixed number, two bytes each,
         // and then the directory's offset. A value this near 2^32 wraps round if 16 or more is
         // added in 32 bits, so a careless bounds check would let it pass.
         qToBigEndian(quint32(0xFFFFFFF0), block.data() + 6 + 4);
         return block;
     }()},
    {"ADirectoryClaimingMoreEntriesThanItHolds",
     [] {
         QByteArray block = turnedBlock(4, 1, 6); // not the orientation's type, so read on
         // The directory begins right after the eight-byte TIFF header, with its number of
         // entries. 65535 entries of 12 bytes reach far beyond the block.
         qToBigEndian(quint16(65535), block.data() + 6 + 8);
         return block;
     }()},
    {"NoByteOrder", QByteArray("Exif\0\0XX\0\x2A\0\0\0\x08", 14)},
    {"NothingButItsName", QByteArray("Exif\0\0", 6)},
    {"NotEvenItsName", QByteArray("Exif")},
};

class DamagedExif : public ::testing::TestWithParam<BadExif> {};

// Damage in the EXIF block must not cost the player the picture: it has to load, with the size and
// corner colour it was stored with.
TEST_P(DamagedExif, IsIgnoredAndThePictureReadAsStored)
{
    const Quadrants quadrants{{420, 300}, {150, 200}};
    QBuffer device;
    device.setData(withApp1(jpegFile(quadrants.picture()), GetParam().payload));
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));

    const Picture picture = readPicture(device, {Framing::TopLeft, 267}, "exif.jpg");

    ASSERT_TRUE(picture.ok()) << picture.problem.toStdString();
    EXPECT_EQ(picture.naturalSize, (PictureSize{420, 300}));
    // Near the corner but off the edge. If the picture had been turned, another quadrant could lie
    // here.
    const QRgb topLeft = picture.image.pixel(5, 5);
    EXPECT_LE(std::abs(qRed(topLeft) - qRed(kQuadrants[0])), 12) << std::hex << topLeft;
    EXPECT_LE(std::abs(qBlue(topLeft) - qBlue(kQuadrants[0])), 12) << std::hex << topLeft;
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedExif, ::testing::ValuesIn(kBadExif),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Reading on several threads at once, and Qt's warnings caught by the thread
// whose decoder gave them.

using pictures::QtWarningCatcher;

// What reaches the handler the test installs; only the test's thread logs
// to it while it is checked.
std::atomic<int> gPassedOn{0};

// Counts and drops the message, so that a warning given on purpose does not show up in the test's
// output.
void countPassedOn(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++gPassedOn;
}

// Puts the counting handler beneath the catchers for one test. Message handlers belong to the
// whole process, so the one found must be put back afterwards.
class WarningHandler : public ::testing::Test {
protected:
    void SetUp() override
    {
        gPassedOn = 0;
        // qInstallMessageHandler returns the handler it replaces, which is how it is remembered
        // for TearDown.
        before_ = qInstallMessageHandler(countPassedOn);
    }
    void TearDown() override { qInstallMessageHandler(before_); }
    QtMessageHandler before_ = nullptr;
};

// The inner catcher is the first to see a warning while it lives; when it goes, the outer one
// takes over, and when that goes, the handler from SetUp does.
TEST_F(WarningHandler, NestedCatchesEachCatchTheirOwnAndPutThePreviousHandlerBack)
{
    {
        QtWarningCatcher outer;
        {
            QtWarningCatcher inner;
            qWarning("caught by the inner catcher");
            EXPECT_TRUE(inner.caught());
            // A warning goes to the innermost catcher alone, so a nested read does not make the
            // outer one look faulty.
            EXPECT_FALSE(outer.caught());
        }
        qWarning("caught by the outer catcher");
        EXPECT_TRUE(outer.caught());
        EXPECT_EQ(gPassedOn, 0);
    }
    // Installing a handler returns the one in place, so installing the same one again tells what
    // was there without changing anything.
    EXPECT_EQ(qInstallMessageHandler(countPassedOn), &countPassedOn)
        << "the handler before the catches is back";
    qWarning("passed on");
    EXPECT_EQ(gPassedOn, 1);
}

// Handlers serve the whole process but a catcher speaks for one thread. Three threads run
// together: one with a catcher that warns, one with a catcher that does not, and this one, which
// warns without a catcher.
TEST_F(WarningHandler, EachThreadCatchesOnlyItsOwnAndOneWithoutACatcherPassesOn)
{
    // Three parties: the two threads and this one. Nobody warns before both catchers are in place,
    // or a warning could be judged by a handler not yet installed.
    std::barrier bothCatching(3);
    // Holds both catchers alive until the warnings have been given, so that neither goes away
    // early and changes the handler meanwhile.
    std::barrier bothWarned(3);
    // Both flags start out opposite to what is expected, so a thread that never set its flag would
    // fail the test. Each is written by one thread and read after the joins, so neither needs to
    // be atomic.
    bool firstCaught = false;
    bool secondCaught = true;
    std::thread first([&] {
        QtWarningCatcher catcher;
        bothCatching.arrive_and_wait();
        qWarning("the first thread's warning");
        bothWarned.arrive_and_wait();
        firstCaught = catcher.caught();
    });
    std::thread second([&] {
        QtWarningCatcher catcher;
        bothCatching.arrive_and_wait();
        bothWarned.arrive_and_wait();
        secondCaught = catcher.caught();
    });
    bothCatching.arrive_and_wait();
    // Given while both catchers are active on other threads: it must be claimed by neither and
    // reach the counting handler.
    qWarning("a warning of a thread without a catcher");
    bothWarned.arrive_and_wait();
    first.join();
    second.join();

    EXPECT_TRUE(firstCaught);
    EXPECT_FALSE(secondCaught);
    // Exactly this thread's warning; that of the first thread was caught and is not passed on.
    EXPECT_EQ(gPassedOn, 1);
    // The two catchers may have gone in either order, and the handler must be back in both cases.
    EXPECT_EQ(qInstallMessageHandler(countPassedOn), &countPassedOn);
}

// Pictures of every format, each read on its own thread many times while
// the others read theirs, give what one read alone gives.
TEST(ReadingOnSeveralThreads, GivesWhatReadingAloneGives)
{
    const QImage picture = Quadrants{{300, 280}, {120, 100}}.picture();
    // The refused file has to stay last, as the final check takes the last file, and no other, for
    // one that fails.
    const std::vector<QByteArray> files = {
        bitmapFile(picture, 8),  handWrittenBmp(picture, false),
        gifFile(picture),        jpegFile(picture),
        pngFile(picture),        webpFile(picture),
        gifOnScreen(6000, 6000), // refused
    };
    // Two requests a file. The inner loops below and the index into the results rely on that
    // number.
    const PictureRequest requests[] = {{Framing::TopLeft, 267}, {Framing::CentredSquare, 100}};
    // Filled on this thread before the others start and only read afterwards, so the threads can
    // share it without a lock. Results are in file order, two to a file.
    std::vector<Picture> alone;
    for (const QByteArray& bytes : files) {
        for (const PictureRequest& request : requests) {
            QBuffer device;
            device.setData(bytes);
            device.open(QIODevice::ReadOnly);
            alone.push_back(readPicture(device, request, "alone"));
        }
    }

    std::vector<std::thread> threads;
    // One counter a file, and so one a thread. Each thread writes to its own element, which needs
    // no lock.
    std::vector<int> differences(files.size(), 0);
    for (std::size_t f = 0; f < files.size(); ++f) {
        // The index is captured by value because the loop goes on changing it. The rest is
        // captured by reference and outlives the threads, which are joined before the end.
        threads.emplace_back([&, f] {
            for (int round = 0; round < 10; ++round) {
                for (std::size_t r = 0; r < 2; ++r) {
                    QBuffer device;
                    device.setData(files[f]);
                    device.open(QIODevice::ReadOnly);
                    // The name is the same as in the first reading, since it appears in the
                    // problem text that is compared.
                    const Picture picture = readPicture(device, requests[r], "alone");
                    // File 3 with request 1 is at 3 * 2 + 1 = 7.
                    const Picture& expected = alone[f * 2 + r];
                    // Problems are compared too, so the refused file must be refused with the same
                    // words each time.
                    if (picture.problem != expected.problem || picture.image != expected.image)
                        ++differences[f];
                }
            }
        });
    }
    // The counters may be read only after the joins. GoogleTest's checks are left to this thread
    // as well.
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t f = 0; f < files.size(); ++f) {
        EXPECT_EQ(differences[f], 0) << "file " << f;
        // Makes sure that the comparison meant something: the first six files must really have
        // been read, and the seventh refused.
        EXPECT_EQ(alone[f * 2].ok(), f + 1 < files.size()) << "file " << f;
    }
}

// ---------------------------------------------------------------------------
// A read abandoned: at once when its stop was asked for before, or at its
// next row or pass when asked for as it reads.

// Asks for the stop once the reading has gone past a given byte.
class StoppingBuffer : public QBuffer {
public:
    // The stop source is held by reference and has to outlive the buffer. The data is set here
    // because it must be there before the buffer is opened.
    StoppingBuffer(const QByteArray& bytes, qint64 stopAfter, std::stop_source& stop)
        : stopAfter_(stopAfter), stop_(stop)
    {
        setData(bytes);
    }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        const qint64 read = QBuffer::readData(data, size);
        // The position is still that of the start of this read, since QIODevice moves it on after
        // readData returns; adding what was read gives the place reached.
        if (pos() + read > stopAfter_)
            stop_.request_stop();
        // The read that crosses the mark still delivers its bytes. Only the request is raised, and
        // it is for the reader to notice it and give up.
        return read;
    }

private:
    qint64 stopAfter_;
    std::stop_source& stop_;
};

// A format to abandon. The encoder is a plain function pointer, so gifFile fits as it is, and so
// do lambdas without captures.
struct Abandoned {
    const char* name;
    QByteArray (*encode)(const QImage&);
    friend void PrintTo(const Abandoned& row, std::ostream* os) { *os << row.name; }
};

const Abandoned kAbandoned[] = {
    {"Bmp", [](const QImage& p) { return bitmapFile(p, 24); }},
    {"Gif", gifFile},
    {"Jpeg", [](const QImage& p) { return jpegFile(p); }},
    {"Png", [](const QImage& p) { return pngFile(p); }},
    {"Webp", [](const QImage& p) { return webpFile(p); }},
};

class AbandonedRead : public ::testing::TestWithParam<Abandoned> {};

// The files are good ones, so the stop request is the one reason for which they can be refused.
TEST_P(AbandonedRead, StopsAtOnceWhenAskedBefore)
{
    const QByteArray bytes = GetParam().encode(blockPicture({300, 300}));
    std::stop_source stop;
    stop.request_stop();
    for (const Framed& framed : kFramings) {
        QBuffer device;
        device.setData(bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        PictureRequest request = framed.request();
        // The framing's request comes without this stop, so the token is added before the read.
        request.stop = stop.get_token();
        const Picture picture = readPicture(device, request, "late");
        EXPECT_EQ(picture.problem, "The file \"late\" cannot be loaded:\r\n"
                                   "its reading was abandoned.");
        EXPECT_TRUE(picture.image.isNull());
    }
}

// The stop is asked for once half the file is read, of a picture shrunk
// whole; the read gives up before its end.
TEST_P(AbandonedRead, GivesUpPartWayWhenAskedAsItReads)
{
    // Large enough for the reading to go on after the halfway mark, and shown whole, so that the
    // reader cannot be finished with the top rows.
    const QImage picture = Quadrants{{2000, 2000}, {900, 1100}}.picture();
    const QByteArray bytes = GetParam().encode(picture);
    std::stop_source stop;
    // Declared after the stop source it refers to, so it is destroyed before it.
    StoppingBuffer device(bytes, bytes.size() / 2, stop);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));

    const Picture read =
        readPicture(device, {Framing::CentredSquare, 100, stop.get_token()}, "half");

    // Shows that the reader did pass the halfway mark; without that the stop would never have been
    // asked for.
    EXPECT_TRUE(stop.stop_requested());
    EXPECT_EQ(read.problem, "The file \"half\" cannot be loaded:\r\nits reading was abandoned.");
    EXPECT_LT(device.pos(), bytes.size()) << "the rest of the file was not read";
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, AbandonedRead, ::testing::ValuesIn(kAbandoned),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The kinds read, as the open-file dialog offers them.

TEST(PictureKinds, AreTheFormatsReadInTheirOrder)
{
    const std::vector<PictureKind> kinds = pictureKinds();
    // An assertion, since the lines below index up to 6.
    ASSERT_EQ(kinds.size(), 7u);
    EXPECT_EQ(kinds[0].description, "Bitmap Files (*.bmp)");
    EXPECT_EQ(kinds[0].patterns, QStringList{"*.bmp"});
    EXPECT_EQ(kinds[1].description, "Gif Files (*.gif)");
    EXPECT_EQ(kinds[1].patterns, QStringList{"*.gif"});
    EXPECT_EQ(kinds[2].description, "Jpeg Files (*.jpg)");
    // More patterns than the description shows: files ending in .jpeg and .jpe are offered too.
    EXPECT_EQ(kinds[2].patterns, (QStringList{"*.jpg", "*.jpeg", "*.jpe"}));
    EXPECT_EQ(kinds[3].description, "Png Files (*.png)");
    EXPECT_EQ(kinds[3].patterns, QStringList{"*.png"});
    EXPECT_EQ(kinds[4].description, "WebP Files (*.webp)");
    EXPECT_EQ(kinds[4].patterns, QStringList{"*.webp"});
    EXPECT_EQ(kinds[5].description, "HEIC/HEIF Pictures (*.heic;*.heif)");
    // Here as well the patterns go beyond the text, with .hif.
    EXPECT_EQ(kinds[5].patterns, (QStringList{"*.heic", "*.heif", "*.hif"}));
    EXPECT_EQ(kinds[6].description, "AVIF Pictures (*.avif)");
    EXPECT_EQ(kinds[6].patterns, QStringList{"*.avif"});
}

// Each kind's patterns name files the reader takes: a picture of that kind
// saved under each name is read.
TEST(PictureKinds, NameFilesTheReaderTakes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage picture = blockPicture({300, 300});
    // In the order of pictureKinds, because the two lists are matched by index below. A new kind
    // needs a file in its place here.
    const std::vector<QByteArray> files = {
        bitmapFile(picture, 8),           gifFile(picture),  jpegFile(picture),
        pngFile(picture),                 webpFile(picture), heifFile(picture),
        heifFile(picture, {HeifCodec::Av1})};
    const std::vector<PictureKind> kinds = pictureKinds();
    // Guards the indexing below: a kind without a file would read past the end of the list.
    ASSERT_EQ(kinds.size(), files.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        for (const QString& pattern : kinds[k].patterns) {
            // Works on a copy, as replace changes the string itself: *.jpeg becomes picture.jpeg.
            const QString name = QString(pattern).replace('*', "picture");
            const Picture read = readPicture(writeFile(QDir(folder.path()), name, files[k]));
            EXPECT_TRUE(read.ok()) << name.toStdString() << ": " << read.problem.toStdString();
        }
    }
}

// ---------------------------------------------------------------------------
// A cut can fall anywhere: every cut of a small picture of each format is
// refused, as cut short or damaged; cut before its first bytes say what it
// is, as no picture of these formats.

struct Cut {
    // Unlike the files cut in half above, these are cut at every length, which is why the pictures
    // are kept very small.
    const char* name;
    QByteArray (*encode)(const QImage&);
    // How many leading bytes it takes to tell the format: 2 for BM, 6 for a GIF's version, 8 for
    // the PNG signature, 12 for RIFF, its length and WEBP. A shorter cut may be called no picture;
    // from there on it may not.
    int signatureBytes;
    friend void PrintTo(const Cut& row, std::ostream* os) { *os << row.name; }
};

const Cut kCuts[] = {
    {"Bmp", [](const QImage& p) { return bitmapFile(p, 8); }, 2},
    {"RunLengthBmp", [](const QImage& p) { return handWrittenBmp(p, false); }, 2},
    {"Os2Bmp", [](const QImage& p) { return handWrittenBmp(p, true); }, 2},
    {"Gif", gifFile, 6},
    {"Jpeg", [](const QImage& p) { return jpegFile(p); }, 2},
    {"ProgressiveJpeg",
     [](const QImage& p) {
         return jpegFile(p, {90, true});
     },
     2},
    {"Png", [](const QImage& p) { return pngFile(p); }, 8},
    {"InterlacedPng",
     [](const QImage& p) {
         return pngFile(p, {PngKind::Palette, true});
     },
     8},
    {"Webp", [](const QImage& p) { return webpFile(p); }, 12},
    {"ExtendedWebp", [](const QImage& p) { return extendedWebp(p, true, 200); }, 12},
};

class CutAnywhere : public ::testing::TestWithParam<Cut> {};

// No cut may come through as a picture, not even one that loses only the last byte, which may hold
// no pixel data.
TEST_P(CutAnywhere, IsRefusedAsCutShortOrDamagedNeverTaken)
{
    // A few hundred pixels keep the file short, since it is read once for each of its lengths and
    // again for each framing.
    const QByteArray whole = GetParam().encode(Quadrants{{40, 30}, {15, 20}}.picture());
    ASSERT_GT(whole.size(), GetParam().signatureBytes);
    const QString start = QStringLiteral("The file \"cut\" cannot be loaded:\r\n");
    for (const Framed& framed : kFramings) {
        // Starts at 1, because no bytes at all is the empty file, which has a message of its own.
        // The whole length is left out, as that file is good.
        for (qsizetype cut = 1; cut < whole.size(); ++cut) {
            QBuffer device;
            device.setData(whole.left(cut));
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            const Picture picture = readPicture(device, framed.request(), "cut");
            // Strips the first line, which is the same for each refusal, and leaves the reason.
            const QString why = picture.problem.mid(start.size());
            const bool expected =
                why == "it is cut short." || why == "it is a damaged picture." ||
                (cut < GetParam().signatureBytes && why == QString::fromUtf8(kNoFormat));
            EXPECT_TRUE(expected) << framed.name << ", cut to " << cut << " of " << whole.size()
                                  << ": " << picture.problem.toStdString();
            EXPECT_TRUE(picture.image.isNull());
            // Stops at the first wrong answer, as the cuts after it would probably repeat it many
            // times over.
            if (!expected)
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, CutAnywhere, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The fuzz target's seeds: small good pictures of every kind read, kept in
// tests/fuzz-corpus. With TESSARINE_WRITE_FUZZ_CORPUS naming a folder, this
// writes them there instead (tools/make-fuzz-corpus).

std::vector<std::pair<QString, QByteArray>> fuzzSeeds()
{
    // Small pictures in odd sizes, so that rows do not end on round numbers of bytes. The second
    // has two colours, for the one-bit file.
    const QImage four = Quadrants{{24, 17}, {10, 6}}.picture();
    const QImage two = Quadrants{{21, 13}, {9, 5}, 2}.picture();
    // Each name is the file's name in the corpus folder, and its ending decides how strictly the
    // two are compared. A seed added or renamed here has to be written to that folder too, or the
    // corpus test fails.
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
        {"jpeg-turned.jpg", withExifOrientation(jpegFile(four, {90}), 6)},
        {"png-rgb.png", pngFile(four)},
        {"png-rgba.png", pngFile(four, {PngKind::Rgba, false, 128})},
        {"png-palette-interlaced.png", pngFile(four, {PngKind::Palette, true})},
        {"png-grey16.png", pngFile(four, {PngKind::Grey16})},
        {"webp-lossy.webp", webpFile(four, 90)},
        {"webp-extended-alpha.webp", extendedWebp(four, true, 200)},
    };
}

// The largest difference of a channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    // Goes by the size of the first picture, so the caller must have made sure that the second is
    // just as large. Alpha counts like a colour.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// The kept seeds are compared with the fixtures by what they decode to, not
// byte for byte: libjpeg, libpng and libwebp write the same picture
// differently from one version to the next, and a lossy one may decode a
// few levels apart.
TEST(FuzzCorpus, HoldsTheSeedsTheFixturesMakeEachAGoodPicture)
{
    // Unset or empty, it leaves the test a pure check that writes nothing.
    const QString writeTo = qEnvironmentVariable("TESSARINE_WRITE_FUZZ_CORPUS");
    const QDir kept(writeTo.isEmpty() ? QStringLiteral(TESSARINE_FUZZ_CORPUS_DIR) : writeTo);
    QStringList made;
    for (const auto& [name, bytes] : fuzzSeeds()) {
        SCOPED_TRACE(name.toStdString());
        made << name;
        // Writing comes first and the checks follow on the same folder, so the files just written
        // are read back and compared like the kept ones.
        if (!writeTo.isEmpty())
            writeFile(kept, name, bytes);
        const bool lossy = name.endsWith(".jpg") || name.endsWith(".webp");
        QBuffer fixture;
        fixture.setData(bytes);
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        for (const Framed& framed : kFramings) {
            const Picture seed = readPicture(kept.filePath(name), framed.request());
            ASSERT_TRUE(seed.ok()) << seed.problem.toStdString();
            // The framing before has moved the buffer's position, so it is put back to the start.
            fixture.seek(0);
            const Picture drawn = readPicture(fixture, framed.request(), name);
            ASSERT_TRUE(drawn.ok()) << drawn.problem.toStdString();
            EXPECT_EQ(seed.naturalSize, drawn.naturalSize);
            // Has to hold before the pixels are compared, as largestDifference relies on equal
            // sizes.
            ASSERT_EQ(seed.image.size(), drawn.image.size());
            // Up to 8 levels for JPEG and WebP; BMP, GIF and PNG must decode to the very same
            // pixels.
            EXPECT_LE(largestDifference(seed.image, drawn.image), lossy ? 8 : 0)
                << "the kept seed shows what the fixtures draw";
        }
    }
    // Sorted like the folder's listing, so that the two can be compared as lists. A missing seed
    // and a stray file both fail, which means that a folder written to must hold nothing else.
    made.sort();
    EXPECT_EQ(kept.entryList(QDir::Files, QDir::Name), made) << "no other file is kept";
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to happen before the application object is made, because that is when Qt picks its
    // platform plugin. Offscreen needs no display; a platform already chosen in the environment is
    // left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the tests are over. It takes Qt's own options out of the arguments, and
    // GoogleTest then sees the rest.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Becomes the exit code, which is not zero if a test failed.
    return RUN_ALL_TESTS();
}
