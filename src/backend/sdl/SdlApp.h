#pragma once
// The SDL2 front of the game: a portrait window (or an offscreen surface), the frame loop
// (events → event system → scene step → sound → drawing → present), screenshots and the
// keys the game may react to. No SDL type shows here, so the app needs no SDL headers.

#include <functional>
#include <memory>
#include <string>

#include "backend/common/KeyCode.h"
#include "backend/sdl/SdlOptions.h"
#include "engine/core/Bitmap.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace backend {

class SdlApp {
public:
    /// Opens the window (or the offscreen surface), the renderer, the font and the sound
    /// device. nullptr with `error` set (naming the file for a missing font) on failure.
    static std::unique_ptr<SdlApp> Create(const SdlOptions& options, std::string& error);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    /// The platform to hand the scene (Attach does it).
    engine::Platform& platform();
    /// Runs and draws `scene` from now on and gives it this platform. The scene must stay
    /// alive until Detach or the app's end.
    void Attach(engine::Scene& scene);
    void Detach();

    /// One frame: events, the scene's step, sound, drawing, present. False once quitting
    /// (window closed or the game asked to quit).
    bool RunFrame();
    /// Handles pending window, key and pointer events (RunFrame does it first).
    void PumpEvents();
    /// Draws the scene as it is now into the frame, without presenting it.
    void Render();
    /// Draws the scene as it is now and writes it as a PNG of the output size.
    bool Screenshot(const std::string& path, std::string& error);
    /// Draws the scene as it is now and returns its pixels (rows top first).
    engine::Bitmap ReadFrame(std::string& error);

    /// Called for each key press the game may use (repeats excluded). F11 also toggles
    /// fullscreen on its own.
    void SetKeyCallback(std::function<void(KeyCode)> onKey);
    bool IsKeyHeld(KeyCode key) const;
    void ToggleFullscreen();

    bool quitRequested() const;
    /// The renderer's output size in pixels (the screen size the scene sees).
    engine::Vector2 outputSize() const;
    bool audioAvailable() const;
    /// Cached textures of sprites and of text labels (for tests and benchmarks).
    std::size_t spriteTextureCount() const;
    std::size_t textTextureCount() const;

private:
    struct Impl;
    explicit SdlApp(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace backend
