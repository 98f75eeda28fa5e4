/*
 * Computes angles from the remembered start instead of adding to the current ones, so steps never
 * accumulate error.
 */
#include "engine/fx/feedbacks/RotationFeedback.h"

namespace engine {

void RotationFeedback::Begin(bool restarting) {
    if (restarting) {
        return;
    }
    if (GameObject* object = target.Get()) {
        from_ = object->transform().localEulerAngles();
    }
}

void RotationFeedback::Apply(const FeedbackMoment& moment) {
    if (GameObject* object = target.Get()) {
        // From (0, 0, 0) with delta (0, 180, 0), eased 0.5 gives (0, 90, 0).
        object->transform().SetLocalEulerAngles(from_ + delta * moment.eased);
    }
}

void RotationFeedback::ApplyEnd() {
    if (GameObject* object = target.Get()) {
        object->transform().SetLocalEulerAngles(from_ + delta);
    }
}

}  // namespace engine
