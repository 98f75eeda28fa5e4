#include "backend/sdl/WorldDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace backend {
namespace {

// Quad corners in the sprite's local plane (units of its size), with the texture
// coordinates that keep the picture upright: texture rows run top first.
struct Corner {
    float x;
    float y;
    float u;
    float v;
};
constexpr std::array<Corner, 4> kCorners{{
    {-0.5f, 0.5f, 0.0f, 0.0f},   // top-left
    {0.5f, 0.5f, 1.0f, 0.0f},    // top-right
    {0.5f, -0.5f, 1.0f, 1.0f},   // bottom-right
    {-0.5f, -0.5f, 0.0f, 1.0f},  // bottom-left
}};
constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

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
    const engine::Affine worldToScreen = camera->WorldToScreenMatrix();
    spriteDraws_.clear();
    engine::ForEachVisibleSprite(
        scene, *camera, [this](const engine::SpriteDraw& draw) { spriteDraws_.push_back(draw); });
    CollectLabels(scene);
    // Sprites come sorted; each label goes after the sprites of its order and below.
    std::size_t next = 0;
    for (const engine::TextMesh* label : labels_) {
        while (next < spriteDraws_.size() &&
               spriteDraws_[next].sortingOrder <= label->sortingOrder) {
            DrawSprite(spriteDraws_[next++], worldToScreen, target);
        }
        DrawLabel(*label, *camera, worldToScreen, target);
    }
    while (next < spriteDraws_.size()) {
        DrawSprite(spriteDraws_[next++], worldToScreen, target);
    }
}

void WorldDrawer::DrawSprite(const engine::SpriteDraw& draw, const engine::Affine& worldToScreen,
                             const DrawTarget& target) {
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
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Corner& c = kCorners[i];
        const engine::Vector3 p = toScreen.TransformPoint({c.x * draw.size.x, c.y * draw.size.y});
        vertices[i].position = target.ToSdl(engine::Vector2{p.x, p.y});
        vertices[i].color = tint;
        vertices[i].tex_coord = {c.u, c.v};
    }
    // Without a picture the quad is a plain patch of its colour.
    SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target.renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       kQuadIndices.data(), static_cast<int>(kQuadIndices.size()));
}

void WorldDrawer::CollectLabels(engine::Scene& scene) {
    labels_.clear();
    std::vector<engine::TextMesh*> found;
    for (const auto& root : scene.roots()) {
        root->GetComponentsInChildren(found, false);
    }
    for (const engine::TextMesh* label : found) {
        if (label->isActiveAndEnabled() && !label->text().empty() &&
            engine::SpriteRenderer::FacesCamera(label->transform().localToWorld())) {
            labels_.push_back(label);
        }
    }
    std::stable_sort(labels_.begin(), labels_.end(),
                     [](const engine::TextMesh* a, const engine::TextMesh* b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
}

void WorldDrawer::DrawLabel(const engine::TextMesh& label, const engine::Camera& camera,
                            const engine::Affine& worldToScreen, const DrawTarget& target) {
    const engine::Affine& world = label.transform().localToWorld();
    // A label's size follows its object's scale, as the sprites beside it do.
    const engine::Vector3 up = worldToScreen.TransformVector(world.TransformVector({0, 1, 0}));
    const float pixelsPerUnit = std::hypot(up.x, up.y);
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * pixelsPerUnit));
    if (pixelSize <= 0 || label.color.a <= 0.0f) {
        return;
    }
    const TextTexture rendered = texts_.Get({label.text(), pixelSize, 0, TextAlign::Center});
    if (rendered.texture == nullptr) {
        return;
    }
    const engine::Vector3 anchor = camera.WorldToScreenPoint(world.translation());
    const auto w = static_cast<float>(rendered.width);
    const auto h = static_cast<float>(rendered.height);
    const engine::Rect placed{std::round(anchor.x - w * label.alignX),
                              std::round(anchor.y - h * 0.5f), w, h};
    target.DrawTexturePart(rendered.texture, rendered.width, rendered.height, placed,
                           {0.0f, 0.0f, 1.0f, 1.0f}, label.color);
}

}  // namespace backend
