#pragma once
// The renderer seen in engine screen space (pixels, origin bottom-left, y up), with the
// conversions to SDL's render space (origin top-left, y down) and colour bytes.

#include <SDL.h>

#include <cmath>
#include <optional>

#include "engine/core/Math.h"

namespace backend {

inline Uint8 ColorByte(float channel) {
    return static_cast<Uint8>(std::lround(engine::Clamp01(channel) * 255.0f));
}

inline SDL_Color ToSdlColor(engine::Color c) {
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

struct DrawTarget {
    SDL_Renderer* renderer = nullptr;
    engine::Vector2 outputSize;

    SDL_FRect ToSdl(engine::Rect r) const {
        return {r.x, outputSize.y - r.yMax(), r.width, r.height};
    }
    SDL_FPoint ToSdl(engine::Vector2 p) const { return {p.x, outputSize.y - p.y}; }
    bool Overlaps(engine::Rect r) const {
        return r.xMax() > 0.0f && r.yMax() > 0.0f && r.x < outputSize.x && r.y < outputSize.y;
    }

    /// Sets the clip to `clip` (none: draw everywhere). False when the clip is empty and
    /// nothing can be drawn.
    bool SetClip(const std::optional<engine::Rect>& clip) const;

    /// Draws `texture` (of `width` × `height` pixels) over `screenRect`, showing the part
    /// `uv` of it (fractions, v up from the bottom), tinted by `color`.
    void DrawTexturePart(SDL_Texture* texture, int width, int height, engine::Rect screenRect,
                         engine::Rect uv, engine::Color color) const;
};

}  // namespace backend
