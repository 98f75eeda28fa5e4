#include "engine/fx/feedbacks/AnchoredPositionFeedback.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void AnchoredPositionFeedback::Begin(bool /*restarting*/) {
    GameObject* object = target.Get();
    rect_ = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
    const RectTransform* rect = rect_.Get();
    // Read afresh on a restart too: the end may have changed since the interrupted play.
    from_ = fromCurrent && rect != nullptr ? rect->anchoredPosition() : start;
}

void AnchoredPositionFeedback::Apply(const FeedbackMoment& moment) {
    Write(from_ + (end - from_) * moment.eased);
}

void AnchoredPositionFeedback::ApplyEnd() {
    Write(end);
}

void AnchoredPositionFeedback::Write(Vector2 position) {
    if (RectTransform* rect = rect_.Get()) {
        rect->SetAnchoredPosition(position);
    }
}

}  // namespace engine
