#pragma once
// Turns the target's local Euler rotation by `delta` degrees from the rotation it has when
// the feedback starts, ending exactly on that rotation plus `delta` ((0, 180, 0) flips a
// card). A play that restarts a running one turns again from the first start, so a
// flip always ends a whole `delta` away from where it began.

#include "engine/core/Math.h"
#include "engine/fx/Feedback.h"

namespace engine {

class RotationFeedback final : public FeedbackOf<RotationFeedback> {
public:
    Vector3 delta;

    RotationFeedback& By(Vector3 degrees) {
        delta = degrees;
        return *this;
    }

protected:
    void Begin(bool restarting) override;
    void Apply(const FeedbackMoment& moment) override;
    void ApplyEnd() override;

private:
    Vector3 from_;
};

}  // namespace engine
