// The board: generating it with every view, a round over it (against a plain loop over
// its cells, at 1x and 10x the board), the next round's preview (from the cells the round
// can reach, against the copy of every cell) and a frame of a started game.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "AllocationCounter.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "game/board/RoundPreview.h"
#include "game/card/CardManager.h"
#include "game/content/Content.h"
#include "game/record/Rules.h"
#include "game/scene/GameScene.h"

namespace {

struct Game {
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<game::GameScene> built;
    ~Game() {
        scene.reset();
        built.reset();
    }
    game::CardManager& board() const { return *built->refs().cardManager.Get(); }
};

const game::Content& Data() {
    static const game::Content content = [] {
        auto loaded = game::LoadContent(DRILLTRAIN_DATA_DIR);
        if (!loaded) {
            std::fprintf(stderr, "%s\n", loaded.error().c_str());
            std::abort();
        }
        return std::move(loaded).value();
    }();
    return content;
}

std::unique_ptr<Game> MakeGame(float columns) {
    auto g = std::make_unique<Game>();
    game::Content content = Data();
    content.settings.mapSize.x = columns;
    g->scene = std::make_unique<engine::Scene>(42);
    g->built = game::GameScene::Build(*g->scene, content, {});
    g->scene->Step(1.0f / 60.0f);  // Start calls
    return g;
}

/// Presses start and runs the loading frames; reports the slowest frame in seconds.
double StartAndLoad(Game& g) {
    double worst = 0.0;
    using Clock = std::chrono::steady_clock;
    auto t0 = Clock::now();
    g.built->refs().gameManager->StartButtonDown();
    worst = std::chrono::duration<double>(Clock::now() - t0).count();
    while (!g.board().playerDisplay) {
        t0 = Clock::now();
        g.scene->Step(1.0f / 60.0f);
        worst = std::max(worst, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return worst;
}

int CountViews(const game::CardManager& board) {
    int cards = 0;
    for (int x = 0; x < board.cardGrid().width(); ++x) {
        for (int y = 0; y < board.cardGrid().height(); ++y) {
            cards += board.cardGrid().At(x, y) ? 1 : 0;
        }
    }
    return cards;
}

void BM_GenerateWholeBoard(benchmark::State& state) {
    double worstFrame = 0.0;
    double bytesPerView = 0.0;
    int views = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = MakeGame(50.0f);
        const long bytesBefore = bench::AllocatedBytes().load();
        state.ResumeTiming();
        worstFrame = std::max(worstFrame, StartAndLoad(*g));
        state.PauseTiming();
        views = CountViews(g->board());
        bytesPerView = static_cast<double>(bench::AllocatedBytes().load() - bytesBefore) / views;
        g.reset();
        state.ResumeTiming();
    }
    state.counters["views"] = views;
    state.counters["us/view"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * views,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes/view"] = bytesPerView;
    state.counters["worstFrame_ms"] = worstFrame * 1000.0;
}
BENCHMARK(BM_GenerateWholeBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Turns every card of the gravity zone face up (and tells the board), as blasts would:
/// then each card with gravity there acts in every round.
void TurnTheGravityZoneUp(game::CardManager& board) {
    const game::CardGrid& grid = board.cardGrid();
    for (int y = static_cast<int>(game::rules::kGravityRow) + 1; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            if (const game::CardPtr& card = grid.At(x, y)) {
                card->status = game::CardStatus::Front;
                board.model().Reconsider(*card);
            }
        }
    }
}

/// A round of the started game; the arguments are the number of columns (50 or 500) and
/// whether the gravity zone lies face up.
void BM_NextRound(benchmark::State& state) {
    auto g = MakeGame(static_cast<float>(state.range(0)));
    StartAndLoad(*g);
    game::CardManager& board = g->board();
    if (state.range(1) != 0) {
        TurnTheGravityZoneUp(board);
    }
    const double cells = board.mapSize.x * board.mapSize.y;
    for (auto _ : state) {
        board.NextRound();
    }
    state.counters["ns/cell"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * cells,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["acting"] = static_cast<double>(board.model().ActingCount());
}
BENCHMARK(BM_NextRound)
    ->Args({50, 0})
    ->Args({500, 0})
    ->Args({50, 1})
    ->Args({500, 1})
    ->ArgNames({"columns", "zoneUp"})
    ->Unit(benchmark::kMicrosecond);

/// The yardstick for a round: a flat array of the same cells, one callback per card; the
/// argument is the number of columns.
void BM_PlainLoopOverCells(benchmark::State& state) {
    auto g = MakeGame(static_cast<float>(state.range(0)));
    StartAndLoad(*g);
    const game::CardManager& board = g->board();
    std::vector<game::Card*> flat;
    for (int y = 0; y < board.cardGrid().height(); ++y) {
        for (int x = 0; x < board.cardGrid().width(); ++x) {
            flat.push_back(board.cardGrid().At(x, y).get());
        }
    }
    long calls = 0;
    std::function<void()> callback = [&calls] { ++calls; };
    for (auto _ : state) {
        for (game::Card* card : flat) {
            if (card != nullptr) {
                callback();
            }
        }
        benchmark::DoNotOptimize(calls);
    }
    state.counters["ns/cell"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(flat.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoopOverCells)
    ->Arg(50)
    ->Arg(500)
    ->ArgNames({"columns"})
    ->Unit(benchmark::kMicrosecond);

/// The next round's preview of the started game; the arguments are the number of columns
/// (50 or 500), whether the gravity zone lies face up, and whether every cell is copied
/// (the way before the reach) or only the cells the round can reach.
void BM_PreviewNextRound(benchmark::State& state) {
    auto g = MakeGame(static_cast<float>(state.range(0)));
    StartAndLoad(*g);
    game::CardManager& board = g->board();
    if (state.range(1) != 0) {
        TurnTheGravityZoneUp(board);
    }
    const bool everyCell = state.range(2) != 0;
    std::size_t marks = 0;
    for (auto _ : state) {
        const game::RoundPreview preview =
            everyCell ? game::PreviewNextRoundOnWholeBoard(board.model(), board.player.get())
                      : game::PreviewNextRound(board.model(), board.player.get());
        marks = preview.falls.size() + preview.devices.size();
        benchmark::DoNotOptimize(marks);
    }
    state.counters["marks"] = static_cast<double>(marks);
    state.counters["acting"] = static_cast<double>(board.model().ActingCount());
}
BENCHMARK(BM_PreviewNextRound)
    ->Args({50, 0, 1})
    ->Args({50, 0, 0})
    ->Args({500, 0, 1})
    ->Args({500, 0, 0})
    ->Args({50, 1, 1})
    ->Args({50, 1, 0})
    ->ArgNames({"columns", "zoneUp", "everyCell"})
    ->Unit(benchmark::kMicrosecond);

/// A frame of a started, idle game; the argument is the number of columns (50 or 500).
void BM_FrameOfStartedGame(benchmark::State& state) {
    auto g = MakeGame(static_cast<float>(state.range(0)));
    StartAndLoad(*g);
    for (int i = 0; i < 5; ++i) {
        g->scene->Step(1.0f / 60.0f);  // let the views outside the window switch off
    }
    for (auto _ : state) {
        g->scene->Step(1.0f / 60.0f);
    }
    state.counters["views"] = CountViews(g->board());
    state.counters["updating"] = static_cast<double>(g->scene->updatingCount());
}
BENCHMARK(BM_FrameOfStartedGame)
    ->Arg(50)
    ->Arg(500)
    ->ArgNames({"columns"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
