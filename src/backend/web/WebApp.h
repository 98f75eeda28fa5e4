#pragma once
// The browser front of the game: a WebGL canvas at the device's pixel density, the frame
// loop run by the browser's frame callback (layout → scene step → sound → drawing), touch,
// mouse and keys. No browser type shows here, so the app needs no emscripten headers.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/common/KeyCode.h"
#include "backend/web/WebOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace backend {

class WebApp {
public:
    /// Makes the WebGL context on the canvas. nullptr with `error` set when the browser
    /// offers no WebGL.
    static std::unique_ptr<WebApp> Create(const WebOptions& options, std::string& error);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    /// The platform to hand the scene (Attach does it).
    engine::Platform& platform();
    /// Runs and draws `scene` from now on, takes input to it and gives it this platform.
    /// The scene must stay alive until Detach or the app's end.
    void Attach(engine::Scene& scene);
    void Detach();

    /// Runs a frame each time the browser is about to paint, with the time since the last
    /// as the frame's duration, until StopLoop.
    void StartLoop();
    void StopLoop();

    /// One frame of `deltaTime` seconds without drawing (for scripts, which run many
    /// frames at once; the next painted frame shows where they ended).
    void Step(float deltaTime);
    /// Draws the scene as it is now.
    void Render();

    /// Called for each key press the game may use (repeats excluded).
    void SetKeyCallback(std::function<void(KeyCode)> onKey);

    /// The canvas's size in device pixels (the screen size the scene sees).
    engine::Vector2 outputSize() const;
    /// An output pixel position as CSS pixels from the viewport's top-left (where a
    /// finger would touch it).
    engine::Vector2 ToClient(engine::Vector2 output) const;
    bool audioRunning() const;

    struct FrameStats {
        std::uint64_t frames = 0;  ///< frames the browser's callback ran
        double busyMs = 0.0;       ///< time spent in those callbacks
        double drawMs = 0.0;       ///< of which drawing
        int drawCalls = 0;         ///< draw calls of the last drawing
        std::size_t spriteTextures = 0;
        std::size_t textTextures = 0;
    };
    FrameStats frameStats() const;

private:
    struct Impl;
    explicit WebApp(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace backend
