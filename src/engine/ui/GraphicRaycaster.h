#pragma once
// The event system's view of the interface: the raycastable graphics of every root
// canvas under a screen point, front-most first (the canvas drawn last, and within it the
// graphic drawn last).

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/RaycastResult.h"
#include "engine/input/UiRaycaster.h"

namespace engine {

class Scene;

class GraphicRaycaster final : public UiRaycaster {
public:
    explicit GraphicRaycaster(Scene& scene) : scene_(scene) {}
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) override;

private:
    Scene& scene_;
    std::vector<RaycastResult> hits_;  ///< one canvas's hits, reused by every ray cast
};

}  // namespace engine
