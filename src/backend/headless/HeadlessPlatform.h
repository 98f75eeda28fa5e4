#pragma once
// The platform with no window: a fixed screen size, a quit flag and a record of the
// web addresses the game asked to open (nothing is really opened).

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace backend {

class HeadlessPlatform final : public engine::Platform {
public:
    explicit HeadlessPlatform(engine::Vector2 screenSize = {1080.0f, 1920.0f})
        : screenSize_(screenSize) {}

    engine::Vector2 ScreenSize() const override { return screenSize_; }
    void SetScreenSize(engine::Vector2 size) { screenSize_ = size; }
    void Quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }

    const std::vector<std::string>& openedAddresses() const { return opened_; }

protected:
    bool LaunchOpener(const std::string& address) override {
        opened_.push_back(address);
        return true;
    }

private:
    engine::Vector2 screenSize_;
    bool quit_ = false;
    std::vector<std::string> opened_;
};

}  // namespace backend
