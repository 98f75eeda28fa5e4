#include "game/screen/SpriteEnble.h"

#include "engine/world/SpriteRenderer.h"

namespace game {

void SpriteEnble::Start() {
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void SpriteEnble::SetRenderersEnabled(bool enabled) {
    // A visibility change may come before the first Start of this component.
    if (!spriteRenderer) {
        spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    }
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        // The renderer stays listed for its visibility while switched off.
        renderer->SetEnabled(enabled);
    }
}

}  // namespace game
