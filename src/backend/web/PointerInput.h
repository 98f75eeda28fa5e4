#pragma once
// Turns the browser's touch, mouse and wheel events on the canvas into the event system's
// one pointer (output pixels, origin bottom-left, y up). Only the first finger down drives
// the pointer until it lifts. Touches are taken whole (the browser makes up no mouse
// events from them and neither scrolls nor zooms the page), and a mouse press that starts
// on the canvas is followed to its release anywhere on the page.

#include <optional>

#include "backend/web/CanvasSurface.h"
#include "engine/core/Math.h"
#include "engine/input/EventSystem.h"

namespace backend {

class PointerInput {
public:
    explicit PointerInput(const CanvasSurface& surface);
    ~PointerInput();
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    /// Where events go from now on; nullptr drops them.
    void SetTarget(engine::EventSystem* events) { events_ = events; }

    /// One touch point of a touch event, in CSS pixels from the canvas's top-left.
    enum class TouchPhase { Start, Move, End };
    void OnTouch(TouchPhase phase, long identifier, float x, float y);
    /// A mouse event, in CSS pixels from the viewport's top-left; `button` as the browser
    /// numbers them (0 left, 1 middle, 2 right).
    enum class MousePhase { Down, Move, Up };
    void OnMouse(MousePhase phase, int button, float clientX, float clientY);
    /// A wheel turn, in the browser's units (`mode` 0 pixels, 1 lines, 2 pages).
    void OnWheel(double deltaX, double deltaY, unsigned long mode);

private:
    const CanvasSurface& surface_;
    engine::EventSystem* events_ = nullptr;
    std::optional<long> finger_;
    bool mouseHeld_ = false;
    engine::Vector2 last_;
};

}  // namespace backend
