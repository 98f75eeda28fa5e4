#pragma once
// What the event system asks of the interface: the graphics under a screen point.

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class UiRaycaster {
public:
    virtual ~UiRaycaster() = default;
    /// Appends the interface hits under `screenPoint` (pixels, bottom-left origin),
    /// front-most first, each with module = RaycastModule::UI.
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) = 0;
};

}  // namespace engine
