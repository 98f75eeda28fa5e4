#pragma once
// Glides the target's local position from where it is when the feedback starts to
// `destination`, which the caller sets before each play. A play that restarts a running
// one glides on from the current position.

#include "engine/core/Math.h"
#include "engine/fx/Feedback.h"

namespace engine {

class MoveFeedback final : public FeedbackOf<MoveFeedback> {
public:
    Vector3 destination;

    MoveFeedback& To(Vector3 point) {
        destination = point;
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
