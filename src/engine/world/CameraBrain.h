#pragma once
// Drives the main camera from the live virtual camera, after every update of the frame:
// the enabled virtual camera (on an active object) with the highest priority, ties going to
// the one enabled most recently. The main camera takes its orthographic size and moves to
// its target in x and y, keeping its own z. With no virtual camera the main camera is left
// alone.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class VirtualCamera;

class CameraBrain final : public SceneService {
public:
    explicit CameraBrain(Scene& scene) : scene_(scene) {}
    void LateUpdate() override;

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    /// The virtual camera that drives the main camera now, or nullptr.
    VirtualCamera* LiveCamera() const;
    /// Moves the main camera now (LateUpdate does this every frame).
    void Apply(float deltaTime);

private:
    Scene& scene_;
    std::vector<Ref<VirtualCamera>> cameras_;
    std::uint64_t nextSerial_ = 1;
    Ref<VirtualCamera> lastLive_;
};

}  // namespace engine
