/*
 * Folds SDL mouse and finger events into one stream of pointer calls on the event system.
 * PointerSpace turns positions into output pixels with y flipped; Handle filters duplicates,
 * tracks which finger owns the pointer and queues a down, move, up or scroll. Mouse and touch
 * share the last position, because scrolls are queued at it.
 */
#include "backend/sdl/PointerInput.h"

namespace backend {

// Scales by output over window size, which differ on high-density displays. With a 400 x 800
// window and an 800 x 1600 output, (10, 20) becomes (21, 1559). A zero window size falls back to a
// scale of 1 rather than dividing by zero.
engine::Vector2 PointerSpace::FromWindow(float x, float y) const {
    const float sx = windowSize.x > 0.0f ? outputSize.x / windowSize.x : 1.0f;
    const float sy = windowSize.y > 0.0f ? outputSize.y / windowSize.y : 1.0f;
    return {(x + 0.5f) * sx, outputSize.y - (y + 0.5f) * sy};
}

// Finger positions are already continuous fractions, so no half pixel is added: (0.25, 0.25) on an
// 800 x 1600 output gives (200, 1200).
engine::Vector2 PointerSpace::FromNormalized(float x, float y) const {
    return {x * outputSize.x, outputSize.y - y * outputSize.y};
}

std::optional<int> PointerInput::ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

bool PointerInput::Handle(const SDL_Event& event, const PointerSpace& space,
                          engine::EventSystem& events) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                return true;  // the finger events carry this press already
            }
            const auto button = ButtonOf(event.button.button);
            // Other buttons still count as pointer events, but queue nothing and leave the last
            // position alone.
            if (!button) {
                return true;
            }
            lastPosition_ = space.FromWindow(static_cast<float>(event.button.x),
                                             static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                events.QueuePointerDown(lastPosition_, *button);
            } else {
                events.QueuePointerUp(lastPosition_, *button);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                lastPosition_ = space.FromWindow(static_cast<float>(event.motion.x),
                                                 static_cast<float>(event.motion.y));
                events.QueuePointerMove(lastPosition_);
            }
            return true;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // SDL negates the amounts when the direction is flipped; this undoes it, so the
                // sign means the same on every system.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                events.QueueScroll(lastPosition_,
                                   {event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& touch = event.tfinger;
            if (touch.touchId == SDL_TOUCH_MOUSEID) {
                return true;  // made up from the mouse, which was seen as itself
            }
            if (event.type == SDL_FINGERDOWN) {
                if (finger_) {
                    return true;  // a second finger: the pointer follows the first only
                }
                finger_ = touch.fingerId;
                fingerTouch_ = touch.touchId;
            } else if (!finger_ || *finger_ != touch.fingerId || fingerTouch_ != touch.touchId) {
                return true;
            }
            lastPosition_ = space.FromNormalized(touch.x, touch.y);
            if (event.type == SDL_FINGERDOWN) {
                events.QueuePointerDown(lastPosition_, 0);
            } else if (event.type == SDL_FINGERMOTION) {
                events.QueuePointerMove(lastPosition_);
            } else {
                events.QueuePointerUp(lastPosition_, 0);
                // Only a new finger down can claim the pointer now; one that was already resting
                // stays ignored until it lifts and lands again.
                finger_.reset();
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace backend
