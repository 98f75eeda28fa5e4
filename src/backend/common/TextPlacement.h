#pragma once
// Where rendered text goes on screen, the same in every drawing backend: the cache key an
// interface text or a world label is rendered with, and the rectangle its texture fills.
// Whole pixels keep glyphs crisp: textures are drawn at their own size.

#include <algorithm>
#include <cmath>
#include <optional>

#include "backend/common/TextCache.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTraversal.h"
#include "engine/world/Camera.h"
#include "engine/world/TextMesh.h"

namespace backend {

inline TextAlign HorizontalAlign(engine::TextAnchor anchor) {
    const float fraction = engine::AnchorFraction(anchor).x;
    return fraction < 0.25f ? TextAlign::Left
                            : (fraction > 0.75f ? TextAlign::Right : TextAlign::Center);
}

/// The key an interface text renders with; none when there is nothing to draw.
inline std::optional<TextKey> InterfaceTextKey(const engine::Text& text,
                                               const engine::GraphicDraw& draw) {
    if (text.text().empty()) {
        return std::nullopt;
    }
    TextKey key;
    key.text = text.text();
    key.pixelSize = static_cast<int>(std::lround(text.fontSize() * draw.pixelScale.y));
    key.align = HorizontalAlign(text.alignment());
    if (text.wrap() && !text.shrinkToFit()) {
        key.wrapWidth = static_cast<int>(std::floor(draw.screenRect.width));
        if (key.wrapWidth <= 0) {
            return std::nullopt;  // no room for a single glyph
        }
    }
    return key;
}

/// What `render(key)` makes of an interface text (a rendering with its `width`); a text
/// that shrinks to fit is rendered again, smaller, until it is no wider than its rect.
/// Glyphs do not scale exactly with their size, hence a few tries.
template <class Render>
auto RenderInterfaceText(const engine::Text& text, const engine::GraphicDraw& draw, TextKey key,
                         Render&& render) {
    constexpr int kTries = 4;
    constexpr int kLeastPixels = 6;
    auto rendered = render(key);
    const auto room = static_cast<int>(std::floor(draw.screenRect.width));
    for (int tries = 0; text.shrinkToFit() && rendered.width > room && room > 0 &&
                        key.pixelSize > kLeastPixels && tries < kTries;
         ++tries) {
        const auto scaled = static_cast<int>(
            std::floor(static_cast<float>(key.pixelSize) * static_cast<float>(room) /
                       static_cast<float>(rendered.width)));
        key.pixelSize = std::max(kLeastPixels, std::min(key.pixelSize - 1, scaled));
        rendered = render(key);
    }
    return rendered;
}

/// The screen rectangle of an interface text rendered `width` × `height` pixels.
inline engine::Rect PlaceInterfaceText(const engine::Text& text, const engine::GraphicDraw& draw,
                                       int width, int height) {
    const engine::Rect& area = draw.screenRect;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const engine::Vector2 anchor = engine::AnchorFraction(text.alignment());
    return {std::round(area.x + (area.width - w) * anchor.x),
            std::round(area.y + (area.height - h) * anchor.y), w, h};
}

/// The key a world label renders with; none when it cannot be seen.
inline std::optional<TextKey> LabelKey(const engine::TextMesh& label,
                                       const engine::Affine& worldToScreen) {
    const engine::Affine& world = label.transform().localToWorld();
    // A label's size follows its object's scale, as the sprites beside it do.
    const engine::Vector3 up = worldToScreen.TransformVector(world.TransformVector({0, 1, 0}));
    const float pixelsPerUnit = std::hypot(up.x, up.y);
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * pixelsPerUnit));
    if (pixelSize <= 0 || label.color.a <= 0.0f) {
        return std::nullopt;
    }
    return TextKey{label.text(), pixelSize, 0, TextAlign::Center};
}

/// The screen rectangle of a world label rendered `width` × `height` pixels.
inline engine::Rect PlaceLabel(const engine::TextMesh& label, const engine::Camera& camera,
                               int width, int height) {
    const engine::Vector3 anchor =
        camera.WorldToScreenPoint(label.transform().localToWorld().translation());
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    return {std::round(anchor.x - w * label.alignX), std::round(anchor.y - h * 0.5f), w, h};
}

}  // namespace backend
