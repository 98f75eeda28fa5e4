// The save of a game on the full board: its size, the time to capture and write it (in
// memory and to the disk, flushed), and the time to read and check it, and to resume it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "StartedGame.h"
#include "engine/platform/Storage.h"
#include "game/StoryManager.h"
#include "game/resume/SaveCapture.h"
#include "game/resume/SaveRestore.h"
#include "game/save/SaveReader.h"
#include "game/save/SaveWriter.h"

namespace {

// Times four stages of a save separately, each starting from a started game: capture with writing
// to text, storing that text, reading it back under the rules, and restoring it into another game.
// Whatever a stage needs from the stages before it is prepared ahead of its timed loop.
game::SaveRules Rules() {
    // Loaded once, on the first call, and kept until the program ends: the returned rules hold a
    // pointer into its card collection, so a plain local would leave that pointer dangling.
    static const game::Content content = [] {
        auto loaded = game::LoadContent(DRILLTRAIN_DATA_DIR);
        if (!loaded) {
            std::fprintf(stderr, "%s\n", loaded.error().c_str());
            std::abort();
        }
        return std::move(loaded).value();
    }();
    game::SaveRules rules;
    rules.catalogue = &content.cards.cardCollection;
    rules.width = static_cast<int>(content.settings.mapSize.x);
    rules.height = static_cast<int>(content.settings.mapSize.y);
    rules.upgradeSlots = content.settings.upgradeSlots.size();
    rules.playerSlots = content.cards.player->slotMax;
    return rules;
}

game::SaveGame Capture(const bench::StartedGame& game) {
    return game::CaptureGame(game.board(), game::SavedOrigin{42, ""});
}

void BM_CaptureAndWriteText(benchmark::State& state) {
    const bench::StartedGame game;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The capture sits inside the loop, so its cost and the writing are timed as one figure.
        const std::string text = game::WriteSave(Capture(game));
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["cells"] = static_cast<double>(Capture(game).cells.size());
}
BENCHMARK(BM_CaptureAndWriteText)->Unit(benchmark::kMillisecond);

void BM_WriteToDisk(benchmark::State& state) {
    const bench::StartedGame game;
    const std::string text = game::WriteSave(Capture(game));
    const auto folder = std::filesystem::temp_directory_path() / "drilltrain-save-bench";
    engine::FileStorage storage(folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage.Write("save.json", text));
    }
    // Runs after the timed loop and deletes the whole folder, so nothing else should be kept under
    // that name.
    std::filesystem::remove_all(folder);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_WriteToDisk)->Unit(benchmark::kMillisecond);

void BM_ReadAndCheck(benchmark::State& state) {
    const bench::StartedGame game;
    const std::string text = game::WriteSave(Capture(game));
    // Built before the loop, since the first call loads the game's content and would otherwise be
    // timed as reading.
    const game::SaveRules rules = Rules();
    for (auto _ : state) {
        auto read = game::ReadSave(text, rules, "save.json");
        benchmark::DoNotOptimize(read.ok());
    }
}
BENCHMARK(BM_ReadAndCheck)->Unit(benchmark::kMillisecond);

void BM_Resume(benchmark::State& state) {
    const bench::StartedGame source;
    const game::SaveGame save = Capture(source);
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh scene on its title each time: the resumed board replaces a new one.
        auto fresh = std::make_unique<bench::StartedGame>(bench::StartedGame::OnTitle{});
        state.ResumeTiming();
        game::RestoreGame(save, *fresh->built->refs().cardManager.Get(),
                          *fresh->built->refs().storyManager.Get());
        // The clock stops before the game is torn down, so only the restore itself is measured.
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
}
// The count is fixed because paused time does not count towards the library's minimum running
// time: left to choose, it could build a great many games just to gather enough timed restores.
BENCHMARK(BM_Resume)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
