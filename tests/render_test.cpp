#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "cell_order.h"
#include "game_state.h"
#include "painting_pass.h"
#include "twips.h"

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
            image.setPixel(x, y, qRgb(x % 256, y % 256, 64 + (x / 256) * 2 + (y / 256)));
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

// A dealt board of size n holding the tiles in the given cell order.
GameState board(int n, const std::vector<int>& tiles)
{
    GameState state;
    state.divisions = static_cast<Integer>(n);
    for (int k = 1; k <= n * n; ++k)
        state.mat[k] = static_cast<Integer>(tiles[k - 1]);
    syncForms(state, PassMode::LayOut);
    return state;
}

// Every tile one cell further on in cell order: no tile at home.
std::vector<int> rotated(int n)
{
    std::vector<int> tiles(n * n);
    std::iota(tiles.begin(), tiles.end(), 1);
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
};

Span cellSpan(int index, int n)
{
    return {cellEdge(index, n, 4000), cellEdge(index + 1, n, 4000)};
}

// How far the pixels a cell shows lie from the cell, one way: from the start
// of the home part, never past the board's far edge.
int partOffset(int cellIndex, int homeIndex, int n)
{
    const Span cell = cellSpan(cellIndex, n);
    const int start =
        std::min(cellSpan(homeIndex, n).begin, kBoardPixels - (cell.end - cell.begin));
    return start - cell.begin;
}

} // namespace

TEST(CellEdges, TileTheBoardWithoutGapOrOverlapAtEverySize)
{
    for (int n = 3; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(cellEdge(0, n, 4000), 0);
        EXPECT_EQ(cellEdge(n, n, 4000), kBoardPixels);
        for (int i = 0; i < n; ++i) {
            const int width = cellSpan(i, n).end - cellSpan(i, n).begin;
            // Cells differ by a pixel at most, from rounding.
            EXPECT_GE(width, kBoardPixels / n);
            EXPECT_LE(width, kBoardPixels / n + 1);
        }
    }
}

TEST(PaintBoard, EveryCellShowsItsTilesPartAndTheBlankIsGreyAllOver)
{
    const QImage source = distinctSource(kBoardPixels);
    for (int n = 3; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const GameState state = board(n, rotated(n));
        const QImage shown = paint(state, pixmapAt(source, 1.0));
        for (int k = 1; k <= n * n; ++k) {
            const Cell cell = cellOf(k, n);
            const Cell home = cellOf(state.mat[k], n);
            const Span columns = cellSpan(cell.x - 1, n);
            const Span rows = cellSpan(cell.y - 1, n);
            const int dx = partOffset(cell.x - 1, home.x - 1, n);
            const int dy = partOffset(cell.y - 1, home.y - 1, n);
            const bool blank = state.mat[k] == n * n;
            int wrong = 0;
            for (int y = rows.begin; y < rows.end; ++y)
                for (int x = columns.begin; x < columns.end; ++x) {
                    const QRgb expected = blank ? kGrey : source.pixel(x + dx, y + dy);
                    wrong += shown.pixel(x, y) != expected;
                }
            EXPECT_EQ(wrong, 0) << "cell " << k << (blank ? " (blank)" : "");
        }
    }
}

TEST(PaintBoard, TileSevenAtFourDivisionsShowsThePartFrom1000And2000Twips)
{
    const QImage source = distinctSource(kBoardPixels);
    std::vector<int> tiles(16);
    std::iota(tiles.begin(), tiles.end(), 1);
    std::swap(tiles[0], tiles[6]);
    const QImage shown = paint(board(4, tiles), pixmapAt(source, 1.0));
    const int left = twipsToPixels(1000);
    const int top = twipsToPixels(2000);
    EXPECT_EQ(shown.pixel(0, 0), source.pixel(left, top));
    EXPECT_EQ(shown.pixel(66, 66), source.pixel(left + 66, top + 66));
}

TEST(PaintBoard, SolvedBoardNeverShowsTheBottomRightPart)
{
    const QImage source = distinctSource(kBoardPixels);
    std::vector<int> tiles(25);
    std::iota(tiles.begin(), tiles.end(), 1);
    const QImage shown = paint(board(5, tiles), pixmapAt(source, 1.0));
    EXPECT_EQ(shown.pixel(266, 266), kGrey);
    EXPECT_EQ(shown.pixel(0, 0), source.pixel(0, 0));
    EXPECT_EQ(shown.pixel(200, 100), source.pixel(200, 100));
}

TEST(PaintBoard, CopiesDevicePixelsOnAHighDensitySurface)
{
    const QImage source = distinctSource(2 * kBoardPixels);
    const int n = 4;
    const GameState state = board(n, rotated(n));
    const QImage shown = paint(state, pixmapAt(source, 2.0), 2.0);
    int wrong = 0;
    for (int k = 1; k <= n * n; ++k) {
        if (state.mat[k] == n * n)
            continue;
        const Cell cell = cellOf(k, n);
        const Cell home = cellOf(state.mat[k], n);
        const int dx = 2 * partOffset(cell.x - 1, home.x - 1, n);
        const int dy = 2 * partOffset(cell.y - 1, home.y - 1, n);
        for (int y = 2 * cellSpan(cell.y - 1, n).begin; y < 2 * cellSpan(cell.y - 1, n).end; ++y)
            for (int x = 2 * cellSpan(cell.x - 1, n).begin; x < 2 * cellSpan(cell.x - 1, n).end;
                 ++x)
                wrong += shown.pixel(x, y) != source.pixel(x + dx, y + dy);
    }
    EXPECT_EQ(wrong, 0);
}

TEST(PaintingPass, RefreshPaintsTheArrangementOfGridAndCatchesMatUp)
{
    const QImage source = distinctSource(kBoardPixels);
    const int n = 3;
    GameState state = board(n, rotated(n));
    // Slide a tile in grid only, as a move does before its commit.
    ASSERT_TRUE(slide(state, state.blankY < n ? Direction::Up : Direction::Down));
    GameState expected = state;
    syncForms(expected, PassMode::Refresh);

    QImage shown(kBoardPixels, kBoardPixels, QImage::Format_RGB32);
    QPainter painter(&shown);
    const QPixmap grey = filler();
    const QPixmap sourcePixmap = pixmapAt(source, 1.0);
    paintingPass(state, PassMode::Refresh, painter, BoardPictures{sourcePixmap, grey}, kBoxTwips);
    painter.end();

    EXPECT_EQ(state.mat, expected.mat);
    EXPECT_EQ(shown, paint(expected, sourcePixmap));
}
