// One frame drawn offscreen at 540 × 960 with the software renderer: about 150 card
// sprites with their number labels under the main camera, and an interface on top.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/SdlApp.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace {

// Builds a board of cards and a small interface in a scene, attaches it to an offscreen
// application and times whole frames. One benchmark leaves the scene untouched, so its textures
// can be reused, while the other rewrites ten labels before each frame. Both draw one frame before
// timing starts, and both give up early when the application cannot be created.
constexpr int kColumns = 10;
constexpr int kRows = 15;

engine::SpritePtr CardPicture(const std::string& name, engine::Rgba8 fill) {
    // The colour is captured by value, so the callable stays valid even if it runs after this
    // function has returned.
    return std::make_shared<const engine::Sprite>(name, 128, 128, [fill] {
        engine::Bitmap b(128, 128, fill);
        for (int i = 0; i < 128; ++i) {
            // A frame, so the picture is not one flat colour.
            b.Set(i, 0, {20, 20, 20, 255});
            b.Set(i, 127, {20, 20, 20, 255});
            b.Set(0, i, {20, 20, 20, 255});
            b.Set(127, i, {20, 20, 20, 255});
        }
        return b;
    });
}

struct BoardScene {
    engine::Scene scene;
    // Non-owning pointers to components that live in the scene, stored row by row: the card at
    // column x and row y is at index y * 10 + x.
    std::vector<engine::TextMesh*> labels;

    void Build() {
        auto& cameraObject = scene.CreateObject("Main Camera");
        // The middle of the grid: columns 0 to 9 average 4.5 and rows 0 to 14 average 7.
        cameraObject.transform().SetPosition({4.5f, 7.0f, -10.0f});
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 9.0f;
        // Both pictures are made once and shared by the 150 cards, which keeps the number of
        // distinct sprites at two however large the grid is.
        const engine::SpritePtr front = CardPicture("front", {200, 170, 90, 255});
        const engine::SpritePtr back = CardPicture("back", {60, 70, 120, 255});
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kColumns; ++x) {
                auto& card = scene.CreateObject("Card");
                card.transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
                auto& f = scene.CreateObject("Front", &card);
                f.AddComponent<engine::SpriteRenderer>(front).SetSize({0.95f, 0.95f});
                auto& b = scene.CreateObject("Back", &card);
                // Half a turn about the vertical axis, so the back faces away from the front and
                // turning the card swaps them.
                b.transform().SetLocalEulerAngles({0, 180, 0});
                b.AddComponent<engine::SpriteRenderer>(back).SetSize({0.95f, 0.95f});
                // A child of the front, so the number turns with that side when the card is turned
                // over.
                auto& t = scene.CreateObject("Text", &f);
                t.transform().SetLocalPosition({0.3f, -0.3f, 0});
                auto& label = t.AddComponent<engine::TextMesh>();
                // Keeps the label to one digit from 1 to 9: column 9 of row 14 gives 23 % 9 + 1 =
                // 6.
                label.SetText(std::to_string((x + y) % 9 + 1));
                label.fontSize = 0.3f;
                labels.push_back(&label);
                // Turns every third diagonal over, which is 50 of the 150 cards, so a frame has
                // both sides to deal with.
                if ((x + y) % 3 == 0) {
                    card.transform().SetLocalEulerAngles({0, 180, 0});
                }
            }
        }
        auto& canvasObject = scene.CreateObject("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        for (int i = 0; i < 4; ++i) {
            auto& panel = scene.CreateObject("Bar", &canvasObject);
            auto& rt = panel.AddComponent<engine::RectTransform>();
            rt.SetAnchors({0, 1}, {0, 1});
            rt.SetPivot({0, 1});
            // Left edges fall at 20, 280, 540 and 800; with bars 240 wide, that leaves a gap of 20
            // between neighbours.
            rt.SetAnchoredPosition({20.0f + 260.0f * static_cast<float>(i), -20});
            rt.SetSizeDelta({240, 80});
            auto& image = panel.AddComponent<engine::Image>();
            image.SetColor({0.1f, 0.1f, 0.1f, 0.8f});
            image.SetType(engine::ImageType::Filled);
            image.SetFillAmount(0.7f);
            auto& textObject = scene.CreateObject("Text", &panel);
            auto& trt = textObject.AddComponent<engine::RectTransform>();
            // Anchored to the panel's opposite corners with no extra size, the text area matches
            // the bar and the centred text sits in its middle.
            trt.SetAnchors({0, 0}, {1, 1});
            trt.SetSizeDelta({0, 0});
            auto& text = textObject.AddComponent<engine::Text>();
            text.SetText("燃料 70/100");
            text.SetFontSize(36);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
        }
    }
};

std::unique_ptr<backend::SdlApp> OpenOffscreen(benchmark::State& state) {
    backend::SdlOptions options;
    options.offscreen = true;
    options.audio = false;
    options.fixedDeltaTime = 1.0f / 60.0f;
    std::string error;
    auto app = backend::SdlApp::Create(options, error);
    if (!app) {
        // Marks the run as skipped but does not leave the benchmark, so callers must test the
        // returned pointer for null and return themselves.
        state.SkipWithError(error.c_str());
    }
    return app;
}

void BM_OffscreenFrame(benchmark::State& state) {
    auto app = OpenOffscreen(state);
    if (!app) {
        return;
    }
    BoardScene board;
    board.Build();
    app->Attach(board.scene);
    app->RunFrame();  // textures made once, outside the measurement
    for (auto _ : state) {
        app->RunFrame();
    }
    state.counters["spriteTextures"] = static_cast<double>(app->spriteTextureCount());
    state.counters["textTextures"] = static_cast<double>(app->textTextureCount());
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

// The same frame while ten card numbers change every frame (new label textures).
void BM_OffscreenFrameWithChangingLabels(benchmark::State& state) {
    auto app = OpenOffscreen(state);
    if (!app) {
        return;
    }
    BoardScene board;
    board.Build();
    app->Attach(board.scene);
    app->RunFrame();
    int counter = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            // Steps of 13 move one row up and three columns along, and the last index, 117, stays
            // within the 150 labels. The counter never restarts, so the first frame shows 1 to 10
            // and the next 11 to 20, and no label repeats an earlier text.
            board.labels[static_cast<std::size_t>(i * 13)]->SetText(std::to_string(++counter));
        }
        app->RunFrame();
    }
}
BENCHMARK(BM_OffscreenFrameWithChangingLabels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
