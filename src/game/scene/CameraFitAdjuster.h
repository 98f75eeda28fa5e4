#pragma once
// Keeps a fixed world width in view whatever the screen's shape: every frame it gives the
// main camera and the virtual cameras that drive it the orthographic size (half the view
// height) that shows `targetWidth` world units across.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

namespace game {

class CameraFitAdjuster : public engine::Clonable<CameraFitAdjuster> {
public:
    CameraFitAdjuster() { SetWantsUpdate(true); }

    /// orthographicSize = targetWidth / 2 / aspect, aspect = screen width ÷ height.
    static float FitSize(float targetWidth, float aspect);
    /// Sets the sizes now (Update does it every frame).
    void Apply();

    float targetWidth = 4.5f;
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<engine::VirtualCamera>> virtualCameras;

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
