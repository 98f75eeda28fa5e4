#pragma once
// One hit of a ray cast at a screen point: an interface graphic or a world collider.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

enum class RaycastModule { UI, World };

struct RaycastResult {
    Ref<GameObject> gameObject;  ///< the object hit (the graphic's or the collider's)
    RaycastModule module = RaycastModule::UI;
    Vector2 screenPosition;  ///< the screen point cast at (pixels, bottom-left origin)
    Vector3 worldPosition;   ///< world hits: the world point under the screen point
    int sortingOrder = 0;    ///< UI: the canvas's sorting order; world: the renderer's
    int depth = 0;           ///< UI: position in the canvas's draw order (higher is drawn later)
    float distance = 0.0f;   ///< world hits: distance from the camera, if the caster knows it
};

}  // namespace engine
