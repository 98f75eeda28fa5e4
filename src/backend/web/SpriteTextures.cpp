#include "backend/web/SpriteTextures.h"

#include "engine/core/Log.h"

namespace backend {

GLuint SpriteTextures::Get(const engine::SpritePtr& sprite) {
    if (!sprite) {
        return 0;
    }
    auto it = entries_.find(sprite.get());
    // A sprite made at the address of one that is gone must not get the old picture.
    if (it != entries_.end() && it->second.sprite.expired()) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        const engine::Bitmap& pixels = sprite->Pixels();
        GlTexture texture;
        if (!pixels.empty()) {
            texture = GlTexture::FromRgba(pixels.width(), pixels.height(), pixels.pixels().data(),
                                          smooth_);
        }
        if (!texture) {
            engine::Debug::LogError("cannot make a texture for the picture '" + sprite->name() +
                                    "'");
        }
        // A failure is kept too (as no texture), so it is reported once, not every frame.
        it = entries_.emplace(sprite.get(), Entry{sprite, std::move(texture)}).first;
    }
    return it->second.texture.get();
}

void SpriteTextures::EvictGone() {
    std::erase_if(entries_, [](const auto& pair) { return pair.second.sprite.expired(); });
}

}  // namespace backend
