// Playing on the full board: one step of a walk, one dig, and frames while the train glides.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/fx/EffectPlayer.h"
#include "game/card/ObjectCardDisplay.h"
#include "game/record/CardIds.h"
#include "game/record/ObjectCard.h"

#include "StartedGame.h"

namespace {

using bench::kFrame;

/// A started game on the full board, the player at (25, 16) with (25, 17) cleared.
struct StartedGame : bench::StartedGame {
    StartedGame() {
        Clear({25.0f, 17.0f});
        Steps(120);
    }
};

void BM_WalkStep(benchmark::State& state) {
    StartedGame game;
    const engine::Vector2 cells[] = {{25.0f, 17.0f}, {25.0f, 16.0f}};
    int next = 0;
    for (auto _ : state) {
        // One step as the walk takes it: the train moves, views around switch on, a round.
        game.player().MoveTo(cells[next]);
        game.board().SetCardVisable();
        game.board().NextRound();
        next ^= 1;
    }
}
BENCHMARK(BM_WalkStep)->Unit(benchmark::kMicrosecond);

void BM_Dig(benchmark::State& state) {
    StartedGame game;
    // A wall card at the player's side that this drill cannot cut: every dig is the same.
    auto wall = std::static_pointer_cast<game::ObjectCard>(
        game.board().GetCardSO(game::ids::kJinGangShi)->Clone());
    game.Clear({24.0f, 16.0f});
    wall->pos = {24.0f, 16.0f};
    wall->excavationCount = 1 << 30;
    game::CardDisplay* view = game.board().CreateCard(wall);
    view->Init();
    auto* digger = dynamic_cast<game::ObjectCardDisplay*>(view);
    int since = 0;
    for (auto _ : state) {
        digger->Excavation();
        if (++since == 64) {
            // Let the delayed calls and effects of the digs so far run out of the timing.
            state.PauseTiming();
            game.scene->Step(kFrame);
            since = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Dig)->Unit(benchmark::kMicrosecond);

/// A frame while the train glides (argument 1) or of an idle game (argument 0).
void BM_Frame(benchmark::State& state) {
    StartedGame game;
    const bool gliding = state.range(0) == 1;
    const engine::Vector2 cells[] = {{25.0f, 17.0f}, {25.0f, 16.0f}};
    int next = 0;
    for (auto _ : state) {
        if (gliding && !game.player().moveEffect->enabled()) {
            state.PauseTiming();
            game.player().MoveTo(cells[next]);  // a new glide whenever the last one ended
            next ^= 1;
            state.ResumeTiming();
        }
        game.scene->Step(kFrame);
    }
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->ArgNames({"gliding"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
