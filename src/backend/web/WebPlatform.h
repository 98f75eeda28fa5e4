#pragma once
// The platform of the page: the canvas's size in device pixels, and new tabs for web
// addresses. A page cannot close itself, so asking to quit is noted and the game goes on.

#include <functional>
#include <string>

#include "engine/platform/Platform.h"

namespace backend {

class WebPlatform final : public engine::Platform {
public:
    /// `outputSize` reads the drawing surface's size in pixels when asked.
    explicit WebPlatform(std::function<engine::Vector2()> outputSize)
        : outputSize_(std::move(outputSize)) {}

    engine::Vector2 ScreenSize() const override { return outputSize_(); }
    void Quit() override;
    bool quitRequested() const override { return false; }

protected:
    bool LaunchOpener(const std::string& address) override;

private:
    std::function<engine::Vector2()> outputSize_;
};

}  // namespace backend
