// What showing every label in the player's language costs a frame: an idle frame of the
// started game in Chinese and in English, the same with the labels left alone, and a
// frame in which the language changes and every label looks its text up again.

#include <benchmark/benchmark.h>

#include "game/settings/LocalText.h"
#include "game/settings/Localizer.h"

#include "StartedGame.h"

namespace {

using bench::kFrame;

/// Switches every label's LocalText on or off, to weigh what they cost.
void SwitchLocalTexts(engine::GameObject& root, bool on) {
    if (auto* local = root.GetComponent<game::LocalText>()) {
        local->SetEnabled(on);
    }
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        SwitchLocalTexts(*root.child(i), on);
    }
}

int CountLabels(const engine::GameObject& root) {
    int count = root.GetComponent<game::LocalText>() != nullptr ? 1 : 0;
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        count += CountLabels(*root.child(i));
    }
    return count;
}

struct StartedGame : bench::StartedGame {
    StartedGame() { Steps(60); }
    game::Localizer& language() const { return *built->refs().localizer; }
    double labels() const { return static_cast<double>(CountLabels(*scene->Find("Canvas"))); }
};

StartedGame& Game() {
    static StartedGame game;
    return game;
}

void IdleFrames(benchmark::State& state, game::Language language) {
    StartedGame& game = Game();
    game.language().SetLanguage(language);
    game.scene->Step(kFrame);
    for (auto _ : state) {
        game.scene->Step(kFrame);
    }
    state.counters["labels"] = game.labels();
}

void BM_IdleFrameInChinese(benchmark::State& state) {
    IdleFrames(state, game::Language::Chinese);
}
BENCHMARK(BM_IdleFrameInChinese)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameInEnglish(benchmark::State& state) {
    IdleFrames(state, game::Language::English);
}
BENCHMARK(BM_IdleFrameInEnglish)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithTheLabelsLeftAlone(benchmark::State& state) {
    StartedGame& game = Game();
    SwitchLocalTexts(*game.scene->Find("Canvas"), false);
    for (auto _ : state) {
        game.scene->Step(kFrame);
    }
    SwitchLocalTexts(*game.scene->Find("Canvas"), true);
}
BENCHMARK(BM_IdleFrameWithTheLabelsLeftAlone)->Unit(benchmark::kMicrosecond);

void BM_FrameThatChangesTheLanguage(benchmark::State& state) {
    StartedGame& game = Game();
    bool english = false;
    for (auto _ : state) {
        english = !english;
        game.language().SetLanguage(english ? game::Language::English : game::Language::Chinese);
        game.scene->Step(kFrame);
    }
    state.counters["labels"] = game.labels();
}
BENCHMARK(BM_FrameThatChangesTheLanguage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
