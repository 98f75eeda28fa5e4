#pragma once
// Rendered text labels as textures, from one font file opened at the pixel sizes asked
// for. Text is rendered white and tinted when drawn, so a fading or recoloured label
// reuses its texture. Both the sizes and the textures are bounded, least recently used
// first out.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

#include "backend/common/TextCache.h"
#include "backend/sdl/SdlHandles.h"

namespace backend {

struct TextTexture {
    SDL_Texture* texture = nullptr;  ///< owned by the cache; valid until the next Get
    int width = 0;
    int height = 0;
};

class TextTextures {
    using Cache = TextCache<TexturePtr>;

public:
    static constexpr std::size_t kMaxTextures = Cache::kMaxTextures;
    static constexpr std::size_t kMaxPixels = Cache::kMaxPixels;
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

    std::size_t size() const { return cache_.size(); }
    std::size_t fontCount() const { return fonts_.size(); }

private:
    struct OpenFont {
        int pixelSize = 0;
        FontPtr font;
    };

    TTF_Font* Font(int pixelSize);
    Cache::Entry Render(const TextKey& key);

    SDL_Renderer& renderer_;
    std::string fontPath_;
    std::list<OpenFont> fonts_;  // most recently used first
    Cache cache_;
    bool fontErrorLogged_ = false;
};

}  // namespace backend
