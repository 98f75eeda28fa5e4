// Effect players stepped once per frame: the time per frame and proof that a running
// play allocates nothing, and that idle players cost nothing.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/CanvasGroupAlphaFeedback.h"
#include "engine/fx/feedbacks/PositionFeedback.h"
#include "engine/fx/feedbacks/RotationFeedback.h"
#include "engine/fx/feedbacks/ShakeFeedback.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A card with a glide, a turn, a shake and a fade: one of each kind of work per step.
engine::EffectPlayer& AddCard(engine::Scene& scene, float duration) {
    engine::GameObject& card = scene.CreateObject("Card");
    card.AddComponent<engine::CanvasGroup>();
    auto& player = card.AddComponent<engine::EffectPlayer>();
    player.Add<engine::PositionFeedback>().To({1, 2, 0}).During(duration);
    player.Add<engine::RotationFeedback>()
        .By({0, 180, 0})
        .During(duration)
        .Via(engine::Curve::EaseInOut);
    player.Add<engine::ShakeFeedback>().By(0.1f).During(duration);
    player.Add<engine::CanvasGroupAlphaFeedback>().From(1.0f).To(0.0f).During(duration);
    return player;
}

void ReportAllocations(benchmark::State& state, long before, const char* name) {
    const long allocations = bench::AllocationCount().load() - before;
    state.counters[name] = benchmark::Counter(static_cast<double>(allocations) /
                                              static_cast<double>(state.iterations()));
}

/// `range(0)` players, each mid-play for the whole run.
void BM_PlayingStep(benchmark::State& state) {
    engine::Scene scene;
    std::vector<engine::EffectPlayer*> players;
    for (long i = 0; i < state.range(0); ++i) {
        players.push_back(&AddCard(scene, 1.0e6f));
        players.back()->PlayFeedbacks();
    }
    scene.Step(kFrame);  // settle: the first frame runs the Start calls
    const long before = bench::AllocationCount().load();
    for (auto _ : state) {
        scene.Step(kFrame);
    }
    ReportAllocations(state, before, "allocs/frame");
    state.counters["updating"] = static_cast<double>(scene.updatingCount());
    benchmark::DoNotOptimize(players.front()->isPlaying());
}
BENCHMARK(BM_PlayingStep)->Arg(1)->Arg(100)->Arg(1000)->ArgNames({"players"});

/// `range(0)` idle players: a frame should cost the same as an empty scene's.
void BM_IdleStep(benchmark::State& state) {
    engine::Scene scene;
    for (long i = 0; i < state.range(0); ++i) {
        AddCard(scene, 0.25f);
    }
    scene.Step(kFrame);
    const long before = bench::AllocationCount().load();
    for (auto _ : state) {
        scene.Step(kFrame);
    }
    ReportAllocations(state, before, "allocs/frame");
    state.counters["updating"] = static_cast<double>(scene.updatingCount());
}
BENCHMARK(BM_IdleStep)->Arg(0)->Arg(1000)->ArgNames({"players"});

/// A 0.1 s effect played over and over: each iteration is one play and its six frames.
void BM_PlayToEnd(benchmark::State& state) {
    engine::Scene scene;
    engine::EffectPlayer& player = AddCard(scene, 0.1f);
    player.PlayFeedbacks();
    while (player.enabled()) {
        scene.Step(kFrame);  // the first play grows the scene's lists once
    }
    const long before = bench::AllocationCount().load();
    for (auto _ : state) {
        player.PlayFeedbacks();
        while (player.enabled()) {
            scene.Step(kFrame);
        }
    }
    ReportAllocations(state, before, "allocs/play");
}
BENCHMARK(BM_PlayToEnd);

}  // namespace

BENCHMARK_MAIN();
