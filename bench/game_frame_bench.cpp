// One frame of the real game on the full board (board 3, every card shown, the story's
// chats skipped), drawn by the SDL backend offscreen with the software renderer: the
// desktop's side of the page's benchmark (bench/web/page-bench.mjs), at a desktop
// window's size and at a phone's.

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/Driver.h"
#include "app/Frontend.h"
#include "app/GameSession.h"
#include "app/Script.h"
#include "backend/sdl/SdlApp.h"

namespace {

class OffscreenFrontend final : public app::Frontend {
public:
    explicit OffscreenFrontend(backend::SdlApp& sdl) : sdl_(sdl) {}
    void RunFrame() override { sdl_.RunFrame(); }
    bool Screenshot(const std::string&, std::string& error) override {
        error = "not here";
        return false;
    }
    bool quitRequested() const override { return sdl_.quitRequested(); }

private:
    backend::SdlApp& sdl_;
};

void BM_FullBoardFrame(benchmark::State& state) {
    backend::SdlOptions options;
    options.offscreen = true;
    options.audio = false;
    options.fixedDeltaTime = 1.0f / 60.0f;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    std::string error;
    auto sdl = backend::SdlApp::Create(options, error);
    if (!sdl) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::GameSession::Config config;
    config.dataDir = DRILLTRAIN_DATA_DIR;
    config.seed = 3;
    config.showAllMap = true;
    config.skipStory = true;  // the board alone, no chat on top
    auto session = app::GameSession::Create(config, &sdl->platform(), error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    sdl->Attach(session->scene());
    OffscreenFrontend frontend(*sdl);
    app::Driver driver(*session, frontend, std::nullopt);
    std::istringstream script("start\nwait 2\n");
    std::ostringstream out;
    driver.Run(app::ParseScript(script).commands, out, error);
    for (auto _ : state) {
        sdl->RunFrame();
    }
    state.counters["spriteTextures"] = static_cast<double>(sdl->spriteTextureCount());
    sdl->Detach();
}
// A desktop window and a phone's screen in device pixels.
BENCHMARK(BM_FullBoardFrame)->Args({540, 960})->Args({1170, 2532})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
