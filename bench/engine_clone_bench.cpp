// Cloning a card-like template, and one frame of a scene full of mostly inactive cards.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/ColorAlphaFeedback.h"
#include "engine/fx/feedbacks/MoveFeedback.h"
#include "engine/fx/feedbacks/RotationFeedback.h"
#include "engine/fx/feedbacks/SetActiveFeedback.h"
#include "engine/fx/feedbacks/ShakeFeedback.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace {

using engine::GameObject;

/// A per-frame component like a card view's visibility check.
class Ticking : public engine::Clonable<Ticking> {
public:
    // Asks for updates at construction, so a clone needs no further set-up to take part in the
    // frame loop.
    Ticking() { SetWantsUpdate(true); }
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

/// A root with twelve children: three sprites, a label, an effect group with six players.
std::unique_ptr<GameObject> MakeCardTemplate() {
    auto root = GameObject::CreateDetached("Card");
    root->AddComponent<Ticking>();
    root->AddComponent<engine::BoxCollider2D>().size = {0.38f, 0.56f};
    // One 4 by 4 bitmap serves all three renderers through the shared pointer, so the template
    // holds a single copy of the pixels.
    auto sprite =
        std::make_shared<engine::Sprite>("face", engine::Bitmap(4, 4, {200, 100, 50, 255}));
    for (const char* name : {"Front", "Back", "Hide"}) {
        root->AddChild(name).AddComponent<engine::SpriteRenderer>().sprite = sprite;
    }
    root->AddChild("Text").AddComponent<engine::TextMesh>().SetText("2");
    GameObject& effects = root->AddChild("Effect");
    auto player = [&](const char* name) -> engine::EffectPlayer& {
        auto& p = effects.AddChild(name).AddComponent<engine::EffectPlayer>();
        return p;
    };
    player("Flip").Add<engine::RotationFeedback>().By({0, 180, 0}).On(*root);
    player("Move").Add<engine::MoveFeedback>().On(*root);
    auto& show = player("Show");
    // Find is dereferenced unchecked, so the loop that adds the Hide child has to run before this.
    show.Add<engine::ColorAlphaFeedback>().From(1).To(0).On(*root->Find("Hide"));
    show.Add<engine::SetActiveFeedback>().To(false).On(*root->Find("Hide"));
    player("Open").Add<engine::ShakeFeedback>().On(*root);
    player("Close").Add<engine::ShakeFeedback>().On(*root);
    player("Shake").Add<engine::ShakeFeedback>().On(*root);
    player("PickUp").Add<engine::ShakeFeedback>().On(*root);
    return root;
}

void BM_CloneCardTemplate(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    // Built once, ahead of the loop, so the template's own allocations stay out of the per-clone
    // figures.
    auto card = MakeCardTemplate();
    long allocations = 0;
    long bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new scene for each iteration keeps clones from piling up, so every batch starts from
        // the same empty layout.
        auto scene = std::make_unique<engine::Scene>();
        GameObject& layout = scene->CreateObject("Layout");
        // Read after the scene and its layout exist, so the differences taken below cover the
        // cloning loop and not this set-up.
        const long allocBefore = bench::AllocationCount().load();
        const long bytesBefore = bench::AllocatedBytes().load();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            scene->Instantiate(*card, &layout);
        }
        state.PauseTiming();
        allocations += bench::AllocationCount().load() - allocBefore;
        bytes += bench::AllocatedBytes().load() - bytesBefore;
        // Tearing down thousands of clones happens while the clock is stopped.
        scene.reset();
        state.ResumeTiming();
    }
    const double clones = static_cast<double>(state.iterations()) * count;
    // Rate and invert together give elapsed seconds divided by clones: 18000 clones in 0.09 s come
    // out as 0.000005, which is 5 us each.
    state.counters["us/clone"] =
        benchmark::Counter(clones, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes/clone"] = static_cast<double>(bytes) / clones;
    state.counters["allocs/clone"] = static_cast<double>(allocations) / clones;
}
BENCHMARK(BM_CloneCardTemplate)->Arg(6000)->Unit(benchmark::kMillisecond);

/// One frame of a scene with `total` card clones of which 150 are active.
void BM_FrameWithMostlyInactiveCards(benchmark::State& state) {
    const auto total = static_cast<int>(state.range(0));
    auto card = MakeCardTemplate();
    engine::Scene scene;
    GameObject& layout = scene.CreateObject("Layout");
    for (int i = 0; i < total; ++i) {
        GameObject& clone = scene.Instantiate(*card, &layout);
        // Rows of 50 going downwards; the integer division picks the row. Card 149 is in column 49
        // of row 2, at about (20.09, -1.22), and card 150 starts row 3.
        clone.transform().SetLocalPosition(
            {static_cast<float>(i % 50) * 0.41f, -static_cast<float>(i / 50) * 0.61f, 0.0f});
        // The first three rows stay active whatever the total, so a difference between the 6000
        // and 60000 runs comes from the inactive cards.
        clone.SetActive(i < 150);
    }
    // An untimed step first, so that work done only on the first frame does not count towards the
    // measured ones.
    scene.Step(1.0f / 60.0f);
    for (auto _ : state) {
        scene.Step(1.0f / 60.0f);
    }
    state.counters["updating"] = static_cast<double>(scene.updatingCount());
}
BENCHMARK(BM_FrameWithMostlyInactiveCards)->Arg(6000)->Arg(60000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
