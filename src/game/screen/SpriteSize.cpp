#include "game/screen/SpriteSize.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

std::string SpriteSize::FloatText(float value) {
    // The shortest text that reads back as the same float (what to_chars gives, which the
    // web toolchain's library lacks for floats).
    char buffer[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) {
            break;
        }
    }
    return buffer;
}

void SpriteSize::Start() {
    const engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer == nullptr || renderer->sprite == nullptr) {
        engine::Debug::LogWarning("SpriteSize: no sprite renderer or no sprite assigned");
        return;
    }
    const engine::Sprite& sprite = *renderer->sprite;
    // The sprite's own bounds: its pixels at its pixels per unit.
    const float width = static_cast<float>(sprite.width()) / sprite.pixelsPerUnit();
    const float height = static_cast<float>(sprite.height()) / sprite.pixelsPerUnit();
    engine::Debug::Log("Sprite Width: " + FloatText(width));
    engine::Debug::Log("Sprite Height: " + FloatText(height));
}

void SpriteSize::RemapReferences(const engine::CloneMap& map) {
    map.Remap(spriteRenderer);
}

}  // namespace game
