#pragma once
// Text labels as WebGL textures, drawn by the browser's own text with the fonts the device
// has (a phone's Chinese fonts serve). Text is drawn white and tinted when drawn, so a
// fading or recoloured label reuses its texture. The cache is bounded, least recently
// used first out.

#include <GLES2/gl2.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "backend/web/GlTexture.h"

namespace backend {

enum class TextAlign { Left, Center, Right };

struct TextKey {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;  ///< pixels; 0 breaks lines only at newlines
    TextAlign align = TextAlign::Left;
    bool operator==(const TextKey&) const = default;
};

struct TextTexture {
    GLuint texture = 0;  ///< owned by the cache; valid until the next Get
    int width = 0;
    int height = 0;
};

class TextTextures {
public:
    static constexpr std::size_t kMaxTextures = 512;
    static constexpr std::size_t kMaxPixels = 16u << 20;  // 64 MB of RGBA

    /// The texture of `key`, drawn now if it is not cached; texture 0 when there is nothing
    /// to draw.
    TextTexture Get(const TextKey& key);

    std::size_t size() const { return lru_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const TextKey& k) const;
    };
    struct Cached {
        TextKey key;
        GlTexture texture;
        int width = 0;
        int height = 0;
    };

    static Cached Render(const TextKey& key);
    void Trim();

    std::list<Cached> lru_;  // most recently used first
    std::unordered_map<TextKey, std::list<Cached>::iterator, KeyHash> index_;
    std::size_t pixels_ = 0;
};

}  // namespace backend
