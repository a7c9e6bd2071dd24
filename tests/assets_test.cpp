// The kept pictures, read back as the game and the platform will read them.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

QString assetPath(const char* name)
{
    return QStringLiteral(TESSARINE_ASSETS_DIR "/") + QString::fromLatin1(name);
}

QByteArray readAsset(const char* name)
{
    QFile file(assetPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::uint32_t byteAt(const QByteArray& bytes, qsizetype offset)
{
    return static_cast<std::uint8_t>(bytes.at(offset));
}

std::uint32_t le16(const QByteArray& bytes, qsizetype offset)
{
    return byteAt(bytes, offset) | byteAt(bytes, offset + 1) << 8;
}

std::uint32_t le32(const QByteArray& bytes, qsizetype offset)
{
    return le16(bytes, offset) | le16(bytes, offset + 2) << 16;
}

std::uint32_t be16(const QByteArray& bytes, qsizetype offset)
{
    return byteAt(bytes, offset) << 8 | byteAt(bytes, offset + 1);
}

// ---------------------------------------------------------------------------

struct JpegFrame {
    bool baseline = false;
    bool progressive = false;
    int precision = 0;
    int height = 0;
    int width = 0;
    std::vector<int> sampling; // h << 4 | v per component
};

// Walks the marker segments up to the first scan.
JpegFrame readJpegFrame(const QByteArray& bytes)
{
    JpegFrame frame;
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && byteAt(bytes, at) == 0xff) {
        const std::uint32_t marker = byteAt(bytes, at + 1);
        const qsizetype length = be16(bytes, at + 2);
        if (marker == 0xda || at + 2 + length > bytes.size())
            break;
        if (marker == 0xc0 || marker == 0xc2) {
            frame.baseline = frame.baseline || marker == 0xc0;
            frame.progressive = frame.progressive || marker == 0xc2;
            frame.precision = static_cast<int>(byteAt(bytes, at + 4));
            frame.height = static_cast<int>(be16(bytes, at + 5));
            frame.width = static_cast<int>(be16(bytes, at + 7));
            const int components = static_cast<int>(byteAt(bytes, at + 9));
            for (int i = 0; i < components; ++i)
                frame.sampling.push_back(static_cast<int>(byteAt(bytes, at + 11 + 3 * i)));
        }
        at += 2 + length;
    }
    return frame;
}

TEST(SourcePicture, IsBaselineJpegInFullResolutionColour)
{
    const QByteArray bytes = readAsset("source.jpg");
    ASSERT_GT(bytes.size(), 2);
    ASSERT_EQ(be16(bytes, 0), 0xffd8U);
    const JpegFrame frame = readJpegFrame(bytes);
    EXPECT_TRUE(frame.baseline);
    EXPECT_FALSE(frame.progressive);
    EXPECT_EQ(frame.precision, 8);
    EXPECT_EQ(frame.width, 340);
    EXPECT_EQ(frame.height, 509);
    EXPECT_EQ(frame.sampling, (std::vector<int>{0x11, 0x11, 0x11}));

    EXPECT_EQ(QImage(assetPath("source.jpg")).size(), QSize(340, 509));
}

// The box shows the top-left 267-pixel square; the largest board cuts it 7 × 7.
constexpr int shownSide = 267;

TEST(SourcePicture, ShowsSkyOverAnIslandInTheShownSquare)
{
    const QImage picture = QImage(assetPath("source.jpg")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    const auto share = [&](int top, int bottom, int right, const std::function<bool(QRgb)>& is) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < right; ++x)
                count += is(picture.pixel(x, y)) ? 1 : 0;
        return double(count) / ((bottom - top) * right);
    };
    const auto deepBlue = [](QRgb c) {
        return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 30;
    };
    const auto green = [](QRgb c) { return qGreen(c) > qRed(c) + 25 && qGreen(c) > qBlue(c) + 15; };
    const auto sea = [](QRgb c) { return qGreen(c) > qRed(c) + 40 && qBlue(c) > qRed(c) + 40; };

    EXPECT_GT(share(0, 8, picture.width(), deepBlue), 0.8);
    EXPECT_GT(share(0, shownSide, shownSide, green), 0.03);
    EXPECT_GT(share(shownSide - 40, shownSide, shownSide, sea), 0.9);
    EXPECT_GT(share(shownSide, picture.height(), picture.width(), sea), 0.9);
}

TEST(SourcePicture, EveryTileOfTheLargestBoardLooksDifferent)
{
    const QImage picture = QImage(assetPath("source.jpg")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    constexpr int n = 7;
    constexpr int side = shownSide / n;
    std::vector<QImage> tiles;
    for (int column = 0; column < n; ++column)
        for (int row = 0; row < n; ++row)
            tiles.push_back(picture.copy(column * shownSide / n, row * shownSide / n, side, side));

    // Mean difference per channel, 0 to 255.
    const auto difference = [](const QImage& a, const QImage& b) {
        long sum = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                       std::abs(qBlue(p) - qBlue(q));
            }
        return double(sum) / (3.0 * side * side);
    };
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (std::size_t j = i + 1; j < tiles.size(); ++j)
            EXPECT_GT(difference(tiles[i], tiles[j]), 6.0) << "tiles " << i + 1 << " and " << j + 1;
}

// ---------------------------------------------------------------------------

TEST(FillerPicture, IsUncompressed24BitGreyBmp)
{
    const QByteArray bytes = readAsset("filler.bmp");
    constexpr int width = 87;
    constexpr int height = 90;
    constexpr int rowBytes = 264; // 87 × 3 padded to four bytes
    constexpr int pixelsAt = 54;
    ASSERT_EQ(bytes.size(), pixelsAt + rowBytes * height);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(bytes, 2), static_cast<std::uint32_t>(bytes.size()));
    EXPECT_EQ(le32(bytes, 10), static_cast<std::uint32_t>(pixelsAt));
    EXPECT_EQ(le32(bytes, 14), 40U);
    EXPECT_EQ(le32(bytes, 18), static_cast<std::uint32_t>(width));
    EXPECT_EQ(le32(bytes, 22), static_cast<std::uint32_t>(height));
    EXPECT_EQ(le16(bytes, 28), 24U);
    EXPECT_EQ(le32(bytes, 30), 0U); // BI_RGB

    int grey = 0;
    for (int row = 0; row < height; ++row)
        for (int i = 0; i < 3 * width; ++i)
            grey += byteAt(bytes, pixelsAt + row * rowBytes + i) == 128 ? 1 : 0;
    EXPECT_EQ(grey, 3 * width * height);
    EXPECT_EQ(QImage(assetPath("filler.bmp")).size(), QSize(width, height));
}

// ---------------------------------------------------------------------------

struct IconCase {
    const char* name;
    bool arrow; // arrows are opaque but for their corners; the emblem is a diamond
};

class Icon : public testing::TestWithParam<IconCase> {};

TEST_P(Icon, HoldsA32And16SixteenColourImage)
{
    const QByteArray bytes = readAsset(GetParam().name);
    ASSERT_GE(bytes.size(), 6 + 2 * 16);
    EXPECT_EQ(le16(bytes, 0), 0U);
    EXPECT_EQ(le16(bytes, 2), 1U);
    ASSERT_EQ(le16(bytes, 4), 2U);
    for (const int i : {0, 1}) {
        SCOPED_TRACE(i);
        const qsizetype entry = 6 + 16 * i;
        const int side = i == 0 ? 32 : 16;
        EXPECT_EQ(byteAt(bytes, entry), static_cast<std::uint32_t>(side));
        EXPECT_EQ(byteAt(bytes, entry + 1), static_cast<std::uint32_t>(side));
        EXPECT_EQ(byteAt(bytes, entry + 2), 16U);
        EXPECT_EQ(le16(bytes, entry + 6), 4U);
        const std::uint32_t size = le32(bytes, entry + 8);
        const std::uint32_t offset = le32(bytes, entry + 12);
        ASSERT_LE(offset + size, static_cast<std::uint32_t>(bytes.size()));
        EXPECT_EQ(le32(bytes, offset), 40U);
        EXPECT_EQ(le32(bytes, offset + 4), static_cast<std::uint32_t>(side));
        EXPECT_EQ(le32(bytes, offset + 8), static_cast<std::uint32_t>(2 * side));
        EXPECT_EQ(le16(bytes, offset + 14), 4U);
        // Header, 16-colour palette, 4-bit image and 1-bit mask, rows padded to four bytes.
        EXPECT_EQ(size, static_cast<std::uint32_t>(40 + 64 + side * side / 2 + 4 * side));
    }
}

TEST_P(Icon, IsTransparentOnlyOutsideItsShape)
{
    QImageReader reader(assetPath(GetParam().name));
    for (const int side : {32, 16}) {
        SCOPED_TRACE(side);
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(side, side)) << qPrintable(reader.errorString());
        reader.jumpToNextImage();
        const int last = side - 1;
        const auto clear = [&](int x, int y) { return qAlpha(image.pixel(x, y)) == 0; };
        int transparent = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                transparent += clear(x, y) ? 1 : 0;
                if (!GetParam().arrow) {
                    EXPECT_EQ(clear(x, y), clear(last - x, y)) << x << "," << y;
                    EXPECT_EQ(clear(x, y), clear(x, last - y)) << x << "," << y;
                }
            }
        EXPECT_TRUE(clear(0, 0) && clear(last, 0) && clear(0, last) && clear(last, last));
        EXPECT_FALSE(clear(side / 2, side / 2));
        if (GetParam().arrow)
            EXPECT_EQ(transparent, 4);
        else
            EXPECT_GT(transparent, side * side / 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Assets, Icon,
    testing::Values(IconCase{"up.ico", true}, IconCase{"down.ico", true},
                    IconCase{"left.ico", true}, IconCase{"right.ico", true},
                    IconCase{"tessarine.ico", false}),
    [](const testing::TestParamInfo<IconCase>& info) {
        return QString::fromLatin1(info.param.name).section('.', 0, 0).toStdString();
    });

// The dark groove of an arrow's triangle, inside the raised frame.
std::vector<bool> groove(const QImage& image)
{
    const int side = image.width();
    std::vector<bool> dark(static_cast<std::size_t>(side * side), false);
    for (int y = 3; y < side - 3; ++y)
        for (int x = 3; x < side - 3; ++x)
            dark[static_cast<std::size_t>(y * side + x)] = qGray(image.pixel(x, y)) < 64;
    return dark;
}

TEST(ArrowIcons, EachPointsItsOwnWay)
{
    using Mapping = std::function<std::pair<int, int>(int x, int y, int last)>;
    const std::vector<std::pair<const char*, Mapping>> turnsOfUp{
        {"down.ico",
         [](int x, int y, int last) {
             return std::pair{x, last - y};
         }},
        {"left.ico",
         [](int x, int y, int) {
             return std::pair{y, x};
         }},
        {"right.ico",
         [](int x, int y, int last) {
             return std::pair{y, last - x};
         }},
    };
    for (const int index : {0, 1}) {
        QImageReader upReader(assetPath("up.ico"));
        upReader.jumpToImage(index);
        const QImage up = upReader.read();
        ASSERT_FALSE(up.isNull());
        const int side = up.width();
        const int last = side - 1;
        const std::vector<bool> upGroove = groove(up);

        // A hollow triangle pointing up is heavier at its base, below the middle.
        int above = 0;
        int below = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (upGroove[static_cast<std::size_t>(y * side + x)])
                    (y < side / 2 ? above : below) += 1;
        EXPECT_GT(above, side / 4);
        EXPECT_GT(below, above + side / 4);

        for (const auto& [name, toUp] : turnsOfUp) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(side));
            QImageReader reader(assetPath(name));
            reader.jumpToImage(index);
            const std::vector<bool> turned = groove(reader.read());
            ASSERT_EQ(turned.size(), upGroove.size());
            int mismatches = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const auto [ux, uy] = toUp(x, y, last);
                    mismatches += turned[static_cast<std::size_t>(y * side + x)] !=
                                  upGroove[static_cast<std::size_t>(uy * side + ux)];
                }
            EXPECT_EQ(mismatches, 0);
        }
    }
}

} // namespace
