/*
 * Each write resolves the target afresh and skips a null one.
 */
#include "engine/fx/feedbacks/PositionFeedback.h"

namespace engine {

void PositionFeedback::Write(Vector3 position) {
    if (GameObject* object = target.Get()) {
        object->transform().SetLocalPosition(position);
    }
}

}  // namespace engine
