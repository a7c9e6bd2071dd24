#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/board.h"
#include "engine/cell_order.h"
#include "engine/game_state.h"
#include "render/painting_pass.h"
#include "render/twips.h"
#include "tests/support/game_boards.h"

using namespace tessarine;

namespace {

constexpr QSize kBoxTwips{4000, 4000};
constexpr int kBoardPixels = 267;
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kUnpainted = qRgb(255, 0, 255);

// A source whose every pixel differs from every other, so a pixel copied
// from the wrong place shows.
QImage distinctSource(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 64 + (x / 256) * 3 + (y / 256)));
    return image;
}

QPixmap pixmapAt(const QImage& image, qreal ratio)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap filler()
{
    QImage image(87, 90, QImage::Format_RGB32);
    image.fill(kGrey);
    return QPixmap::fromImage(image);
}

// Every tile one cell further on in cell order: no tile at home.
std::vector<int> rotated(int n)
{
    std::vector<int> tiles = tessarine::test::solvedTiles(n);
    std::rotate(tiles.begin(), tiles.begin() + 1, tiles.end());
    return tiles;
}

QImage paint(const GameState& state, const QPixmap& source, qreal ratio = 1.0)
{
    QImage surface(QSize(kBoardPixels, kBoardPixels) * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(kUnpainted);
    QPainter painter(&surface);
    const QPixmap grey = filler();
    paintBoard(painter, state, BoardPictures{source, grey}, kBoxTwips);
    return surface;
}

struct Span {
    int begin;
    int end;
    int size() const { return end - begin; }
};

Span cellSpan(int index, int n)
{
    return {cellEdge(index, n, 4000), cellEdge(index + 1, n, 4000)};
}

// Where the device pixel at offset d into a cell comes from, for a tile whose
// home part is the span `part` (logical pixels): from the part itself, its own
// last logical pixel repeated where the cell is wider than the part.
int sourcePixel(int d, const Span& part, int scale)
{
    return scale * (part.begin + std::min(d / scale, part.size() - 1)) + d % scale;
}

// Counts the pixels of cell k that are not what its tile should show.
int wrongPixels(const QImage& shown, const GameState& state, int k, const QImage& source,
                int scale = 1)
{
    const int n = state.size;
    const Cell cell = cellOf(k, n);
    const Cell home = partOfTile(state.tileIn(k), n);
    const bool blank = state.tileIn(k) == n * n;
    const Span columns = cellSpan(cell.x - 1, n);
    const Span rows = cellSpan(cell.y - 1, n);
    int wrong = 0;
    for (int y = scale * rows.begin; y < scale * rows.end; ++y)
        for (int x = scale * columns.begin; x < scale * columns.end; ++x) {
            const QRgb expected =
                blank ? kGrey
                      : source.pixel(
                            sourcePixel(x - scale * columns.begin, cellSpan(home.x - 1, n), scale),
                            sourcePixel(y - scale * rows.begin, cellSpan(home.y - 1, n), scale));
            wrong += shown.pixel(x, y) != expected;
        }
    return wrong;
}

// Every part of the source a flat colour of its own: a pixel of a
// neighbouring part shows as a wrong colour.
QImage flatParts(int n, int scale)
{
    QImage image(kBoardPixels * scale, kBoardPixels * scale, QImage::Format_RGB32);
    for (int k = 1; k <= n * n; ++k) {
        const Cell part = cellOf(k, n);
        const Span columns = cellSpan(part.x - 1, n);
        const Span rows = cellSpan(part.y - 1, n);
        for (int y = scale * rows.begin; y < scale * rows.end; ++y)
            for (int x = scale * columns.begin; x < scale * columns.end; ++x)
                image.setPixel(x, y, qRgb(40 * part.x, 40 * part.y, 200));
    }
    return image;
}

enum class Source { EveryPixelDistinct, FlatParts };

struct PaintCase {
    Source source;
    int scale; // device pixels to a logical one
    friend void PrintTo(const PaintCase& row, std::ostream* os)
    {
        *os << (row.source == Source::FlatParts ? "flat parts" : "distinct pixels") << " at "
            << row.scale << "x";
    }
};

} // namespace

TEST(CellEdges, TileTheBoardWithoutGapOrOverlapAtEverySize)
{
    for (int n = 3; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(cellEdge(0, n, 4000), 0);
        EXPECT_EQ(cellEdge(n, n, 4000), kBoardPixels);
        for (int i = 0; i < n; ++i) {
            // Cells differ by a pixel at most, from rounding.
            EXPECT_GE(cellSpan(i, n).size(), kBoardPixels / n);
            EXPECT_LE(cellSpan(i, n).size(), kBoardPixels / n + 1);
        }
    }
    // 1000 twips are 66.67 pixels: the third column of four starts at 133.
    EXPECT_EQ(cellEdge(2, 4, 4000), 133);
}

class PaintBoard : public ::testing::TestWithParam<PaintCase> {};

// At every size no tile is at home; where rounding makes a cell a pixel wider
// than its part, the part's own last column or row shows again, never a
// pixel of its neighbour.
TEST_P(PaintBoard, EveryCellShowsItsTilesPartAndTheBlankIsGreyAllOver)
{
    const int scale = GetParam().scale;
    for (int n = 3; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const QImage source = GetParam().source == Source::FlatParts
                                  ? flatParts(n, scale)
                                  : distinctSource(scale * kBoardPixels);
        const GameState state = tessarine::test::boardOf(n, rotated(n));
        const QImage shown = paint(state, pixmapAt(source, scale), scale);
        for (int k = 1; k <= n * n; ++k)
            EXPECT_EQ(wrongPixels(shown, state, k, source, scale), 0) << "cell " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySourceAndDensity, PaintBoard,
                         ::testing::Values(PaintCase{Source::EveryPixelDistinct, 1},
                                           PaintCase{Source::FlatParts, 1},
                                           PaintCase{Source::EveryPixelDistinct, 2},
                                           PaintCase{Source::FlatParts, 2}));

TEST(PaintingPass, TileSevenAtFourDivisionsShowsThePartFrom1000And2000Twips)
{
    const QImage source = distinctSource(kBoardPixels);
    std::vector<int> tiles(16);
    std::iota(tiles.begin(), tiles.end(), 1);
    std::swap(tiles[0], tiles[6]);
    const QImage shown = paint(tessarine::test::boardOf(4, tiles), pixmapAt(source, 1.0));
    const int left = twipsToPixels(1000);
    const int top = twipsToPixels(2000);
    EXPECT_EQ(shown.pixel(0, 0), source.pixel(left, top));
    EXPECT_EQ(shown.pixel(65, 66), source.pixel(left + 65, top + 66));
    // The cell is 67 pixels wide, the part 66: its last column shows again.
    EXPECT_EQ(shown.pixel(66, 66), source.pixel(left + 65, top + 66));
}

TEST(PaintingPass, SolvedBoardNeverShowsTheBottomRightPart)
{
    const QImage source = distinctSource(kBoardPixels);
    std::vector<int> tiles(25);
    std::iota(tiles.begin(), tiles.end(), 1);
    const QImage shown = paint(tessarine::test::boardOf(5, tiles), pixmapAt(source, 1.0));
    EXPECT_EQ(shown.pixel(266, 266), kGrey);
    EXPECT_EQ(shown.pixel(0, 0), source.pixel(0, 0));
    EXPECT_EQ(shown.pixel(200, 100), source.pixel(200, 100));
}

TEST(TileNumbers, CountTheTilesAsPlayersReadAcrossTheRowsNotDownTheColumns)
{
    struct Row {
        int n;
        int tile; // the game's number, down the columns
        int shown;
    };
    // At 3 x 3 the game's tile 4 heads the second column: the top row's
    // second tile, shown as 2; its tile 2 starts the second row, shown as 4.
    const Row rows[] = {{3, 1, 1}, {3, 4, 2},   {3, 2, 4},  {3, 8, 6},
                        {4, 5, 2}, {4, 15, 12}, {7, 43, 7}, {7, 48, 42}};
    for (const Row& row : rows)
        EXPECT_EQ(shownTileNumber(row.tile, row.n), row.shown)
            << row.tile << " of " << row.n << " x " << row.n;
}
