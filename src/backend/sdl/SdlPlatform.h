#pragma once
// The platform of a windowed (or offscreen) SDL run: the renderer's output size, a quit
// flag, and the desktop's opener for web addresses.

#include <functional>
#include <string>

#include "engine/platform/Platform.h"

namespace backend {

class SdlPlatform final : public engine::Platform {
public:
    /// `outputSize` reads the renderer's output size in pixels when asked.
    explicit SdlPlatform(std::function<engine::Vector2()> outputSize)
        : outputSize_(std::move(outputSize)) {}

    engine::Vector2 ScreenSize() const override { return outputSize_(); }
    void Quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }

protected:
    bool LaunchOpener(const std::string& address) override {
        return engine::SpawnSystemOpener(address);
    }

private:
    std::function<engine::Vector2()> outputSize_;
    bool quit_ = false;
};

}  // namespace backend
