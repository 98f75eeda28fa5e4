/*
 * Ties the SDL pieces into a running game. Create builds an Impl and opens it, Attach lends it a
 * scene, and RunFrame then polls events, works out the time step, advances the scene, feeds sound
 * and draws. Impl owns the window, renderer, texture caches and drawers, while the scene is only
 * borrowed. Key events update a held-key table and a callback; pointer events go to the attached
 * scene's event system. Either a window event or the platform can end the loop.
 */
#include "backend/sdl/SdlApp.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>

#include "backend/sdl/AudioOutput.h"
#include "backend/sdl/DrawTarget.h"
#include "backend/sdl/FrameReadback.h"
#include "backend/sdl/KeyInput.h"
#include "backend/sdl/PngFiles.h"
#include "backend/sdl/PointerInput.h"
#include "backend/sdl/SdlHandles.h"
#include "backend/sdl/SdlLibrary.h"
#include "backend/sdl/SdlPlatform.h"
#include "backend/sdl/SpriteTextures.h"
#include "backend/sdl/TextTextures.h"
#include "backend/sdl/UiDrawer.h"
#include "backend/sdl/WorldDrawer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/EventSystem.h"

namespace backend {
namespace {

constexpr float kMaxDeltaTime = 0.1f;
// Serves both as the first frame's step, when there is no earlier time to measure from, and as the
// target length when the loop paces itself.
constexpr float kFallbackFrameTime = 1.0f / 60.0f;
constexpr engine::Color kBackground{0.09f, 0.08f, 0.08f, 1.0f};

}  // namespace

struct SdlApp::Impl {
    // Declaration order is teardown order reversed: SDL goes last.
    SdlOptions options;
    SdlLibrary library;
    WindowPtr window;
    RendererPtr renderer;
    SdlPlatform platform;
    // Optional because these are built from the renderer, or from one another, and so can only
    // exist once Open has got that far.
    std::optional<SpriteTextures> sprites;
    std::optional<TextTextures> texts;
    std::optional<UiDrawer> ui;
    std::optional<WorldDrawer> world;
    std::optional<AudioOutput> audio;
    PointerInput pointer;
    engine::Scene* scene = nullptr;
    std::function<void(KeyCode)> onKey;
    // Indexed by the numeric value of KeyCode.
    std::array<bool, kKeyCodeCount> keysHeld{};
    Uint64 lastCounter = 0;
    bool quit = false;
    // The window's size before it went full screen, to go back to.
    int windowedWidth = 0;
    int windowedHeight = 0;

    // The platform's callback captures this, so an Impl must stay at one address; SdlApp keeps it
    // on the heap behind a unique_ptr.
    explicit Impl(const SdlOptions& o)
        : options(o), library(o.offscreen), platform([this] { return OutputSize(); }) {}

    // Gives 0 x 0 until Open has made the renderer, so the platform's callback can run before
    // then.
    engine::Vector2 OutputSize() const {
        int w = 0;
        int h = 0;
        if (renderer) {
            SDL_GetRendererOutputSize(renderer.get(), &w, &h);
        }
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    bool Open(std::string& error);
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    float NextDeltaTime();
    void Draw();
    void FeedAudio(float dt);
    void ToggleFullscreen() {
        SDL_Window* w = window.get();
        const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (!full) {
            // Saved before the switch, because afterwards SDL would report the full-screen size.
            SDL_GetWindowSize(w, &windowedWidth, &windowedHeight);
            SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
            return;
        }
        SDL_SetWindowFullscreen(w, 0);
        // Not every window manager gives the window its size back, and some give it late:
        // ask for it, so that the next frame is laid out for the window it is drawn in.
        if (windowedWidth > 0 && windowedHeight > 0) {
            SDL_SetWindowSize(w, windowedWidth, windowedHeight);
        }
    }
};

// Builds things in the order they depend on each other: window, renderer, font, caches, drawers,
// sound. A failure before sound returns false with the reason in error; a missing sound device
// does not fail the opening, it only leaves the game silent.
bool SdlApp::Impl::Open(std::string& error) {
    if (!library.ok()) {
        error = library.error();
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags));
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // Offscreen pins the software renderer: it draws the same pixels on every machine.
    if (!options.offscreen) {
        Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
        if (options.vsync) {
            rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
        }
        renderer.reset(SDL_CreateRenderer(window.get(), -1, rendererFlags));
    }
    // Reached offscreen and also when no accelerated renderer could be made.
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    // Whether presenting waits for the display; when it does not, the loop paces itself.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // From here on the option records what was granted, not what was asked. RunFrame reads it to
    // decide whether to sleep, so a renderer without vsync must turn it off or the loop would run
    // unpaced.
    options.vsync =
        options.vsync && !options.offscreen && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    texts.emplace(*renderer, ResolveFontPath(options));
    // Checked here so that an unusable font makes Create fail with a message.
    if (!texts->CheckFont(error)) {
        return false;
    }
    sprites.emplace(*renderer, options.smoothTextures);
    ui.emplace(*sprites, *texts);
    world.emplace(*sprites, *texts);
    if (options.audio) {
        audio.emplace();
    }
    return true;
}

void SdlApp::Impl::HandleKey(const SDL_KeyboardEvent& key) {
    const std::optional<KeyCode> code = KeyOfScancode(key.keysym.scancode);
    if (!code) {
        return;
    }
    const auto slot = static_cast<std::size_t>(*code);
    // Updated ahead of the repeat test, so releases are recorded too; only a fresh press goes on
    // to the callback.
    keysHeld[slot] = key.type == SDL_KEYDOWN;
    if (key.type != SDL_KEYDOWN || key.repeat != 0) {
        return;
    }
    if (*code == KeyCode::F11) {
        ToggleFullscreen();
    }
    if (onKey) {
        onKey(*code);
    }
}

void SdlApp::Impl::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit = true;
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                quit = true;
            }
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            return;
        default:
            break;
    }
    // Quit and key events were handled above without a scene; pointer events need its event system
    // and are dropped when none is attached.
    if (scene == nullptr) {
        return;
    }
    int ww = 0;
    int wh = 0;
    // Asked for at each event, since the window may have been resized since the last one.
    SDL_GetWindowSize(window.get(), &ww, &wh);
    const PointerSpace space{{static_cast<float>(ww), static_cast<float>(wh)}, OutputSize()};
    pointer.Handle(event, space, scene->Service<engine::EventSystem>());
}

// A fixed step bypasses the clock entirely, which makes runs repeatable. Otherwise the step is the
// time since the previous call, limited to 0.1 s: after a 2.5 s stall the game advances 0.1 s, and
// the rest is dropped, not made up later, because lastCounter has already moved to now.
float SdlApp::Impl::NextDeltaTime() {
    if (options.fixedDeltaTime > 0.0f) {
        return options.fixedDeltaTime;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = kFallbackFrameTime;
    if (lastCounter != 0) {
        dt = static_cast<float>(static_cast<double>(now - lastCounter) /
                                static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    lastCounter = now;
    // A stall (a dragged window, a breakpoint) must not throw the game far ahead.
    return std::clamp(dt, 0.0f, kMaxDeltaTime);
}

void SdlApp::Impl::Draw() {
    SDL_Renderer* r = renderer.get();
    // A clip rect outlives the frame it was set in, so one left by the previous drawing would cut
    // into this one.
    SDL_RenderSetClipRect(r, nullptr);
    const engine::Color background =
        scene != nullptr ? WorldDrawer::Background(*scene, kBackground) : kBackground;
    // Alpha is forced to 1 whatever the scene's background holds, so the frame starts opaque.
    const SDL_Color clear = ToSdlColor({background.r, background.g, background.b, 1.0f});
    SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(r);
    if (scene == nullptr) {
        return;
    }
    const DrawTarget target{r, OutputSize()};
    // The world goes first so that the UI lies on top of it.
    world->Draw(*scene, target);
    ui->Draw(*scene, target);
    // Pictures of sprites that are gone are dropped once a second or so.
    if (scene->frameCount() % 60 == 0) {
        sprites->EvictGone();
    }
}

void SdlApp::Impl::FeedAudio(float dt) {
    if (scene == nullptr) {
        return;
    }
    engine::AudioMixer& mixer = scene->Service<engine::AudioMixer>();
    if (!audio || !audio->available()) {
        // Silent without a sound device, but sounds still end when they would.
        mixer.Advance(dt);
        return;
    }
    // With a device, the amount mixed follows the gap in the queue, not dt. Capturing the mixer by
    // reference is enough because Feed calls the function before it returns.
    audio->Feed([&mixer](float* samples, int frames, int sampleRate) {
        mixer.Mix(samples, frames, sampleRate);
    });
}

SdlApp::SdlApp(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Detaches so that the scene is not left pointing at a platform that dies with impl_. This touches
// the scene, which must therefore still be alive.
SdlApp::~SdlApp() {
    Detach();
}

std::unique_ptr<SdlApp> SdlApp::Create(const SdlOptions& options, std::string& error) {
    auto impl = std::make_unique<Impl>(options);
    // On failure the Impl goes out of scope and releases whatever Open had managed to create.
    if (!impl->Open(error)) {
        return nullptr;
    }
    // The constructor is private, which make_unique could not reach.
    return std::unique_ptr<SdlApp>(new SdlApp(std::move(impl)));
}

engine::Platform& SdlApp::platform() {
    return impl_->platform;
}

void SdlApp::Attach(engine::Scene& scene) {
    impl_->scene = &scene;
    scene.SetPlatform(&impl_->platform);
}

void SdlApp::Detach() {
    // The scene's platform is cleared only if it is still this one; another set in the meantime is
    // kept. A second Detach finds no scene and changes nothing.
    if (impl_->scene != nullptr && impl_->scene->platform() == &impl_->platform) {
        impl_->scene->SetPlatform(nullptr);
    }
    impl_->scene = nullptr;
}

void SdlApp::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        impl_->HandleEvent(event);
    }
}

// Quitting is tested at three points: on entry, after the events so that a closed window does not
// step the scene again, and at the end because the step itself may ask to quit.
bool SdlApp::RunFrame() {
    if (quitRequested()) {
        return false;
    }
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    PumpEvents();
    if (quitRequested()) {
        return false;
    }
    const float dt = impl_->NextDeltaTime();
    if (impl_->scene != nullptr) {
        impl_->scene->Step(dt);
    }
    // Runs after the step, so sounds the scene starts in it can be part of this frame's mix.
    impl_->FeedAudio(dt);
    if (impl_->options.drawEveryFrame) {
        impl_->Draw();
        SDL_RenderPresent(impl_->renderer.get());
    }
    if (!impl_->options.vsync && !impl_->options.offscreen) {
        // Without vsync the loop keeps to about 60 frames a second.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        const double left = static_cast<double>(kFallbackFrameTime) - spent;
        // If 5 ms were spent, about 11.67 ms are left and the delay is cut to 11. Rests of 1 ms or
        // less are not slept. Offscreen runs skip this and go as fast as they can.
        if (left > 0.001) {
            SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
    return !quitRequested();
}

void SdlApp::Render() {
    impl_->Draw();
}

engine::Bitmap SdlApp::ReadFrame(std::string& error) {
    // Drawn afresh because SDL does not promise what the back buffer holds after a present.
    impl_->Draw();
    return ReadRendererPixels(*impl_->renderer, error);
}

bool SdlApp::Screenshot(const std::string& path, std::string& error) {
    const engine::Bitmap frame = ReadFrame(error);
    // ReadFrame has already filled in error here.
    if (frame.empty()) {
        return false;
    }
    return SavePng(frame, path, error);
}

void SdlApp::SetKeyCallback(std::function<void(KeyCode)> onKey) {
    impl_->onKey = std::move(onKey);
}

// Reflects the events pumped so far, so it changes only when PumpEvents runs.
bool SdlApp::IsKeyHeld(KeyCode key) const {
    return impl_->keysHeld[static_cast<std::size_t>(key)];
}

void SdlApp::ToggleFullscreen() {
    impl_->ToggleFullscreen();
}

bool SdlApp::quitRequested() const {
    return impl_->quit || impl_->platform.quitRequested();
}

engine::Vector2 SdlApp::outputSize() const {
    return impl_->OutputSize();
}

// False both when the options turned sound off and when no device opened.
bool SdlApp::audioAvailable() const {
    return impl_->audio && impl_->audio->available();
}

std::size_t SdlApp::spriteTextureCount() const {
    // The cache is present in any SdlApp, since Create hands one out only after Open has
    // succeeded.
    return impl_->sprites->size();
}

std::size_t SdlApp::textTextureCount() const {
    return impl_->texts->size();
}

}  // namespace backend
