#include "backend/sdl/DrawTarget.h"

#include <algorithm>

namespace backend {

bool DrawTarget::SetClip(const std::optional<engine::Rect>& clip) const {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return true;
    }
    // Whole pixels that the clip covers at least half of, as a rasteriser would.
    const int x0 = static_cast<int>(std::lround(clip->x));
    const int x1 = static_cast<int>(std::lround(clip->xMax()));
    const int top = static_cast<int>(std::lround(outputSize.y - clip->yMax()));
    const int bottom = static_cast<int>(std::lround(outputSize.y - clip->y));
    // An empty SDL clip rect would switch clipping off, so nothing is drawn instead.
    if (x1 <= x0 || bottom <= top) {
        return false;
    }
    const SDL_Rect rect{x0, top, x1 - x0, bottom - top};
    SDL_RenderSetClipRect(renderer, &rect);
    return true;
}

void DrawTarget::DrawTexturePart(SDL_Texture* texture, int width, int height,
                                 engine::Rect screenRect, engine::Rect uv,
                                 engine::Color color) const {
    const SDL_Color tint = ToSdlColor(color);
    if (tint.a == 0 || screenRect.width <= 0.0f || screenRect.height <= 0.0f ||
        !Overlaps(screenRect)) {
        return;
    }
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Texture rows run top first while v runs up from the bottom of the picture. Keep at
    // least one texel so a thin sliver of a small picture still shows.
    const int x0 = static_cast<int>(std::lround(uv.x * w));
    const int x1 = std::max(x0 + 1, static_cast<int>(std::lround(uv.xMax() * w)));
    const int top = static_cast<int>(std::lround((1.0f - uv.yMax()) * h));
    const int bottom = std::max(top + 1, static_cast<int>(std::lround((1.0f - uv.y) * h)));
    const SDL_Rect source{x0, top, x1 - x0, bottom - top};
    const SDL_FRect dest = ToSdl(screenRect);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(renderer, texture, &source, &dest);
}

}  // namespace backend
