/*
 * Writes scales to the target's transform, or nothing without a target.
 */
#include "engine/fx/feedbacks/ScaleFeedback.h"

namespace engine {

void ScaleFeedback::Write(Vector3 scale) {
    if (GameObject* object = target.Get()) {
        object->transform().SetLocalScale(scale);
    }
}

}  // namespace engine
