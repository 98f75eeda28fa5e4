#pragma once
// A camera set-up that drives the main camera while it has the highest priority among the
// enabled virtual cameras (see CameraBrain). It holds no view of its own.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/Uncopied.h"

namespace engine {

class VirtualCamera : public Clonable<VirtualCamera> {
public:
    VirtualCamera() = default;

    /// The object whose world position the camera follows; none: the virtual camera's own.
    Ref<GameObject> follow;
    /// The enabled virtual camera with the highest priority is live.
    int priority = 10;
    /// Half the visible height in world units, given to the main camera while live.
    float orthographicSize = 5.0f;
    /// Added to the followed position (z ignored: the main camera keeps its z).
    Vector3 followOffset;
    /// Seconds to close about 63% of the distance to the target; 0 snaps at once.
    float damping = 0.0f;

    /// The world point the main camera is aimed at (its x and y count).
    Vector3 TargetPosition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override { map.Remap(follow); }

private:
    friend class CameraBrain;
    Uncopied<std::uint64_t> enableSerial_;
};

}  // namespace engine
