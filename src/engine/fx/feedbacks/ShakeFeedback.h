#pragma once
// Shakes the target's local position to and fro along `direction` (a unit vector) by up
// to `amplitude`, `frequency` times a second, fading out along the curve (Linear: evenly),
// and puts it back exactly on its rest position at the end. The rest position is where
// the target is when the feedback starts; a play that restarts a running shake keeps it.
// An interface object shakes its anchored position, which is what places it.

#include "engine/core/Math.h"
#include "engine/fx/Feedback.h"

namespace engine {

class ShakeFeedback final : public FeedbackOf<ShakeFeedback> {
public:
    Vector3 direction{1.0f, 0.0f, 0.0f};
    float amplitude = 0.1f;
    float frequency = 20.0f;

    ShakeFeedback& Along(Vector3 unit) {
        direction = unit;
        return *this;
    }
    ShakeFeedback& By(float distance) {
        amplitude = distance;
        return *this;
    }
    ShakeFeedback& At(float hertz) {
        frequency = hertz;
        return *this;
    }

protected:
    void Begin(bool restarting) override;
    void Apply(const FeedbackMoment& moment) override;
    void ApplyEnd() override;

private:
    Vector3 rest_;
};

}  // namespace engine
