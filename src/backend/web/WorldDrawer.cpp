#include "backend/web/WorldDrawer.h"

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

}  // namespace

engine::Color WorldDrawer::Background(engine::Scene& scene, engine::Color fallback) {
    const engine::Camera* camera = engine::Camera::main(scene);
    return camera != nullptr ? camera->backgroundColor : fallback;
}

void WorldDrawer::Draw(engine::Scene& scene, QuadBatch& batch) {
    engine::Camera* camera = engine::Camera::main(scene);
    if (camera == nullptr) {
        return;
    }
    batch.SetClip(std::nullopt);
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
            DrawSprite(spriteDraws_[next++], worldToScreen, batch);
        }
        DrawLabel(*label, *camera, worldToScreen, batch);
    }
    while (next < spriteDraws_.size()) {
        DrawSprite(spriteDraws_[next++], worldToScreen, batch);
    }
}

void WorldDrawer::DrawSprite(const engine::SpriteDraw& draw, const engine::Affine& worldToScreen,
                             QuadBatch& batch) {
    const std::uint8_t alpha = ColorByte(draw.color.a);
    const engine::SpritePtr& sprite = draw.renderer->sprite;
    if (alpha == 0 || draw.localToWorld == nullptr) {
        return;
    }
    const GLuint texture = sprite ? sprites_.Get(sprite) : 0;
    if (sprite && texture == 0) {
        return;
    }
    const engine::Affine toScreen = worldToScreen * *draw.localToWorld;
    Quad quad;
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Corner& c = kCorners[i];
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

void WorldDrawer::CollectLabels(engine::Scene& scene) {
    labels_.clear();
    found_.clear();  // kept between frames: the scene holds thousands of labels
    for (const auto& root : scene.roots()) {
        root->GetComponentsInChildren(found_, false);
    }
    for (const engine::TextMesh* label : found_) {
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
                            const engine::Affine& worldToScreen, QuadBatch& batch) {
    const engine::Affine& world = label.transform().localToWorld();
    // A label's size follows its object's scale, as the sprites beside it do.
    const engine::Vector3 up = worldToScreen.TransformVector(world.TransformVector({0, 1, 0}));
    const float pixelsPerUnit = std::hypot(up.x, up.y);
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * pixelsPerUnit));
    if (pixelSize <= 0 || label.color.a <= 0.0f) {
        return;
    }
    const TextTexture rendered = texts_.Get({label.text(), pixelSize, 0, TextAlign::Center});
    if (rendered.texture == 0) {
        return;
    }
    const engine::Vector3 anchor = camera.WorldToScreenPoint(world.translation());
    const auto w = static_cast<float>(rendered.width);
    const auto h = static_cast<float>(rendered.height);
    const engine::Rect placed{std::round(anchor.x - w * label.alignX),
                              std::round(anchor.y - h * 0.5f), w, h};
    batch.AddRect(rendered.texture, placed, {0.0f, 0.0f, 1.0f, 1.0f}, label.color);
}

}  // namespace backend
