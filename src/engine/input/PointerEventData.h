#pragma once
// The state of one pointer button as the event system hands it to pointer handlers.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class EventSystem;

struct PointerEventData {
    EventSystem* eventSystem = nullptr;
    int button = 0;                   ///< 0 is the primary button ("Fire1"), 1 secondary, 2 middle
    Vector2 position;                 ///< current screen point (pixels, bottom-left origin)
    Vector2 pressPosition;            ///< screen point of the press
    Vector2 delta;                    ///< movement since the previous pointer event
    Vector2 scrollDelta;              ///< wheel movement of a scroll event
    Ref<GameObject> pointerPress;     ///< the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  ///< the object hit at the press, handler or not
    Ref<GameObject> pointerClick;     ///< the object a click of this press would go to
    Ref<GameObject> pointerDrag;      ///< the object that takes the drag, if any
    RaycastResult pointerPressRaycast;    ///< front-most hit at the press
    RaycastResult pointerCurrentRaycast;  ///< front-most hit at the current position
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0.0;  ///< game time of the last click
};

}  // namespace engine
