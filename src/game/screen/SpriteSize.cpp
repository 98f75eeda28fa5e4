/*
 * Divides the pixel size of the referenced renderer's sprite by its pixels per unit and logs both
 * results, so the scale of an object plays no part.
 */
#include "game/screen/SpriteSize.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sprite.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

std::string SpriteSize::FloatText(float value) {
    return engine::ShortestFloatText(value);
}

void SpriteSize::Start() {
    const engine::SpriteRenderer* renderer = spriteRenderer.Get();
    // Without a renderer or a sprite there is nothing to divide, so one warning takes the place of
    // both size lines.
    if (renderer == nullptr || renderer->sprite == nullptr) {
        engine::Debug::LogWarning("SpriteSize: no sprite renderer or no sprite assigned");
        return;
    }
    const engine::Sprite& sprite = *renderer->sprite;
    // The sprite's own bounds: its pixels at its pixels per unit.
    const float width = static_cast<float>(sprite.width()) / sprite.pixelsPerUnit();
    const float height = static_cast<float>(sprite.height()) / sprite.pixelsPerUnit();
    // A sprite 38 pixels wide at 100 pixels per unit logs a width of 0.38.
    engine::Debug::Log("Sprite Width: " + FloatText(width));
    engine::Debug::Log("Sprite Height: " + FloatText(height));
}

void SpriteSize::RemapReferences(const engine::CloneMap& map) {
    map.Remap(spriteRenderer);
}

}  // namespace game
