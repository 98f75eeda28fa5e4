#pragma once
// Scales the target (local scale) from `start` to `end`; two in a row make a pop.

#include "engine/core/Math.h"
#include "engine/fx/RangeFeedback.h"

namespace engine {

class ScaleFeedback final : public RangeFeedback<ScaleFeedback, Vector3> {
public:
    ScaleFeedback() {
        start = Vector3::one();
        end = Vector3::one();
    }

protected:
    void Write(Vector3 scale) override;
};

}  // namespace engine
