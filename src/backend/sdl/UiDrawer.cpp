/*
 * Draws the scene's interface graphics in the order ForEachGraphic hands them over. An image
 * becomes part of its sprite's texture or a plain rectangle; a text becomes a cached texture,
 * placed by the size it was rendered at. The clip is state of the renderer, so it is set anew for
 * each visible graphic and lifted at the end, or later drawing would be cut to the last one.
 */
#include "backend/sdl/UiDrawer.h"

#include <array>
#include <cmath>

#include "backend/common/TextPlacement.h"
#include "backend/common/TurnedRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace backend {
namespace {

/// A plain rectangle turned `degrees` counter-clockwise about `pivot` (screen pixels).
void FillTurnedRect(const DrawTarget& target, const engine::Rect& rect, engine::Vector2 pivot,
                    float degrees, SDL_Color color) {
    // The corners are turned in the engine's screen pixels and only then converted to SDL's, whose
    // y runs the other way, so the turn keeps its direction.
    const std::array<engine::Vector2, 4> corners = TurnedCorners(rect, pivot, degrees);
    SDL_Vertex vertices[4];
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices[i].position = target.ToSdl(corners[i]);
        vertices[i].color = color;
        vertices[i].tex_coord = {0.0f, 0.0f};
    }
    // Two triangles share the diagonal from corner 0 to corner 2, which needs the corners in order
    // around the rectangle.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(target.renderer, nullptr, vertices, 4, indices, 6);
}

}  // namespace

void UiDrawer::Draw(engine::Scene& scene, const DrawTarget& target) {
    engine::ForEachGraphic(scene, [&](const engine::GraphicDraw& draw) {
        if (draw.color.a <= 0.0f || !target.SetClip(draw.clip)) {
            return;
        }
        if (const auto* image = dynamic_cast<const engine::Image*>(draw.graphic)) {
            DrawImage(*image, draw, target);
        } else if (const auto* text = dynamic_cast<const engine::Text*>(draw.graphic)) {
            DrawText(*text, draw, target);
        }
    });
    SDL_RenderSetClipRect(target.renderer, nullptr);
}

void UiDrawer::DrawImage(const engine::Image& image, const engine::GraphicDraw& draw,
                         const DrawTarget& target) {
    const engine::ImageQuad quad = image.Geometry(draw.screenRect);
    if (quad.rect.width <= 0.0f || quad.rect.height <= 0.0f) {
        return;  // an empty fill
    }
    // A picture whose texture cannot be made draws nothing; it does not fall through to the plain
    // rectangle.
    if (image.sprite()) {
        if (SDL_Texture* texture = sprites_.Get(image.sprite())) {
            const engine::Bitmap& pixels = image.sprite()->Pixels();
            target.DrawTexturePart(texture, pixels.width(), pixels.height(), quad.rect, quad.uv,
                                   draw.color);
        }
        return;
    }
    const SDL_Color c = ToSdlColor(draw.color);
    // Set ahead of the branch because SDL uses this mode both for the plain fill and for geometry
    // without a texture.
    SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_BLEND);
    // Whole turns count as upright: 720 leaves 0 and takes the plain fill, 450 leaves 90 and is
    // turned.
    if (std::fmod(draw.rotation, 360.0f) != 0.0f) {
        // Only plain images turn (a speech bubble's line); pictures are drawn upright.
        FillTurnedRect(target, quad.rect, draw.pivot, draw.rotation, c);
        return;
    }
    const SDL_FRect dest = target.ToSdl(quad.rect);
    SDL_SetRenderDrawColor(target.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(target.renderer, &dest);
}

void UiDrawer::DrawText(const engine::Text& text, const engine::GraphicDraw& draw,
                        const DrawTarget& target) {
    const std::optional<TextKey> key = InterfaceTextKey(text, draw);
    if (!key) {
        return;
    }
    const TextTexture rendered =
        RenderInterfaceText(text, draw, *key, [this](const TextKey& k) { return texts_.Get(k); });
    if (rendered.texture == nullptr) {
        return;
    }
    const engine::Rect placed = PlaceInterfaceText(text, draw, rendered.width, rendered.height);
    // The text was rendered white, so the tint gives it its colour. The texture is good only until
    // the next lookup, so it is drawn at once.
    target.DrawTexturePart(rendered.texture, rendered.width, rendered.height, placed,
                           {0.0f, 0.0f, 1.0f, 1.0f}, draw.color);
}

}  // namespace backend
