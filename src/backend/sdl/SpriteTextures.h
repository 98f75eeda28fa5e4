#pragma once
// GPU (or software) textures of the engine's sprites, made on first draw from the
// sprite's pixels. Entries hold the sprite weakly and go once the sprite is gone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "backend/sdl/SdlHandles.h"
#include "engine/core/Sprite.h"

namespace backend {

class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer& renderer, bool smooth) : renderer_(renderer), smooth_(smooth) {}

    /// The texture of `sprite`, made now if needed; nullptr when SDL cannot make it.
    SDL_Texture* Get(const engine::SpritePtr& sprite);
    /// Drops the textures of sprites that no longer exist.
    void EvictGone();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const engine::Sprite> sprite;
        TexturePtr texture;
    };

    TexturePtr Make(const engine::Sprite& sprite) const;

    SDL_Renderer& renderer_;
    bool smooth_;
    std::unordered_map<const engine::Sprite*, Entry> entries_;
};

}  // namespace backend
