// The way home worked out over the full generated board, as the way guide works it out
// after each round: from the start, from row 60 and from the bottom row, where the search
// spreads over most of the board.

#include <benchmark/benchmark.h>

#include <vector>

#include "StartedGame.h"
#include "game/record/WayHome.h"

namespace {

const bench::StartedGame& Game() {
    static const bench::StartedGame game;
    return game;
}

void WayHomeFrom(benchmark::State& state, game::GridCell from) {
    const bench::StartedGame& game = Game();
    const game::CardGrid& grid = game.board().cardGrid;
    const game::PlayerCard& player = *game.board().player;
    const std::vector<const game::Card*> train{game.board().player.get()};
    const game::DiggingPower power{player.excavationDepth, player.fuelConsumption};
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::WayHomeFuel(grid, from, power, train));
    }
    state.counters["cells"] = static_cast<double>(grid.width() * grid.height());
}

void BM_WayHomeFromTheStart(benchmark::State& state) {
    WayHomeFrom(state, {25, 16});
}
BENCHMARK(BM_WayHomeFromTheStart);

void BM_WayHomeFromRow60(benchmark::State& state) {
    WayHomeFrom(state, {25, 60});
}
BENCHMARK(BM_WayHomeFromRow60);

void BM_WayHomeFromTheBottomRow(benchmark::State& state) {
    WayHomeFrom(state, {25, 99});
}
BENCHMARK(BM_WayHomeFromTheBottomRow);

}  // namespace

BENCHMARK_MAIN();
