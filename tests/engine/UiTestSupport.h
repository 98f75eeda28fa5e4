/*
 * Gives UI tests a scene with one canvas and turns a few numbers into objects with a
 * RectTransform. A test derives from UiScene and describes each rect as a Placement, often through
 * At; RectObject and Panel create the object and let Place apply the numbers. ExpectRectNear then
 * compares the outcome.
 */
#pragma once
// A headless scene with a canvas, and a short way to lay out rects in it.

#include <gtest/gtest.h>

#include <string>

#include "backend/headless/HeadlessPlatform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A braced list may leave out trailing fields, which keep these defaults: four entries give a
// centred pivot.
struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 anchoredPosition;
    engine::Vector2 sizeDelta{100.0f, 100.0f};
    engine::Vector2 pivot{0.5f, 0.5f};
};

/// A rect anchored at its parent's bottom-left corner: x, y, width, height in parent units.
inline Placement At(float x, float y, float w, float h) {
    // Equal anchors span nothing, so the size delta is the size itself, and the zero pivot makes
    // x, y the corner.
    return {{0.0f, 0.0f}, {0.0f, 0.0f}, {x, y}, {w, h}, {0.0f, 0.0f}};
}

inline engine::RectTransform& Place(engine::GameObject& object, const Placement& place) {
    auto* rt = object.GetComponent<engine::RectTransform>();
    if (rt == nullptr) {
        rt = &object.AddComponent<engine::RectTransform>();
    }
    rt->SetAnchors(place.anchorMin, place.anchorMax);
    rt->SetAnchoredPosition(place.anchoredPosition);
    rt->SetSizeDelta(place.sizeDelta);
    rt->SetPivot(place.pivot);
    return *rt;
}

class UiScene : public ::testing::Test {
protected:
    // At this default size one canvas unit is one pixel, until a test changes the screen.
    explicit UiScene(engine::Vector2 screen = {1080.0f, 1920.0f}) : platform(screen) {
        scene.SetPlatform(&platform);
        canvasObject = &scene.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }

    engine::GameObject& RectObject(const std::string& name, engine::GameObject* parent,
                                   const Placement& place) {
        // A null parent stands for the canvas object, so the rect still lies under the canvas.
        engine::GameObject& o = scene.CreateObject(name, parent ? parent : canvasObject);
        Place(o, place);
        return o;
    }

    /// A rect with an Image (a ray cast target).
    engine::GameObject& Panel(const std::string& name, engine::GameObject* parent,
                              const Placement& place) {
        engine::GameObject& o = RectObject(name, parent, place);
        o.AddComponent<engine::Image>();
        return o;
    }

    static engine::Rect ScreenRectOf(const engine::GameObject& o) {
        return o.GetComponent<engine::RectTransform>()->ScreenRect();
    }

    // Declared before the scene and so destroyed after it, which keeps the pointer given to
    // SetPlatform valid for the scene's whole life.
    backend::HeadlessPlatform platform;
    engine::Scene scene;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

inline void ExpectRectNear(const engine::Rect& actual, const engine::Rect& expected,
                           float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace uitest
