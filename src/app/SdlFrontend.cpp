/*
 * Runs the game on the SDL backend. RunSdl turns the options into backend settings, creates the
 * backend, builds the session on its platform, attaches the scene and the keys, and lends session
 * and front end to `run`, whose result becomes the exit code. SdlFrontend only passes calls on to
 * the backend.
 */
#include "app/SdlFrontend.h"

#include <ostream>

#include "app/DesktopKeys.h"
#include "app/Frontend.h"
#include "backend/sdl/SdlApp.h"
#include "backend/sdl/SdlLibrary.h"
#include "backend/sdl/SdlOptions.h"

namespace app {
namespace {

class SdlFrontend final : public Frontend {
public:
    explicit SdlFrontend(backend::SdlApp& sdl) : sdl_(sdl) {}
    void RunFrame() override { sdl_.RunFrame(); }
    bool Screenshot(const std::string& path, std::string& error) override {
        return sdl_.Screenshot(path, error);
    }
    bool quitRequested() const override { return sdl_.quitRequested(); }

private:
    // Borrowed: RunSdl owns the backend and keeps it alive longer than this front end.
    backend::SdlApp& sdl_;
};

}  // namespace

int RunSdl(const Options& options, const GameSession::Config& config,
           const std::function<int(GameSession&, Frontend&)>& run, std::ostream& err) {
    const bool offscreen = options.mode == Mode::Offscreen;
    // Checked before the backend is created, so the user gets advice on other modes instead of a
    // backend error.
    if (!offscreen && !backend::DisplayAvailable()) {
        err << "drilltrain: no display to open a window on; use --headless or --offscreen\n";
        return 2;
    }
    backend::SdlOptions sdlOptions;
    sdlOptions.offscreen = offscreen;
    sdlOptions.fontPath = options.fontPath;
    if (options.size) {
        sdlOptions.width = options.size->width;
        sdlOptions.height = options.size->height;
    }
    // Offscreen runs are for pictures and scripts: they open no sound device.
    sdlOptions.audio = !offscreen;
    // The bot offscreen wants only its pictures; a window shows every frame to watch it.
    sdlOptions.drawEveryFrame = !(offscreen && options.bot);
    // Scripts and screenshots replay the same frames whatever the machine's speed.
    if (offscreen || !options.scriptPath.empty() || !options.screenshotPath.empty()) {
        sdlOptions.fixedDeltaTime = 1.0f / 60.0f;
    }
    std::string error;
    std::unique_ptr<backend::SdlApp> sdl = backend::SdlApp::Create(sdlOptions, error);
    if (!sdl) {
        err << "drilltrain: " << error << '\n';
        return 2;
    }
    // A copy, because the caller's config is const and the sound choice depends on whether a sound
    // device opened.
    GameSession::Config sessionConfig = config;
    if (!sdl->audioAvailable()) {
        sessionConfig.sounds = game::SoundData::LengthsOnly;
    }
    // The session uses the backend's platform, so it is declared after `sdl` and destroyed before
    // it.
    auto session = GameSession::Create(sessionConfig, &sdl->platform(), error);
    if (!session) {
        err << "drilltrain: " << error << '\n';
        return 2;
    }
    sdl->Attach(session->scene());
    DesktopKeys keys(*session);
    sdl->SetKeyCallback([&keys](backend::KeyCode key) { keys.OnKey(key); });
    SdlFrontend frontend(*sdl);
    const int code = run(*session, frontend);
    // The callback refers to `keys`, which dies at return while the backend still lives. The scene
    // is likewise detached before the session is destroyed.
    sdl->SetKeyCallback(nullptr);
    sdl->Detach();
    return code;
}

}  // namespace app
