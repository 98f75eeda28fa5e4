#include "engine/world/WorldDrawOrder.h"

#include <algorithm>

#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace engine {

void WorldDrawOrder::Visit(Scene& scene, const Camera& camera,
                           const std::function<void(const SpriteDraw&)>& sprite,
                           const std::function<void(const TextMesh&)>& label) {
    sprites_.clear();
    ForEachVisibleSprite(scene, camera,
                         [this](const SpriteDraw& draw) { sprites_.push_back(draw); });
    CollectLabels(scene);
    // Sprites come sorted; each label goes after the sprites of its order and below.
    std::size_t next = 0;
    for (const TextMesh* shown : labels_) {
        while (next < sprites_.size() && sprites_[next].sortingOrder <= shown->sortingOrder) {
            sprite(sprites_[next++]);
        }
        label(*shown);
    }
    while (next < sprites_.size()) {
        sprite(sprites_[next++]);
    }
}

void WorldDrawOrder::CollectLabels(Scene& scene) {
    labels_.clear();
    found_.clear();
    for (const auto& root : scene.roots()) {
        root->GetComponentsInChildren(found_, false);
    }
    for (const TextMesh* shown : found_) {
        if (shown->isActiveAndEnabled() && !shown->text().empty() &&
            SpriteRenderer::FacesCamera(shown->transform().localToWorld())) {
            labels_.push_back(shown);
        }
    }
    std::stable_sort(labels_.begin(), labels_.end(), [](const TextMesh* a, const TextMesh* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

}  // namespace engine
