// One painting pass as a move makes it, away from any window: every cell
// drawn onto the board's surface.
#include <benchmark/benchmark.h>

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "engine/deal.h"
#include "engine/deal_number.h"
#include "engine/game_state.h"
#include "render/painting_pass.h"

namespace {

using namespace tessarine;

constexpr QSize kBoxPixels{267, 267}; // the source box and the board alike
constexpr QSize kFillerPixels{87, 90};

// Varied enough that no copy of it could be skipped as flat colour.
QPixmap makeSource()
{
    QPixmap source(kBoxPixels);
    source.fill(Qt::white);
    QPainter painter(&source);
    QLinearGradient gradient(0, 0, kBoxPixels.width(), kBoxPixels.height());
    gradient.setColorAt(0.0, Qt::darkBlue);
    gradient.setColorAt(0.5, Qt::yellow);
    gradient.setColorAt(1.0, Qt::darkRed);
    painter.fillRect(source.rect(), gradient);
    return source;
}

QPixmap makeFiller()
{
    QPixmap filler(kFillerPixels);
    filler.fill(Qt::gray);
    return filler;
}

void BM_PaintingPass(benchmark::State& state)
{
    const QPixmap source = makeSource();
    const QPixmap filler = makeFiller();
    const BoardPictures pictures{source, filler};
    const QSize boxTwips(4000, 4000);
    QPixmap surface(kBoxPixels);
    surface.fill(Qt::white);

    GameState game;
    game.size = static_cast<int>(state.range(0));
    NumberedRandom random;
    deal(game, random);

    for (auto _ : state) {
        // A painter per pass, as the window opens one on its surface for each.
        QPainter painter(&surface);
        paintBoard(painter, game, pictures, boxTwips);
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintingPass)->ArgName("N")->Arg(4)->Arg(7);

} // namespace
