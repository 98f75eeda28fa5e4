// World sprites per frame: the visibility pass and the draw walk over a board where only
// the cards around the player are active, the point query under a tap, and proof that
// inactive cards cost nothing and a frame allocates nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Bitmap.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRegistry.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldTraversal.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kColumns = 50;

/// A board of `cards` cards (a collider, a "Front" and a turned "Back" sprite each), of
/// which the first `active` stay active; a camera over the middle of the active ones.
struct Board {
    engine::Scene scene;
    engine::GameObject* root = nullptr;

    Board(long cards, long active) {
        auto sprite = std::make_shared<engine::Sprite>("card", engine::Bitmap(100, 100));
        auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
        camera.orthographicSize = 4.0f;
        root = &scene.CreateObject("Board");
        for (long i = 0; i < cards; ++i) {
            engine::GameObject& card = scene.CreateObject("Card", root);
            card.transform().SetLocalPosition(
                {static_cast<float>(i % kColumns) * 1.1f, static_cast<float>(i / kColumns) * 1.1f});
            card.AddComponent<engine::BoxCollider2D>();
            card.AddChild("Front").AddComponent<engine::SpriteRenderer>(sprite);
            engine::GameObject& back = card.AddChild("Back");
            back.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
            back.AddComponent<engine::SpriteRenderer>(sprite);
            if (i >= active) {
                card.SetActive(false);
            }
        }
        const long rows = (active + kColumns - 1) / kColumns;
        camera.transform().SetPosition({25.0f, static_cast<float>(rows) * 0.55f, -10.0f});
        scene.Step(kFrame);
    }
};

void ReportAllocations(benchmark::State& state, long before) {
    const long allocations = bench::AllocationCount().load() - before;
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                        static_cast<double>(state.iterations()));
}

/// A frame (the visibility pass) and the draw walk; `range(1)` cards of which `range(0)`
/// active: the time should follow the active count alone.
void BM_FrameAndDrawWalk(benchmark::State& state) {
    Board board(state.range(1), state.range(0));
    long drawn = 0;
    // One walk first: it fills the draw list and the sibling-index cache to their size.
    engine::ForEachVisibleSprite(board.scene, [](const engine::SpriteDraw&) {});
    const long before = bench::AllocationCount().load();
    for (auto _ : state) {
        board.scene.Step(kFrame);
        engine::ForEachVisibleSprite(board.scene, [&drawn](const engine::SpriteDraw&) { ++drawn; });
    }
    ReportAllocations(state, before);
    state.counters["drawn/frame"] =
        benchmark::Counter(static_cast<double>(drawn) / static_cast<double>(state.iterations()));
    state.counters["listed"] =
        static_cast<double>(board.scene.Service<engine::SpriteRegistry>().count());
}
BENCHMARK(BM_FrameAndDrawWalk)->Args({200, 200})->Args({200, 5000})->ArgNames({"active", "cards"});

/// The front-most collider under a point, among the active cards.
void BM_OverlapPoint(benchmark::State& state) {
    Board board(state.range(1), state.range(0));
    auto& physics = board.scene.Service<engine::Physics2D>();
    const long before = bench::AllocationCount().load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.OverlapPoint({5.5f, 2.2f}));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_OverlapPoint)->Args({200, 200})->Args({200, 5000})->ArgNames({"active", "cards"});

}  // namespace

BENCHMARK_MAIN();
