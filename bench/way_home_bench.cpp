// The way home worked out over the full generated board, as the way guide works it out
// after each round: from the start, from row 60 and from the bottom row with the starting
// drill (where much of the board cannot be cut), and from the bottom row with the strongest.

#include <benchmark/benchmark.h>

#include <vector>

#include "StartedGame.h"
#include "game/record/WayHome.h"

namespace {

const bench::StartedGame& Game() {
    static const bench::StartedGame game;
    return game;
}

void WayHomeFrom(benchmark::State& state, game::GridCell from, int extraStrength = 0) {
    const bench::StartedGame& game = Game();
    const game::CardGrid& grid = game.board().cardGrid();
    const game::PlayerCard& player = *game.board().player();
    const std::vector<const game::Card*> train{game.board().player.get()};
    const game::DiggingPower power{player.excavationDepth + extraStrength, player.fuelConsumption};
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

// The strongest drill cuts every card: the search may spread over the whole board.
void BM_WayHomeWithTheStrongestDrillFromTheBottomRow(benchmark::State& state) {
    WayHomeFrom(state, {25, 99}, 7);
}
BENCHMARK(BM_WayHomeWithTheStrongestDrillFromTheBottomRow);

}  // namespace

BENCHMARK_MAIN();
