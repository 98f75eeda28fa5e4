#pragma once
// An offscreen SDL app (software renderer, exact pixels) running a scene with a canvas
// whose units are the output's pixels, and a way to read back what a person would see.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backend/sdl/SdlApp.h"
#include "engine/core/Bitmap.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace sdltest {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// What the tests need of the environment, as scripts/test exports it.
inline void UseOffscreenDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

inline backend::SdlOptions OffscreenOptions() {
    backend::SdlOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.offscreen = true;
    options.smoothTextures = false;
    options.fixedDeltaTime = 1.0f / 60.0f;
    return options;
}

inline bool SameColor(engine::Rgba8 a, engine::Rgba8 b, int tolerance = 2) {
    const auto near = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

inline engine::Rgba8 Byte(engine::Color c) {
    const auto b = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

class OffscreenApp : public ::testing::Test {
protected:
    void SetUp() override {
        UseOffscreenDrivers();
        std::string error;
        app = backend::SdlApp::Create(OffscreenOptions(), error);
        ASSERT_NE(app, nullptr) << error;
        app->Attach(scene);
        canvasObject = &scene.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        // One canvas unit per output pixel.
        canvas->SetReferenceResolution({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    }

    /// The frame as drawn now.
    engine::Bitmap Frame() {
        std::string error;
        engine::Bitmap frame = app->ReadFrame(error);
        EXPECT_FALSE(frame.empty()) << error;
        return frame;
    }

    /// The pixel covering screen point (x, y), origin bottom-left, y up.
    static engine::Rgba8 At(const engine::Bitmap& frame, float x, float y) {
        return frame.At(static_cast<int>(x), frame.height() - 1 - static_cast<int>(y));
    }

    /// An object with a RectTransform at (x, y, w, h) of its parent, bottom-left anchored.
    engine::GameObject& RectObject(const std::string& name, engine::GameObject* parent,
                                   engine::Rect r) {
        engine::GameObject& o = scene.CreateObject(name, parent ? parent : canvasObject);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt.SetPivot({0.0f, 0.0f});
        rt.SetAnchoredPosition({r.x, r.y});
        rt.SetSizeDelta({r.width, r.height});
        return o;
    }

    engine::Image& Box(const std::string& name, engine::GameObject* parent, engine::Rect r,
                       engine::Color color) {
        engine::Image& image = RectObject(name, parent, r).AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }

    /// Pixels inside `area` (screen pixels) that differ from the background.
    static int CountChanged(const engine::Bitmap& frame, engine::Rect area,
                            engine::Rgba8 background) {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                if (x >= 0 && y >= 0 && x < frame.width() && y < frame.height() &&
                    !SameColor(At(frame, static_cast<float>(x), static_cast<float>(y)), background,
                               0)) {
                    ++count;
                }
            }
        }
        return count;
    }

    engine::Rgba8 Background() {
        // An empty corner of a frame: the clear colour.
        return At(Frame(), 0.0f, 0.0f);
    }

    engine::Scene scene;
    std::unique_ptr<backend::SdlApp> app;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

inline constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace sdltest
