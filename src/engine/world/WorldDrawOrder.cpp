/*
 * Merges two sorted lists, the scene's visible sprites and its labels, into one back-to-front run
 * of callbacks.
 */
#include "engine/world/WorldDrawOrder.h"

#include "engine/world/LabelRegistry.h"
#include "engine/world/TextMesh.h"

namespace engine {

void WorldDrawOrder::Visit(Scene& scene, const Camera& camera,
                           const std::function<void(const SpriteDraw&)>& sprite,
                           const std::function<void(const TextMesh&)>& label) {
    sprites_.clear();
    ForEachVisibleSprite(scene, camera,
                         [this](const SpriteDraw& draw) { sprites_.push_back(draw); });
    static const std::vector<const TextMesh*> kNone;
    LabelRegistry* registry = scene.FindService<LabelRegistry>();
    const std::vector<const TextMesh*>& labels =
        registry != nullptr ? registry->CollectDrawable() : kNone;
    // Sprites come sorted; each label goes after the sprites of its order and below.
    std::size_t next = 0;
    for (const TextMesh* shown : labels) {
        // Sprites of orders 0, 10 and 20 with a label of order 10 are called as 0, 10, label, 20.
        while (next < sprites_.size() && sprites_[next].sortingOrder <= shown->sortingOrder) {
            sprite(sprites_[next++]);
        }
        label(*shown);
    }
    // What is left lies above the last label's order, or is the whole list when there are no
    // labels.
    while (next < sprites_.size()) {
        sprite(sprites_[next++]);
    }
}

}  // namespace engine
