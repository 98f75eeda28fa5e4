// What one card view on the board costs: the heap it allocates, how often, and what it keeps
// while it lives, for the object cards that fill the board (face down and covered, as the
// map makes them) and for ones uncovered and dug.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "StartedGame.h"
#include "game/card/CardDisplay.h"
#include "game/record/Card.h"

namespace {

/// Copies of a catalogue card, face down and covered, one a cell of a block of rows far
/// from the player.
std::vector<game::CardPtr> Records(const game::CardManager& board, const char* id, int count) {
    std::vector<game::CardPtr> records;
    const game::CardPtr authored = board.GetCardSO(id);
    for (int i = 0; i < count; ++i) {
        game::CardPtr copy = authored->Clone();
        copy->pos = {static_cast<float>(i % 50), static_cast<float>(60 + i / 50)};
        copy->status = game::CardStatus::Back;
        copy->isHide = true;
        records.push_back(std::move(copy));
    }
    return records;
}

void BM_ObjectCardView(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::StartedGame game;
    game::CardManager& board = game.board();
    long allocations = 0;
    long bytes = 0;
    long live = 0;
    long own = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            game.Clear({static_cast<float>(i % 50), static_cast<float>(60 + i / 50)});
        }
        game.Steps(1);
        const std::vector<game::CardPtr> records = Records(board, "SuiShi", count);
        std::vector<game::CardDisplay*> views;
        views.reserve(records.size());
        const long allocBefore = bench::AllocationCount().load();
        const long bytesBefore = bench::AllocatedBytes().load();
        const long liveBefore = bench::LiveBytes().load();
        state.ResumeTiming();
        for (const game::CardPtr& record : records) {
            if (game::CardDisplay* view = board.CreateCard(record)) {
                view->Init();
                views.push_back(view);
            }
        }
        state.PauseTiming();
        allocations += bench::AllocationCount().load() - allocBefore;
        bytes += bench::AllocatedBytes().load() - bytesBefore;
        live += bench::LiveBytes().load() - liveBefore;
        // What the views hold themselves comes back when they go; the scene's registries
        // keep the room they grew by.
        const long liveWithViews = bench::LiveBytes().load();
        for (game::CardDisplay* view : views) {
            view->CardDestroy();
        }
        game.Steps(1);
        own += liveWithViews - bench::LiveBytes().load();
        state.ResumeTiming();
    }
    const double made = static_cast<double>(state.iterations()) * count;
    state.counters["allocs/view"] = static_cast<double>(allocations) / made;
    state.counters["bytes/view"] = static_cast<double>(bytes) / made;
    state.counters["liveBytes/view"] = static_cast<double>(live) / made;
    state.counters["ownBytes/view"] = static_cast<double>(own) / made;
}
BENCHMARK(BM_ObjectCardView)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
