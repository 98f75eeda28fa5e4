/*
 * Turns the scene's sprites and text labels into textured quads on the screen. Draw finds the main
 * camera, clips the batch to its viewport and lets the draw order walk the scene, calling back
 * into DrawSprite or DrawLabel for what it meets. Both fetch a texture from the shared stores and
 * add to the same batch, so the order of the walk is the order of the picture.
 */
#include "backend/web/WorldDrawer.h"

#include <array>
#include <cmath>

#include "backend/common/QuadCorners.h"
#include "backend/common/TextPlacement.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace backend {

engine::Color WorldDrawer::Background(engine::Scene& scene, engine::Color fallback) {
    const engine::Camera* camera = engine::Camera::main(scene);
    return camera != nullptr ? camera->backgroundColor : fallback;
}

void WorldDrawer::Draw(engine::Scene& scene, QuadBatch& batch) {
    engine::Camera* camera = engine::Camera::main(scene);
    if (camera == nullptr) {
        return;
    }
    // The world shows only in the camera's viewport.
    if (!batch.SetClip(camera->pixelRect())) {
        return;
    }
    const engine::Affine worldToScreen = camera->WorldToScreenMatrix();
    order_.Visit(
        scene, *camera,
        [&](const engine::SpriteDraw& draw) { DrawSprite(draw, worldToScreen, batch); },
        [&](const engine::TextMesh& label) { DrawLabel(label, *camera, worldToScreen, batch); });
    // The interface is drawn into the same batch afterwards and must not be cut to the camera's
    // viewport.
    batch.SetClip(std::nullopt);
}

void WorldDrawer::DrawSprite(const engine::SpriteDraw& draw, const engine::Affine& worldToScreen,
                             QuadBatch& batch) {
    const std::uint8_t alpha = ColorByte(draw.color.a);
    const engine::SpritePtr& sprite = draw.renderer->sprite;
    // Checked before the texture is fetched, so a fully transparent sprite costs no lookup.
    if (alpha == 0 || draw.localToWorld == nullptr) {
        return;
    }
    const GLuint texture = sprite ? sprites_.Get(sprite) : 0;
    // A sprite whose texture is unavailable is left out; without this it would pass as texture 0
    // and show as a plain coloured patch.
    if (sprite && texture == 0) {
        return;
    }
    // Applied right to left: the object's own space to the world, then the world to the screen.
    const engine::Affine toScreen = worldToScreen * *draw.localToWorld;
    Quad quad;
    for (std::size_t i = 0; i < kQuadCorners.size(); ++i) {
        const QuadCorner& c = kQuadCorners[i];
        const engine::Vector3 p = toScreen.TransformPoint({c.x * draw.size.x, c.y * draw.size.y});
        // Without a picture the quad is a plain patch of its colour.
        quad[i] = {p.x,
                   p.y,
                   c.u,
                   c.v,
                   ColorByte(draw.color.r),
                   ColorByte(draw.color.g),
                   ColorByte(draw.color.b),
                   alpha};
    }
    batch.Add(texture, quad);
}

void WorldDrawer::DrawLabel(const engine::TextMesh& label, const engine::Camera& camera,
                            const engine::Affine& worldToScreen, QuadBatch& batch) {
    const std::optional<TextKey> key = LabelKey(label, worldToScreen);
    if (!key) {
        return;
    }
    const TextTexture rendered = texts_.Get(*key);
    if (rendered.texture == 0) {
        return;
    }
    // Placed by the size of the rendered text, so the texture has to be fetched first.
    const engine::Rect placed = PlaceLabel(label, camera, rendered.width, rendered.height);
    batch.AddRect(rendered.texture, placed, {0.0f, 0.0f, 1.0f, 1.0f}, label.color);
}

}  // namespace backend
