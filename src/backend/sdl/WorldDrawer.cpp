#include "backend/sdl/WorldDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "backend/common/QuadCorners.h"
#include "backend/common/TextPlacement.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace backend {
namespace {

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
/// Texture pixels a cut quad keeps at least: the software renderer stretches a strip of
/// fewer (one row) into garbage.
constexpr float kLeastTexels = 2.0f;

/// Cuts an unrotated quad down to `area` (SDL's pixels, top-left origin), moving its
/// texture coordinates with it. The software renderer works through a quad's whole extent,
/// so a board-sized background drawn unclipped costs tens of megabytes of scratch memory
/// every frame. What is left keeps at least a `texel` (a texture pixel in texture
/// coordinates): a sliver of less makes the software renderer draw garbage.
void ClipAxisAlignedQuad(std::array<SDL_Vertex, 4>& v, const SDL_FRect& area, SDL_FPoint texel) {
    constexpr float kEps = 0.01f;
    const bool axisAligned = std::fabs(v[0].position.y - v[1].position.y) < kEps &&
                             std::fabs(v[1].position.x - v[2].position.x) < kEps &&
                             std::fabs(v[2].position.y - v[3].position.y) < kEps &&
                             std::fabs(v[3].position.x - v[0].position.x) < kEps;
    if (!axisAligned) {
        return;
    }
    // Corners 0 and 2 are opposite: interpolate each axis between them.
    const SDL_FPoint a = v[0].position;
    const SDL_FPoint b = v[2].position;
    const SDL_FPoint ta = v[0].tex_coord;
    const SDL_FPoint tb = v[2].tex_coord;
    auto clip = [](float p0, float p1, float t0, float t1, float from, float to, float minTex,
                   float& q0, float& q1, float& s0, float& s1) {
        q0 = p0;
        q1 = p1;
        s0 = t0;
        s1 = t1;
        const float span = p1 - p0;
        if (std::fabs(span) < 1e-6f) {
            return;
        }
        auto at = [&](float p) { return t0 + (t1 - t0) * (p - p0) / span; };
        const float lo = std::fmin(p0, p1);
        const float hi = std::fmax(p0, p1);
        float newLo = std::fmax(lo, from);
        float newHi = std::fmin(hi, to);
        if (newLo >= newHi) {
            return;  // off screen: left as it is, the renderer rejects it cheaply
        }
        // Grow a sliver to a whole texel past the area's edge, where it does not show.
        const float texelPixels = minTex * std::fabs(span / (t1 - t0 == 0.0f ? 1.0f : t1 - t0));
        if (newHi - newLo < texelPixels) {
            if (newLo > lo) {
                newLo = std::fmax(lo, newHi - texelPixels);
            }
            if (newHi - newLo < texelPixels) {
                newHi = std::fmin(hi, newLo + texelPixels);
            }
        }
        const bool forward = p0 <= p1;
        q0 = forward ? newLo : newHi;
        q1 = forward ? newHi : newLo;
        s0 = at(q0);
        s1 = at(q1);
    };
    float x0, x1, u0, u1, y0, y1, w0, w1;
    clip(a.x, b.x, ta.x, tb.x, area.x, area.x + area.w, texel.x, x0, x1, u0, u1);
    clip(a.y, b.y, ta.y, tb.y, area.y, area.y + area.h, texel.y, y0, y1, w0, w1);
    // Corner 1 shares y with 0 and x with 2; corner 3 shares x with 0 and y with 2.
    v[0].position = {x0, y0};
    v[0].tex_coord = {u0, w0};
    v[1].position = {x1, y0};
    v[1].tex_coord = {u1, w0};
    v[2].position = {x1, y1};
    v[2].tex_coord = {u1, w1};
    v[3].position = {x0, y1};
    v[3].tex_coord = {u0, w1};
}

}  // namespace

engine::Color WorldDrawer::Background(engine::Scene& scene, engine::Color fallback) {
    const engine::Camera* camera = engine::Camera::main(scene);
    return camera != nullptr ? camera->backgroundColor : fallback;
}

void WorldDrawer::Draw(engine::Scene& scene, const DrawTarget& target) {
    engine::Camera* camera = engine::Camera::main(scene);
    if (camera == nullptr) {
        return;
    }
    // The world shows only in the camera's viewport: flat quads are cut to it here (the
    // interface covers the rest of the screen with its backdrop).
    const engine::Rect pixels = camera->pixelRect();
    const SDL_FRect view{pixels.x, target.outputSize.y - pixels.yMax(), pixels.width,
                         pixels.height};
    const engine::Affine worldToScreen = camera->WorldToScreenMatrix();
    order_.Visit(
        scene, *camera,
        [&](const engine::SpriteDraw& draw) { DrawSprite(draw, worldToScreen, view, target); },
        [&](const engine::TextMesh& label) { DrawLabel(label, *camera, worldToScreen, target); });
}

void WorldDrawer::DrawSprite(const engine::SpriteDraw& draw, const engine::Affine& worldToScreen,
                             const SDL_FRect& view, const DrawTarget& target) {
    const SDL_Color tint = ToSdlColor(draw.color);
    const engine::SpritePtr& sprite = draw.renderer->sprite;
    if (tint.a == 0 || draw.localToWorld == nullptr) {
        return;
    }
    SDL_Texture* texture = sprite ? sprites_.Get(sprite) : nullptr;
    if (sprite && texture == nullptr) {
        return;
    }
    const engine::Affine toScreen = worldToScreen * *draw.localToWorld;
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < kQuadCorners.size(); ++i) {
        const QuadCorner& c = kQuadCorners[i];
        const engine::Vector3 p = toScreen.TransformPoint({c.x * draw.size.x, c.y * draw.size.y});
        vertices[i].position = target.ToSdl(engine::Vector2{p.x, p.y});
        vertices[i].color = tint;
        vertices[i].tex_coord = {c.u, c.v};
    }
    SDL_FPoint texel{0.0f, 0.0f};
    if (sprite) {
        const engine::Bitmap& pixels = sprite->Pixels();
        texel = {kLeastTexels / static_cast<float>(std::max(1, pixels.width())),
                 kLeastTexels / static_cast<float>(std::max(1, pixels.height()))};
    }
    ClipAxisAlignedQuad(vertices, view, texel);
    // Without a picture the quad is a plain patch of its colour.
    SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target.renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       kQuadIndices.data(), static_cast<int>(kQuadIndices.size()));
}

void WorldDrawer::DrawLabel(const engine::TextMesh& label, const engine::Camera& camera,
                            const engine::Affine& worldToScreen, const DrawTarget& target) {
    const std::optional<TextKey> key = LabelKey(label, worldToScreen);
    if (!key) {
        return;
    }
    const TextTexture rendered = texts_.Get(*key);
    if (rendered.texture == nullptr) {
        return;
    }
    const engine::Rect placed = PlaceLabel(label, camera, rendered.width, rendered.height);
    target.DrawTexturePart(rendered.texture, rendered.width, rendered.height, placed,
                           {0.0f, 0.0f, 1.0f, 1.0f}, label.color);
}

}  // namespace backend
