// A frame of the started game while a chat types three bubbles at once, against an idle
// frame of the same game with no chat on screen.

#include <benchmark/benchmark.h>

#include <memory>

#include "game/dialog/Dialog.h"
#include "game/dialog/DialogManager.h"

#include "AllocationCounter.h"
#include "StartedGame.h"

namespace {

using bench::kFrame;

/// The started game, left to settle for three seconds.
struct StartedGame : bench::StartedGame {
    StartedGame() { Steps(180); }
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
    long allocations = 0;
    for (auto _ : state) {
        if (frame == kFramesPerChat) {
            state.PauseTiming();
            ShowThreeBubbles(game);
            frame = 0;
            state.ResumeTiming();
        }
        // Counted round the frame alone: showing the bubbles is not a typing frame.
        const long before = bench::AllocationCount().load();
        game.scene->Step(kFrame);
        allocations += bench::AllocationCount().load() - before;
        ++frame;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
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
