#include "game/screen/SpriteEnble.h"

#include "engine/core/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace game {
namespace {

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

}  // namespace

void SpriteEnble::Start() {
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    // The view reports only changes after the first check, and a sprite that starts out
    // of view never leaves it: switch it off now, and the view switches it on when it comes.
    engine::Scene* s = scene();
    const engine::Camera* camera = s != nullptr ? engine::Camera::main(*s) : nullptr;
    if (camera != nullptr && spriteRenderer &&
        !Overlaps(spriteRenderer->WorldBounds(), camera->ViewRect())) {
        SetRenderersEnabled(false);
    }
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
