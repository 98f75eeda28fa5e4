// A frame of the started game while a chat types three bubbles at once, against an idle
// frame of the same game with no chat on screen.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/content/Content.h"
#include "game/dialog/Dialog.h"
#include "game/dialog/DialogManager.h"
#include "game/scene/GameScene.h"
#include "game/screen/PrivacyAgreement.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A started game with the story written to the log, so that no chat shows by itself.
struct StartedGame {
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<game::GameScene> built;

    StartedGame() {
        auto loaded = game::LoadContent(DRILLTRAIN_DATA_DIR);
        if (!loaded) {
            std::fprintf(stderr, "%s\n", loaded.error().c_str());
            std::abort();
        }
        scene = std::make_unique<engine::Scene>(42);
        game::GameScene::Switches switches;
        switches.skipStory = true;
        built = game::GameScene::Build(*scene, loaded.value(), switches);
        scene->Step(kFrame);
        scene->DestroyImmediate(built->refs().privacyAgreement->gameObject());
        built->refs().gameManager->StartButtonDown();
        while (!built->refs().cardManager->playerDisplay) {
            scene->Step(kFrame);
        }
        for (int i = 0; i < 180; ++i) {
            scene->Step(kFrame);
        }
    }
    ~StartedGame() {
        scene.reset();
        built.reset();
    }
    game::DialogManager& dialogs() const { return *built->refs().dialogManager; }
};

StartedGame& Game() {
    static StartedGame game;
    return game;
}

/// Three bubbles shown at once, each at the start of a line long enough to type for
/// the whole of a measured stretch.
void ShowThreeBubbles(StartedGame& game) {
    game::DialogManager& dialogs = game.dialogs();
    dialogs.CloseDialogPanel();
    game.scene->Step(kFrame);  // the closed bubbles' objects go
    game::Chat chat;
    chat.chatID = "Bench";
    const std::string line =
        "一路挖下来，燃料、钻头、车厢，一样都没有白费。原来一直在等着我的，是这片安静的光。";
    chat.contents = {line, line, line};
    dialogs.StartChat(chat, game.built->refs().cardManager->playerDisplay.Get());
    dialogs.NextDialog();
    dialogs.NextDialog();
}

void BM_FrameTypingThreeBubbles(benchmark::State& state) {
    StartedGame& game = Game();
    constexpr int kFramesPerChat = 30;  // half a second: every bubble is still typing
    int frame = kFramesPerChat;
    for (auto _ : state) {
        if (frame == kFramesPerChat) {
            state.PauseTiming();
            ShowThreeBubbles(game);
            frame = 0;
            state.ResumeTiming();
        }
        game.scene->Step(kFrame);
        ++frame;
    }
    bool typing = true;
    for (const auto& bubble : game.dialogs().shownDialogs()) {
        typing = typing && bubble && bubble->isTyping();
    }
    state.counters["allTyping"] = typing ? 1.0 : 0.0;
    game.dialogs().CloseDialogPanel();
    game.scene->Step(kFrame);
}
BENCHMARK(BM_FrameTypingThreeBubbles)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
    StartedGame& game = Game();
    for (auto _ : state) {
        game.scene->Step(kFrame);
    }
    state.counters["bubbles"] = static_cast<double>(game.dialogs().shownDialogs().size());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
