/*
 * Begin looks up both kinds of component that can hold the alpha, and each write then reaches
 * whichever were found.
 */
#include "engine/fx/feedbacks/ColorAlphaFeedback.h"

#include "engine/ui/Graphic.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

void ColorAlphaFeedback::Begin(bool /*restarting*/) {
    GameObject* object = target.Get();
    sprite_ = object != nullptr ? object->GetComponent<SpriteRenderer>() : nullptr;
    graphic_ = object != nullptr ? object->GetComponent<Graphic>() : nullptr;
}

void ColorAlphaFeedback::Write(float alpha) {
    if (SpriteRenderer* sprite = sprite_.Get()) {
        sprite->color.a = alpha;
    }
    // Not an else: a target with both components fades both.
    if (Graphic* graphic = graphic_.Get()) {
        graphic->SetAlpha(alpha);
    }
}

}  // namespace engine
