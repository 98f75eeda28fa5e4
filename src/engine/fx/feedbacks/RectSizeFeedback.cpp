/*
 * Looks up the target's RectTransform when a play begins and writes sizes to it, doing nothing
 * when there is none.
 */
#include "engine/fx/feedbacks/RectSizeFeedback.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RectSizeFeedback::Begin(bool /*restarting*/) {
    GameObject* object = target.Get();
    rect_ = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
}

void RectSizeFeedback::Write(Vector2 size) {
    if (RectTransform* rect = rect_.Get()) {
        rect->SetSizeDelta(size);
    }
}

}  // namespace engine
