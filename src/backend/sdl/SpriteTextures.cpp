#include "backend/sdl/SpriteTextures.h"

#include "engine/core/Log.h"

namespace backend {

SDL_Texture* SpriteTextures::Get(const engine::SpritePtr& sprite) {
    if (!sprite) {
        return nullptr;
    }
    auto it = entries_.find(sprite.get());
    // A sprite made at the address of one that is gone must not get the old picture.
    if (it != entries_.end() && it->second.sprite.expired()) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        // A failure is kept too (as no texture), so it is reported once, not every frame.
        it = entries_.emplace(sprite.get(), Entry{sprite, Make(*sprite)}).first;
    }
    return it->second.texture.get();
}

void SpriteTextures::EvictGone() {
    std::erase_if(entries_, [](const auto& pair) { return pair.second.sprite.expired(); });
}

TexturePtr SpriteTextures::Make(const engine::Sprite& sprite) const {
    const engine::Bitmap& pixels = sprite.Pixels();
    if (pixels.empty()) {
        return nullptr;
    }
    // Bitmap pixels are bytes R, G, B, A with rows top first: SDL's RGBA32 layout.
    TexturePtr texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, pixels.width(),
                                         pixels.height()));
    if (!texture) {
        engine::Debug::LogError("cannot make a texture for the picture '" + sprite.name() +
                                "': " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels().data(),
                      pixels.width() * static_cast<int>(sizeof(engine::Rgba8)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

}  // namespace backend
