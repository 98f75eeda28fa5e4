/*
 * Runs the game in a browser page: opens a WebGL context on the canvas, then lets the browser's
 * frame callback step the attached scene, feed the sound output and draw. The browser's C
 * callbacks carry a raw pointer to the Impl, which holds the state they share with the public
 * methods, so they are unhooked before it dies. GL objects sit apart in GlResources, since a lost
 * context takes them along and they are rebuilt when it returns. Create must succeed before a
 * scene can be attached; StartLoop then drives frames, while Step and Render do the two halves by
 * hand.
 */
#include "backend/web/WebApp.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <optional>

#include "backend/web/AudioOutput.h"
#include "backend/web/CanvasSurface.h"
#include "backend/web/KeyInput.h"
#include "backend/web/PointerInput.h"
#include "backend/web/QuadBatch.h"
#include "backend/web/SpriteTextures.h"
#include "backend/web/TextTextures.h"
#include "backend/web/UiDrawer.h"
#include "backend/web/WebPlatform.h"
#include "backend/web/WorldDrawer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"

namespace backend {
namespace {

constexpr float kMaxDeltaTime = 0.1f;
constexpr float kFirstFrameTime = 1.0f / 60.0f;
constexpr engine::Color kBackground{0.09f, 0.08f, 0.08f, 1.0f};

}  // namespace

/// Everything that lives in the WebGL context, made again when a lost context comes back.
struct GlResources {
    // The order of the members matters: both drawers keep references to the two texture stores, so
    // the stores are built before them and destroyed after them.
    QuadBatch batch;
    SpriteTextures sprites;
    TextTextures texts;
    UiDrawer ui{sprites, texts};
    WorldDrawer world{sprites, texts};

    explicit GlResources(bool smooth) : sprites(smooth) {}
};

// Stays at one heap address for its whole life, because the platform's lambda and the browser
// callbacks hold `this`.
struct WebApp::Impl {
    WebOptions options;
    CanvasSurface surface;
    WebPlatform platform;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::unique_ptr<GlResources> gl;
    bool contextLost = false;
    std::optional<PointerInput> pointer;
    std::optional<AudioOutput> audio;
    // Borrowed, not owned; null while nothing is attached, and frames then only clear the canvas.
    engine::Scene* scene = nullptr;
    std::function<void(KeyCode)> onKey;
    bool looping = false;
    long frameRequest = 0;  ///< the browser's pending frame callback, 0: none
    // Browser timestamp of the last frame in milliseconds; a negative value means there is none to
    // measure from.
    double lastFrameTime = -1.0;
    FrameStats stats;

    // The lambda asks the surface at each call instead of keeping a size, so the scene sees a
    // resized canvas after the next Sync.
    explicit Impl(const WebOptions& o)
        : options(o), surface(o.canvas), platform([this] { return surface.outputSize(); }) {}

    bool Open(std::string& error);
    bool MakeResources(std::string& error);
    void Frame(double now);
    void Draw();
    void FeedAudio();

    static EM_BOOL OnFrame(double now, void* user);
    static EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* user);
    static EM_BOOL OnContextLost(int, const void*, void* user);
    static EM_BOOL OnContextRestored(int, const void*, void* user);
};

EM_BOOL WebApp::Impl::OnFrame(double now, void* user) {
    auto& impl = *static_cast<WebApp::Impl*>(user);
    // This request is spent. It is cleared before the frame runs, so a StopLoop called from inside
    // the frame has no stale id to cancel and only turns `looping` off.
    impl.frameRequest = 0;
    impl.Frame(now);
    // One request at a time, so that stopping can take back the one pending.
    if (impl.looping) {
        impl.frameRequest = emscripten_request_animation_frame(OnFrame, &impl);
    }
    return EM_FALSE;
}

EM_BOOL WebApp::Impl::OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* user) {
    auto& impl = *static_cast<WebApp::Impl*>(user);
    const std::optional<KeyCode> key = KeyOfCode(event->code);
    if (!key) {
        return EM_FALSE;  // the browser's own (F11, shortcuts, typing elsewhere)
    }
    // A held key reaches the game once, but its repeats still return EM_TRUE below, or holding an
    // arrow would scroll the page.
    if (!event->repeat && impl.onKey) {
        impl.onKey(*key);
    }
    return EM_TRUE;  // no scrolling by the arrows or the space bar
}

EM_BOOL WebApp::Impl::OnContextLost(int, const void*, void* user) {
    auto& impl = *static_cast<WebApp::Impl*>(user);
    // The loop keeps running: the scene is stepped and sound is fed as before, and only Draw holds
    // back while this is set.
    impl.contextLost = true;
    engine::Debug::LogWarning("the drawing context was lost; waiting for it to come back");
    return EM_TRUE;  // asks the browser to restore it
}

EM_BOOL WebApp::Impl::OnContextRestored(int, const void*, void* user) {
    auto& impl = *static_cast<WebApp::Impl*>(user);
    std::string error;
    // The old objects belong to the lost context, so they go before new ones are made. If making
    // them fails, `gl` stays empty and `contextLost` stays true, and Draw goes on skipping.
    impl.gl.reset();
    if (impl.MakeResources(error)) {
        impl.contextLost = false;
    } else {
        engine::Debug::LogError(error);
    }
    return EM_TRUE;
}

// Hooks up the browser callbacks and input last, once the context and its resources exist, so a
// failed start leaves no callback pointing at an Impl that Create is about to drop.
bool WebApp::Impl::Open(std::string& error) {
    surface.Sync();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;  // the page behind never shows through
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    context = emscripten_webgl_create_context(surface.selector().c_str(), &attributes);
    // Emscripten reports failure as zero or a negative code, so only a positive handle is a
    // context.
    if (context <= 0) {
        error = "this browser offers no WebGL to draw with";
        return false;
    }
    // GL calls go to the current context, so this must come before MakeResources.
    emscripten_webgl_make_context_current(context);
    if (!MakeResources(error)) {
        return false;
    }
    const char* canvas = surface.selector().c_str();
    emscripten_set_webglcontextlost_callback(canvas, this, EM_TRUE, OnContextLost);
    emscripten_set_webglcontextrestored_callback(canvas, this, EM_TRUE, OnContextRestored);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKeyDown);
    pointer.emplace(surface);
    if (options.audio) {
        audio.emplace();
    }
    return true;
}

// Builds the new set aside and moves it into `gl` only once the batch has initialised, so `gl`
// holds either a working set or what it held before. Used both at the start and after a context
// comes back.
bool WebApp::Impl::MakeResources(std::string& error) {
    auto made = std::make_unique<GlResources>(options.smoothTextures);
    if (!made->batch.Init(error)) {
        return false;
    }
    gl = std::move(made);
    return true;
}

void WebApp::Impl::Frame(double now) {
    const double started = emscripten_get_now();
    // Before the step, so that layout and drawing in this frame work with the same canvas size.
    surface.Sync();
    float dt = kFirstFrameTime;
    if (lastFrameTime >= 0.0) {
        // The browser gives milliseconds, the scene takes seconds: 16 ms apart gives 0.016, while
        // a 5000 ms gap gives 5.0 and is cut to 0.1 below.
        dt = static_cast<float>((now - lastFrameTime) / 1000.0);
    }
    lastFrameTime = now;
    // A hidden tab gets no frames: coming back must not throw the game far ahead.
    dt = std::clamp(dt, 0.0f, kMaxDeltaTime);
    if (scene != nullptr) {
        scene->Step(dt);
    }
    FeedAudio();
    const double drawStarted = emscripten_get_now();
    Draw();
    const double ended = emscripten_get_now();
    ++stats.frames;
    // Busy time covers the step, the sound and the drawing, so the drawing time is a part of it
    // and not an addition to it.
    stats.busyMs += ended - started;
    stats.drawMs += ended - drawStarted;
}

void WebApp::Impl::Draw() {
    if (contextLost || !gl) {
        return;
    }
    const engine::Color background =
        scene != nullptr ? WorldDrawer::Background(*scene, kBackground) : kBackground;
    const engine::Vector2 size = surface.outputSize();
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    // glClear obeys the scissor test, so a clip rectangle still in force would leave the old
    // picture standing outside it.
    glDisable(GL_SCISSOR_TEST);
    // Alpha is fixed at 1, whatever the camera's background colour says.
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (scene == nullptr) {
        return;
    }
    gl->batch.Begin(size);
    // World and interface share one batch, and the world goes first so that the interface covers
    // it.
    gl->world.Draw(*scene, gl->batch);
    gl->ui.Draw(*scene, gl->batch);
    gl->batch.End();
    stats.drawCalls = gl->batch.drawCalls();
    // Pictures of sprites that are gone are dropped once a second or so.
    if (scene->frameCount() % 60 == 0) {
        gl->sprites.EvictGone();
    }
}

void WebApp::Impl::FeedAudio() {
    if (!audio || scene == nullptr) {
        return;
    }
    engine::AudioMixer& mixer = scene->Service<engine::AudioMixer>();
    audio->Feed([&mixer](float* samples, int frames, int sampleRate) {
        mixer.Mix(samples, frames, sampleRate);
    });
}

WebApp::WebApp(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Takes things down in order of dependence: no more frames, then the scene let go while the
// pointer input still exists, then the callbacks that hold the Impl, and the GL objects before the
// context they live in.
WebApp::~WebApp() {
    StopLoop();
    Detach();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    const char* canvas = impl_->surface.selector().c_str();
    emscripten_set_webglcontextlost_callback(canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_webglcontextrestored_callback(canvas, nullptr, EM_TRUE, nullptr);
    impl_->pointer.reset();
    impl_->gl.reset();
    if (impl_->context > 0) {
        emscripten_webgl_destroy_context(impl_->context);
    }
}

std::unique_ptr<WebApp> WebApp::Create(const WebOptions& options, std::string& error) {
    auto impl = std::make_unique<Impl>(options);
    if (!impl->Open(error)) {
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach, hence the plain `new`.
    return std::unique_ptr<WebApp>(new WebApp(std::move(impl)));
}

engine::Platform& WebApp::platform() {
    return impl_->platform;
}

void WebApp::Attach(engine::Scene& scene) {
    impl_->scene = &scene;
    scene.SetPlatform(&impl_->platform);
    impl_->pointer->SetTarget(&scene.Service<engine::EventSystem>());
}

void WebApp::Detach() {
    if (impl_->pointer) {
        impl_->pointer->SetTarget(nullptr);
    }
    // The platform is taken back only if it is still this one, so a scene that was since given
    // another keeps it. A second call finds no scene and changes nothing.
    if (impl_->scene != nullptr && impl_->scene->platform() == &impl_->platform) {
        impl_->scene->SetPlatform(nullptr);
    }
    impl_->scene = nullptr;
}

void WebApp::StartLoop() {
    if (impl_->looping) {
        return;
    }
    impl_->looping = true;
    // Forgets the time before a pause, so the first frame after a restart lasts 1/60 s instead of
    // the whole gap.
    impl_->lastFrameTime = -1.0;
    impl_->frameRequest = emscripten_request_animation_frame(Impl::OnFrame, impl_.get());
}

void WebApp::StopLoop() {
    impl_->looping = false;
    if (impl_->frameRequest != 0) {
        emscripten_cancel_animation_frame(impl_->frameRequest);
        impl_->frameRequest = 0;
    }
}

// The duration goes to the scene as given, without the clamp of painted frames, and neither the
// statistics nor the frame clock move.
void WebApp::Step(float deltaTime) {
    if (impl_->scene != nullptr) {
        impl_->scene->Step(deltaTime);
    }
}

void WebApp::Render() {
    impl_->surface.Sync();
    impl_->Draw();
}

void WebApp::SetKeyCallback(std::function<void(KeyCode)> onKey) {
    impl_->onKey = std::move(onKey);
}

engine::Vector2 WebApp::outputSize() const {
    return impl_->surface.outputSize();
}

engine::Vector2 WebApp::ToClient(engine::Vector2 output) const {
    return impl_->surface.ToClient(output);
}

bool WebApp::audioRunning() const {
    return impl_->audio && impl_->audio->running();
}

WebApp::FrameStats WebApp::frameStats() const {
    // Counters come from a copy, while the texture counts are read at the time of asking and stay
    // 0 when there are no GL resources.
    FrameStats stats = impl_->stats;
    if (impl_->gl) {
        stats.spriteTextures = impl_->gl->sprites.size();
        stats.textTextures = impl_->gl->texts.size();
    }
    return stats;
}

}  // namespace backend
