// The next round's preview over the full generated board, as the round's marks work it out
// after each round: the records the round can reach cloned into a scratch board whose own
// round is played (the player at the start). board_bench holds it against the copy of
// every cell.

#include <benchmark/benchmark.h>

#include "StartedGame.h"
#include "game/board/RoundPreview.h"

namespace {

const bench::StartedGame& Game() {
    static const bench::StartedGame game;
    return game;
}

void BM_PreviewOfTheNextRoundOnTheFullBoard(benchmark::State& state) {
    const bench::StartedGame& game = Game();
    const game::CardManager& board = game.board();
    std::size_t falls = 0;
    for (auto _ : state) {
        const game::RoundPreview preview =
            game::PreviewNextRound(board.model(), board.player.get());
        falls = preview.falls.size();
        benchmark::DoNotOptimize(falls);
    }
    const game::CardGrid& grid = board.cardGrid();
    state.counters["cells"] = static_cast<double>(grid.width() * grid.height());
    state.counters["falls"] = static_cast<double>(falls);
}
BENCHMARK(BM_PreviewOfTheNextRoundOnTheFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
