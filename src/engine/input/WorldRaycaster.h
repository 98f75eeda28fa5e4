#pragma once
// What the event system asks of the world: the colliders under a screen point.

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class WorldRaycaster {
public:
    virtual ~WorldRaycaster() = default;
    /// Appends the world hits under `screenPoint` (pixels, bottom-left origin), front-most
    /// first, each with module = RaycastModule::World.
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) = 0;
};

}  // namespace engine
