// The engine's share of a new game: the deal by rejection and the layout
// into the grid, with the clock-seeded dice the game itself plays with.
#include <benchmark/benchmark.h>

#include "engine/board.h"
#include "engine/deal.h"
#include "engine/game_state.h"

namespace {

using namespace tessarine;

void BM_NewGameDeal(benchmark::State& state)
{
    GameState game;
    game.divisions = static_cast<Integer>(state.range(0));
    ClockSeededRandom random;
    for (auto _ : state) {
        dealNewGame(game, random);
        syncForms(game, PassMode::LayOut);
        benchmark::DoNotOptimize(game);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NewGameDeal)->ArgName("N")->DenseRange(3, 7);

} // namespace
