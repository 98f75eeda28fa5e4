#pragma once
// Moves the target's local position from `start` to `end`.

#include "engine/core/Math.h"
#include "engine/fx/RangeFeedback.h"

namespace engine {

class PositionFeedback final : public RangeFeedback<PositionFeedback, Vector3> {
protected:
    void Write(Vector3 position) override;
};

}  // namespace engine
