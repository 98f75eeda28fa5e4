/*
 * Sets the target's active state at the end, if it exists.
 */
#include "engine/fx/feedbacks/SetActiveFeedback.h"

namespace engine {

void SetActiveFeedback::ApplyEnd() {
    if (GameObject* object = target.Get()) {
        object->SetActive(activeAtEnd);
    }
}

}  // namespace engine
