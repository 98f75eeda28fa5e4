#pragma once
// What the script driver needs of a backend: run a frame, take a screenshot.

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace app {

class Frontend {
public:
    virtual ~Frontend() = default;
    /// Runs one frame of the scene (input, update, drawing where there is any).
    virtual void RunFrame() = 0;
    /// Writes a PNG of the last frame; false with `error` set when it cannot.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    virtual bool quitRequested() const = 0;
};

/// No window: a fixed step of 1/60 s, as fast as the processor allows.
class HeadlessFrontend final : public Frontend {
public:
    explicit HeadlessFrontend(engine::Scene& scene) : scene_(scene) {}
    void RunFrame() override {
        scene_.Step(kStep);
        // Nothing is heard, but sounds still end when they would.
        scene_.Service<engine::AudioMixer>().Advance(kStep);
    }
    bool Screenshot(const std::string&, std::string& error) override {
        error = "screenshot needs --offscreen or a window; --headless draws nothing";
        return false;
    }
    bool quitRequested() const override {
        return scene_.platform() != nullptr && scene_.platform()->quitRequested();
    }

private:
    static constexpr float kStep = 1.0f / 60.0f;
    engine::Scene& scene_;
};

}  // namespace app
