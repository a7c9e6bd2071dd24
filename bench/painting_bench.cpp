// One painting pass as a move makes it, away from any window: the board's
// two forms brought into line and every cell drawn onto the board's surface.
#include <benchmark/benchmark.h>

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "engine/board.h"
#include "engine/deal.h"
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
    game.divisions = static_cast<Integer>(state.range(0));
    ClockSeededRandom random;
    dealNewGame(game, random);
    syncForms(game, PassMode::LayOut);

    for (auto _ : state) {
        // A painter per pass, as the window opens one on its surface for each.
        QPainter painter(&surface);
        syncForms(game, PassMode::Refresh);
        paintBoard(painter, game, pictures, boxTwips);
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintingPass)->ArgName("N")->Arg(4)->Arg(7);

} // namespace
