/*
 * Begin looks up the target's CanvasGroup, and later alpha writes go to that one or do nothing if
 * it is null.
 */
#include "engine/fx/feedbacks/CanvasGroupAlphaFeedback.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

void CanvasGroupAlphaFeedback::Begin(bool /*restarting*/) {
    GameObject* object = target.Get();
    group_ = object != nullptr ? object->GetComponent<CanvasGroup>() : nullptr;
}

void CanvasGroupAlphaFeedback::Write(float alpha) {
    if (CanvasGroup* group = group_.Get()) {
        group->SetAlpha(alpha);
    }
}

}  // namespace engine
