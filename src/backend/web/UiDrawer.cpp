/*
 * Walks a scene's graphics and turns each visible image or text into quads in the batch. Draw sets
 * the clip per graphic and hands over to DrawImage or DrawText, which fetch textures from the
 * sprite and text caches. It must run between the batch's Begin and End.
 */
#include "backend/web/UiDrawer.h"

#include <array>
#include <cmath>

#include "backend/common/TextPlacement.h"
#include "backend/common/TurnedRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace backend {
namespace {

/// A plain rectangle turned `degrees` counter-clockwise about `pivot` (screen pixels).
void AddTurnedRect(QuadBatch& batch, const engine::Rect& rect, engine::Vector2 pivot, float degrees,
                   engine::Color color) {
    // Texture 0 means the single white texel, so the same texture coordinates serve all four
    // corners.
    const std::array<engine::Vector2, 4> corners = TurnedCorners(rect, pivot, degrees);
    Quad quad;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        quad[i] = {corners[i].x,
                   corners[i].y,
                   0.0f,
                   0.0f,
                   ColorByte(color.r),
                   ColorByte(color.g),
                   ColorByte(color.b),
                   ColorByte(color.a)};
    }
    batch.Add(0, quad);
}

}  // namespace

void UiDrawer::Draw(engine::Scene& scene, QuadBatch& batch) {
    engine::ForEachGraphic(scene, [&](const engine::GraphicDraw& draw) {
        // Transparency is tested first, so an invisible graphic does not touch the clip and split
        // a batch.
        if (draw.color.a <= 0.0f || !batch.SetClip(draw.clip)) {
            return;
        }
        if (const auto* image = dynamic_cast<const engine::Image*>(draw.graphic)) {
            DrawImage(*image, draw, batch);
        } else if (const auto* text = dynamic_cast<const engine::Text*>(draw.graphic)) {
            DrawText(*text, draw, batch);
        }
    });
    // Leaves no clip behind for quads added after the interface.
    batch.SetClip(std::nullopt);
}

void UiDrawer::DrawImage(const engine::Image& image, const engine::GraphicDraw& draw,
                         QuadBatch& batch) {
    const engine::ImageQuad quad = image.Geometry(draw.screenRect);
    if (quad.rect.width <= 0.0f || quad.rect.height <= 0.0f) {
        return;  // an empty fill
    }
    if (image.sprite()) {
        // A sprite without a texture draws nothing; it does not fall through to a plain rectangle
        // in the tint.
        if (const GLuint texture = sprites_.Get(image.sprite())) {
            batch.AddRect(texture, quad.rect, quad.uv, draw.color);
        }
        return;
    }
    // Whole turns such as 360 or -720 leave a remainder of 0 and take the upright path.
    if (std::fmod(draw.rotation, 360.0f) != 0.0f) {
        // Only plain images turn (a speech bubble's line); pictures are drawn upright.
        AddTurnedRect(batch, quad.rect, draw.pivot, draw.rotation, draw.color);
        return;
    }
    batch.AddRect(0, quad.rect, quad.uv, draw.color);
}

void UiDrawer::DrawText(const engine::Text& text, const engine::GraphicDraw& draw,
                        QuadBatch& batch) {
    // No key means there is nothing to render for this text.
    const std::optional<TextKey> key = InterfaceTextKey(text, draw);
    if (!key) {
        return;
    }
    // The lambda lets the shared helper request textures from this drawer's cache, possibly under
    // another key than the one passed in.
    const TextTexture rendered =
        RenderInterfaceText(text, draw, *key, [this](const TextKey& k) { return texts_.Get(k); });
    if (rendered.texture == 0) {
        return;
    }
    const engine::Rect placed = PlaceInterfaceText(text, draw, rendered.width, rendered.height);
    // The whole texture is shown, and its white text takes the graphic's colour here.
    batch.AddRect(rendered.texture, placed, {0.0f, 0.0f, 1.0f, 1.0f}, draw.color);
}

}  // namespace backend
