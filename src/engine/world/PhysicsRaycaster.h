#pragma once
// The event system's view of the world: turns a screen point into a world point through
// the main camera and reports the colliders there, front-most first (Physics2D's order).

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/RaycastResult.h"
#include "engine/input/WorldRaycaster.h"

namespace engine {

class BoxCollider2D;
class Scene;

class PhysicsRaycaster final : public WorldRaycaster {
public:
    explicit PhysicsRaycaster(Scene& scene) : scene_(scene) {}
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) override;

private:
    Scene& scene_;
    std::vector<BoxCollider2D*> hits_;
};

/// Makes the scene's Physics2D (if not yet made), which installs its ray caster in the
/// scene's event system.
void InstallWorldRaycaster(Scene& scene);

}  // namespace engine
