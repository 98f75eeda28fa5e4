#include "game/scene/CameraFitAdjuster.h"

#include "engine/world/Camera.h"
#include "engine/world/VirtualCamera.h"

namespace game {

float CameraFitAdjuster::FitSize(float width, float aspect) {
    return aspect > 0.0f ? width / 2.0f / aspect : width / 2.0f;
}

void CameraFitAdjuster::Apply() {
    engine::Camera* main = camera.Get();
    if (main == nullptr) {
        return;
    }
    const float size = FitSize(targetWidth, main->aspect());
    main->orthographicSize = size;
    // The live virtual camera hands its size to the main camera, so each needs it too.
    for (const auto& virtualCamera : virtualCameras) {
        if (engine::VirtualCamera* v = virtualCamera.Get()) {
            v->orthographicSize = size;
        }
    }
}

void CameraFitAdjuster::RemapReferences(const engine::CloneMap& map) {
    map.Remap(camera);
    for (auto& virtualCamera : virtualCameras) {
        map.Remap(virtualCamera);
    }
}

}  // namespace game
