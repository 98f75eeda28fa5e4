#include "engine/fx/feedbacks/MoveFeedback.h"

namespace engine {

void MoveFeedback::Begin(bool /*restarting*/) {
    // Always from here: the destination may have changed since the interrupted play.
    if (GameObject* object = target.Get()) {
        from_ = object->transform().localPosition();
    }
}

void MoveFeedback::Apply(const FeedbackMoment& moment) {
    if (GameObject* object = target.Get()) {
        object->transform().SetLocalPosition(Lerp(from_, destination, moment.eased));
    }
}

void MoveFeedback::ApplyEnd() {
    if (GameObject* object = target.Get()) {
        object->transform().SetLocalPosition(destination);
    }
}

}  // namespace engine
