#pragma once
// Moves the anchored position of the target's RectTransform from `start` to `end`: the
// position feedback of interface objects, which ignore their Transform's position.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/fx/Feedback.h"

namespace engine {

class RectTransform;

class AnchoredPositionFeedback final : public FeedbackOf<AnchoredPositionFeedback> {
public:
    Vector2 start;
    Vector2 end;
    /// Starts from wherever the rect is when the feedback starts, not from `start`; a play
    /// that restarts a running one glides on from there.
    bool fromCurrent = false;

    AnchoredPositionFeedback& From(Vector2 position) {
        start = position;
        fromCurrent = false;
        return *this;
    }
    AnchoredPositionFeedback& FromCurrent() {
        fromCurrent = true;
        return *this;
    }
    AnchoredPositionFeedback& To(Vector2 position) {
        end = position;
        return *this;
    }

protected:
    void Begin(bool restarting) override;
    void Apply(const FeedbackMoment& moment) override;
    void ApplyEnd() override;

private:
    void Write(Vector2 position);

    Ref<RectTransform> rect_;
    Vector2 from_;
};

}  // namespace engine
