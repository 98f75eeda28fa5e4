/*
 * Begin finds the target's Image, and every fill amount, including the end value, is then written
 * through that reference if it resolves.
 */
#include "engine/fx/feedbacks/ImageFillFeedback.h"

#include "engine/ui/Image.h"

namespace engine {

void ImageFillFeedback::Begin(bool /*restarting*/) {
    GameObject* object = target.Get();
    image_ = object != nullptr ? object->GetComponent<Image>() : nullptr;
}

void ImageFillFeedback::Write(float amount) {
    if (Image* image = image_.Get()) {
        image->SetFillAmount(amount);
    }
}

}  // namespace engine
