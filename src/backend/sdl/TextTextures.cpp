/*
 * Turns a text key into a white texture. Get asks the cache, handing it Render for a key it lacks;
 * Render takes a font of the key's size, breaks the lines, draws them into a surface and uploads
 * that. Measure goes through the same font list, so measuring alone can open a font or push out
 * the least recently used one.
 */
#include "backend/sdl/TextTextures.h"

#include <string>

#include "backend/common/LineBreaking.h"
#include "engine/core/Log.h"

namespace backend {

bool TextTextures::CheckFont(std::string& error) {
    // The probe stays out of fonts_ and goes at the end of the call.
    FontPtr probe(TTF_OpenFontIndex(fontPath_.c_str(), 16, 0));
    if (!probe) {
        error = "cannot open the font '" + fontPath_ + "': " + TTF_GetError();
        return false;
    }
    return true;
}

TTF_Font* TextTextures::Font(int pixelSize) {
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
        if (it->pixelSize == pixelSize) {
            // Splicing relinks the node without touching the font, and keeps the list in order of
            // last use, which the eviction below relies on.
            fonts_.splice(fonts_.begin(), fonts_, it);
            return fonts_.front().font.get();
        }
    }
    FontPtr font(TTF_OpenFontIndex(fontPath_.c_str(), pixelSize, 0));
    if (!font) {
        // One flag serves all sizes, so a missing file is logged once, though each call tries to
        // open it again.
        if (!fontErrorLogged_) {
            fontErrorLogged_ = true;
            engine::Debug::LogError("cannot open the font '" + fontPath_ + "': " + TTF_GetError());
        }
        return nullptr;
    }
    fonts_.push_front({pixelSize, std::move(font)});
    // The new font is already in front, so a thirteenth size drops the one unused longest, not the
    // one returned. The pointer is for use at once, not for keeping.
    if (fonts_.size() > kMaxFonts) {
        fonts_.pop_back();
    }
    return fonts_.front().font.get();
}

TextTexture TextTextures::Get(const TextKey& key) {
    const Cache::Entry* entry = cache_.Get(key, [this](const TextKey& k) { return Render(k); });
    if (entry == nullptr) {
        return {};
    }
    return {entry->texture.get(), entry->width, entry->height};
}

void TextTextures::Measure(const std::string& text, int pixelSize, int& width, int& height) {
    width = 0;
    height = 0;
    if (TTF_Font* font = Font(pixelSize)) {
        TTF_SizeUTF8(font, text.c_str(), &width, &height);
    }
}

TextTextures::Cache::Entry TextTextures::Render(const TextKey& key) {
    Cache::Entry made;
    TTF_Font* font = Font(key.pixelSize);
    if (font == nullptr) {
        return made;
    }
    const int align = key.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                      : key.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                      : TTF_WRAPPED_ALIGN_LEFT;
    // One font object serves every label of its size, so its alignment is set per render.
    TTF_SetFontWrappedAlign(font, align);
    const SDL_Color white{255, 255, 255, 255};
    // A view need not end in a zero byte, so each piece is copied into a string for SDL_ttf.
    const auto width = [font](std::string_view piece) {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h);
        return static_cast<float>(w);
    };
    // The lines are broken here, by the rule every backend shares; SDL_ttf then breaks
    // only at the newlines.
    const std::string lines =
        JoinLines(BreakLines(key.text, static_cast<float>(key.wrapWidth), width));
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), white, 0));
    if (!surface) {
        engine::Debug::LogWarning("cannot render the text '" + key.text + "': " + TTF_GetError());
        return made;
    }
    made.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (!made.texture) {
        return made;
    }
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    made.width = surface->w;
    made.height = surface->h;
    return made;
}

}  // namespace backend
