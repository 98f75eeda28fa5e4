#include "backend/web/UiDrawer.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace backend {
namespace {

TextAlign HorizontalAlign(engine::TextAnchor anchor) {
    const float fraction = engine::AnchorFraction(anchor).x;
    return fraction < 0.25f ? TextAlign::Left
                            : (fraction > 0.75f ? TextAlign::Right : TextAlign::Center);
}

}  // namespace

void UiDrawer::Draw(engine::Scene& scene, QuadBatch& batch) {
    engine::ForEachGraphic(scene, [&](const engine::GraphicDraw& draw) {
        if (draw.color.a <= 0.0f || !batch.SetClip(draw.clip)) {
            return;
        }
        if (const auto* image = dynamic_cast<const engine::Image*>(draw.graphic)) {
            DrawImage(*image, draw, batch);
        } else if (const auto* text = dynamic_cast<const engine::Text*>(draw.graphic)) {
            DrawText(*text, draw, batch);
        }
    });
    batch.SetClip(std::nullopt);
}

void UiDrawer::DrawImage(const engine::Image& image, const engine::GraphicDraw& draw,
                         QuadBatch& batch) {
    const engine::ImageQuad quad = image.Geometry(draw.screenRect);
    if (quad.rect.width <= 0.0f || quad.rect.height <= 0.0f) {
        return;  // an empty fill
    }
    if (image.sprite()) {
        if (const GLuint texture = sprites_.Get(image.sprite())) {
            batch.AddRect(texture, quad.rect, quad.uv, draw.color);
        }
        return;
    }
    batch.AddRect(0, quad.rect, quad.uv, draw.color);
}

void UiDrawer::DrawText(const engine::Text& text, const engine::GraphicDraw& draw,
                        QuadBatch& batch) {
    if (text.text().empty()) {
        return;
    }
    TextKey key;
    key.text = text.text();
    key.pixelSize = static_cast<int>(std::lround(text.fontSize() * draw.pixelScale.y));
    key.align = HorizontalAlign(text.alignment());
    if (text.wrap()) {
        key.wrapWidth = static_cast<int>(std::floor(draw.screenRect.width));
        if (key.wrapWidth <= 0) {
            return;  // no room for a single glyph
        }
    }
    const TextTexture rendered = texts_.Get(key);
    if (rendered.texture == 0) {
        return;
    }
    const engine::Rect& area = draw.screenRect;
    const auto w = static_cast<float>(rendered.width);
    const auto h = static_cast<float>(rendered.height);
    const engine::Vector2 anchor = engine::AnchorFraction(text.alignment());
    // Whole pixels keep glyphs crisp: the texture is drawn at its own size.
    const engine::Rect placed{std::round(area.x + (area.width - w) * anchor.x),
                              std::round(area.y + (area.height - h) * anchor.y), w, h};
    batch.AddRect(rendered.texture, placed, {0.0f, 0.0f, 1.0f, 1.0f}, draw.color);
}

}  // namespace backend
