#pragma once
// Text labels as WebGL textures, drawn by the browser's own text with the fonts the device
// has (a phone's Chinese fonts serve). Text is drawn white and tinted when drawn, so a
// fading or recoloured label reuses its texture. The cache is bounded, least recently
// used first out.

#include <GLES2/gl2.h>

#include <cstddef>
#include <string>

#include "backend/common/TextCache.h"
#include "backend/web/GlTexture.h"

namespace backend {

struct TextTexture {
    GLuint texture = 0;  ///< owned by the cache; valid until the next Get
    int width = 0;
    int height = 0;
};

class TextTextures {
    using Cache = TextCache<GlTexture>;

public:
    static constexpr std::size_t kMaxTextures = Cache::kMaxTextures;
    static constexpr std::size_t kMaxPixels = Cache::kMaxPixels;

    /// The texture of `key`, drawn now if it is not cached; texture 0 when there is nothing
    /// to draw.
    TextTexture Get(const TextKey& key);

    std::size_t size() const { return cache_.size(); }

private:
    static Cache::Entry Render(const TextKey& key);

    Cache cache_;
};

}  // namespace backend
