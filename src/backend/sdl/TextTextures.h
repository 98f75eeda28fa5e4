#pragma once
// Rendered text labels as textures, from one font file opened at the pixel sizes asked
// for. Text is rendered white and tinted when drawn, so a fading or recoloured label
// reuses its texture. Both the sizes and the textures are bounded, least recently used
// first out.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "backend/sdl/SdlHandles.h"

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
    SDL_Texture* texture = nullptr;  ///< owned by the cache; valid until the next Get
    int width = 0;
    int height = 0;
};

class TextTextures {
public:
    static constexpr std::size_t kMaxTextures = 512;
    static constexpr std::size_t kMaxPixels = 16u << 20;  // 64 MB of RGBA
    static constexpr std::size_t kMaxFonts = 12;

    /// Keeps the path; fonts are opened when first needed.
    TextTextures(SDL_Renderer& renderer, std::string fontPath)
        : renderer_(renderer), fontPath_(std::move(fontPath)) {}

    /// Opens the font once to check the file; false with `error` naming the file.
    bool CheckFont(std::string& error);

    /// The texture of `key`, rendered now if it is not cached; texture null when there is
    /// nothing to draw or the text cannot be rendered.
    TextTexture Get(const TextKey& key);

    /// Size in pixels of `text` on one line at `pixelSize` (0 × 0 when it cannot tell).
    void Measure(const std::string& text, int pixelSize, int& width, int& height);

    std::size_t size() const { return lru_.size(); }
    std::size_t fontCount() const { return fonts_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const TextKey& k) const;
    };
    struct Cached {
        TextKey key;
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };
    struct OpenFont {
        int pixelSize = 0;
        FontPtr font;
    };

    TTF_Font* Font(int pixelSize);
    Cached Render(const TextKey& key);
    void Trim();

    SDL_Renderer& renderer_;
    std::string fontPath_;
    std::list<OpenFont> fonts_;  // most recently used first
    std::list<Cached> lru_;      // most recently used first
    std::unordered_map<TextKey, std::list<Cached>::iterator, KeyHash> index_;
    std::size_t pixels_ = 0;
    bool fontErrorLogged_ = false;
};

}  // namespace backend
