/*
 * Enters a virtual camera with the scene's CameraBrain while it is enabled, and works out the
 * point to aim at.
 */
#include "engine/world/VirtualCamera.h"

#include "engine/core/Scene.h"
#include "engine/world/CameraBrain.h"

namespace engine {

Vector3 VirtualCamera::TargetPosition() const {
    if (const GameObject* target = follow.Get()) {
        // The offset counts only with a target; without one the camera's own position is used
        // unshifted.
        return target->transform().position() + followOffset;
    }
    return transform().position();
}

void VirtualCamera::OnEnable() {
    if (Scene* s = scene()) {
        s->Service<CameraBrain>().Add(*this);
    }
}

void VirtualCamera::OnDisable() {
    if (Scene* s = scene()) {
        if (CameraBrain* brain = s->FindService<CameraBrain>()) {
            brain->Remove(*this);
        }
    }
}

}  // namespace engine
