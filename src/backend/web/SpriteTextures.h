#pragma once
// WebGL textures of the engine's sprites, made on first draw from the sprite's pixels.
// Entries hold the sprite weakly and go once the sprite is gone.

#include <GLES2/gl2.h>

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "backend/web/GlTexture.h"
#include "engine/core/Sprite.h"

namespace backend {

class SpriteTextures {
public:
    explicit SpriteTextures(bool smooth) : smooth_(smooth) {}

    /// The texture of `sprite`, made now if needed; 0 when there is no picture to show.
    GLuint Get(const engine::SpritePtr& sprite);
    /// Drops the textures of sprites that no longer exist.
    void EvictGone();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const engine::Sprite> sprite;
        GlTexture texture;
    };

    bool smooth_;
    std::unordered_map<const engine::Sprite*, Entry> entries_;
};

}  // namespace backend
