#pragma once
// Turns SDL mouse and touch events into the event system's one pointer: screen pixels of
// the renderer's output, origin bottom-left, y up. Touch events made up from the mouse and
// mouse events made up from touch are dropped, so a press is never seen twice. Only the
// first finger down drives the pointer until it lifts.

#include <SDL.h>

#include <optional>

#include "engine/core/Math.h"
#include "engine/input/EventSystem.h"

namespace backend {

/// Sizes that place an event on the output: the window in screen points (mouse events
/// use them) and the renderer output in pixels.
struct PointerSpace {
    engine::Vector2 windowSize;
    engine::Vector2 outputSize;

    /// A mouse position in window points to output pixels (the pixel's centre), y up.
    engine::Vector2 FromWindow(float x, float y) const;
    /// A finger position (0..1 across the window) to output pixels, y up.
    engine::Vector2 FromNormalized(float x, float y) const;
};

class PointerInput {
public:
    /// Queues what `event` means on `events`; true when it was a pointer event.
    bool Handle(const SDL_Event& event, const PointerSpace& space, engine::EventSystem& events);

private:
    /// Engine button of an SDL mouse button: 0 primary ("Fire1"), 1 secondary, 2 middle.
    static std::optional<int> ButtonOf(Uint8 sdlButton);

    std::optional<SDL_FingerID> finger_;
    SDL_TouchID fingerTouch_ = 0;
    engine::Vector2 lastPosition_;
};

}  // namespace backend
