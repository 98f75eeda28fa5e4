/*
 * Registers browser callbacks for touch, mouse and wheel and funnels them into one pointer. The
 * free callbacks recover the PointerInput from the user pointer and turn event types into phases;
 * OnTouch, OnMouse and OnWheel then queue the events, the first two converting positions through
 * the surface. They share the tracked finger, which also shuts the mouse out while it is down, and
 * the last position, which places wheel turns.
 */
#include "backend/web/PointerInput.h"

#include <emscripten/html5.h>

namespace backend {
namespace {

void ForEachChangedTouch(const EmscriptenTouchEvent& event, PointerInput::TouchPhase phase,
                         PointerInput& input) {
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& t = event.touches[i];
        // The list also holds fingers that did not change; passing them on could, for instance,
        // lift a finger still resting on the screen.
        if (t.isChanged) {
            input.OnTouch(phase, t.identifier, static_cast<float>(t.targetX),
                          static_cast<float>(t.targetY));
        }
    }
}

EM_BOOL OnTouchEvent(int type, const EmscriptenTouchEvent* event, void* user) {
    auto& input = *static_cast<PointerInput*>(user);
    using Phase = PointerInput::TouchPhase;
    // Whatever is neither start nor move, so both touchend and touchcancel, becomes End.
    const Phase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Phase::Start
                        : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Phase::Move
                                                             : Phase::End;
    ForEachChangedTouch(*event, phase, input);
    return EM_TRUE;  // no scrolling, no zoom, no mouse events made up from the touch
}

EM_BOOL OnMouseEvent(int type, const EmscriptenMouseEvent* event, void* user) {
    auto& input = *static_cast<PointerInput*>(user);
    using Phase = PointerInput::MousePhase;
    const Phase phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN   ? Phase::Down
                        : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? Phase::Move
                                                             : Phase::Up;
    input.OnMouse(phase, event->button, static_cast<float>(event->clientX),
                  static_cast<float>(event->clientY));
    // Only the press is consumed. Moves and releases are heard on the whole window, so their
    // default handling stays with the page.
    return phase == Phase::Down ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnWheelEvent(int, const EmscriptenWheelEvent* event, void* user) {
    static_cast<PointerInput*>(user)->OnWheel(event->deltaX, event->deltaY, event->deltaMode);
    return EM_TRUE;
}

// emscripten names the window by a made-up pointer.
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

}  // namespace

// The browser keeps `this` as user data, so the object must stay alive until the destructor clears
// the callbacks.
PointerInput::PointerInput(const CanvasSurface& surface) : surface_(surface) {
    const char* canvas = surface_.selector().c_str();
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouseEvent);
    emscripten_set_mousemove_callback(kWindow, this, EM_TRUE, OnMouseEvent);
    emscripten_set_mouseup_callback(kWindow, this, EM_TRUE, OnMouseEvent);
    emscripten_set_wheel_callback(canvas, this, EM_TRUE, OnWheelEvent);
}

// Clearing names the same targets as registering and reads the selector again, so the surface must
// outlive this object.
PointerInput::~PointerInput() {
    const char* canvas = surface_.selector().c_str();
    emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_wheel_callback(canvas, nullptr, EM_TRUE, nullptr);
}

// With finger 5 down, finger 7's start, moves and end are dropped. Once 5 lifts, 7 still counts
// for nothing until it starts anew, because Move and End need the tracked identifier.
void PointerInput::OnTouch(TouchPhase phase, long identifier, float x, float y) {
    if (phase == TouchPhase::Start) {
        if (finger_) {
            return;  // a second finger: the pointer follows the first only
        }
        finger_ = identifier;
    } else if (!finger_ || *finger_ != identifier) {
        return;
    }
    last_ = surface_.FromCanvasCss(x, y);
    // Without a target the finger is still followed, and its end must free the slot here, or later
    // starts would be refused as second fingers.
    if (events_ == nullptr) {
        if (phase == TouchPhase::End) {
            finger_.reset();
        }
        return;
    }
    switch (phase) {
        case TouchPhase::Start:
            events_->QueuePointerMove(last_);
            events_->QueuePointerDown(last_, 0);
            break;
        case TouchPhase::Move:
            events_->QueuePointerMove(last_);
            break;
        case TouchPhase::End:
            // A cancelled touch lets go too, so that no press is left hanging.
            events_->QueuePointerUp(last_, 0);
            finger_.reset();
            break;
    }
}

void PointerInput::OnMouse(MousePhase phase, int button, float clientX, float clientY) {
    // 0 primary ("Fire1"), 1 secondary, 2 middle, as the SDL backend numbers them.
    const int engineButton = button == 0 ? 0 : (button == 2 ? 1 : (button == 1 ? 2 : -1));
    // Buttons beyond the three known ones became -1 and are dropped, as is the mouse while a
    // finger drives the pointer.
    if (engineButton < 0 || finger_) {
        return;
    }
    const engine::Vector2 at = surface_.FromClient(clientX, clientY);
    if (phase == MousePhase::Up && !mouseHeld_) {
        return;  // the press began off the canvas
    }
    last_ = at;
    // With no target the press is forgotten, so a release that comes after a target is set is not
    // queued without its press.
    if (events_ == nullptr) {
        mouseHeld_ = false;
        return;
    }
    switch (phase) {
        case MousePhase::Down:
            mouseHeld_ = true;
            events_->QueuePointerMove(at);
            events_->QueuePointerDown(at, engineButton);
            break;
        case MousePhase::Move:
            events_->QueuePointerMove(at);
            break;
        case MousePhase::Up:
            mouseHeld_ = false;
            events_->QueuePointerUp(at, engineButton);
            break;
    }
}

void PointerInput::OnWheel(double deltaX, double deltaY, unsigned long mode) {
    if (events_ == nullptr) {
        return;
    }
    // About one step a notch, right and away from the user positive, as SDL reports a
    // wheel; the browser counts a turn towards the user as positive.
    const double perStep = mode == 0 ? 100.0 : (mode == 1 ? 3.0 : 1.0);
    // A wheel turn carries no position here, so the last pointer position stands in. In mode 0 a
    // deltaY of 100 gives -1 step; in mode 1 a deltaY of -3 gives +1.
    events_->QueueScroll(
        last_, {static_cast<float>(deltaX / perStep), static_cast<float>(-deltaY / perStep)});
}

}  // namespace backend
