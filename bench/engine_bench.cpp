// The engine's share of a new game: the deal by rejection, with the
// numbered draws the game itself plays with.
#include <benchmark/benchmark.h>

#include "engine/deal.h"
#include "engine/deal_number.h"
#include "engine/game_state.h"

namespace {

using namespace tessarine;

void BM_NewGameDeal(benchmark::State& state)
{
    GameState game;
    game.size = static_cast<int>(state.range(0));
    NumberedRandom random;
    for (auto _ : state) {
        deal(game, random);
        benchmark::DoNotOptimize(game);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NewGameDeal)->ArgName("N")->DenseRange(3, 7);

} // namespace
