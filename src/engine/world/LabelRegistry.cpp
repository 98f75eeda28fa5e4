/*
 * Keeps text labels in an unordered array where each label stores its own index, so that adding
 * and removing need no search, and filters and sorts them afresh for each drawing request.
 */
#include "engine/world/LabelRegistry.h"

#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace engine {

void LabelRegistry::Add(TextMesh& label) {
    if (label.slot_.value.registered()) {
        return;
    }
    label.slot_.value.index = static_cast<int>(labels_.size());
    labels_.push_back(&label);
}

void LabelRegistry::Remove(TextMesh& label) {
    if (!label.slot_.value.registered()) {
        return;
    }
    const auto slot = static_cast<std::size_t>(label.slot_.value.index);
    TextMesh* last = labels_.back();
    // The last label fills the gap. When the removed label is itself the last, these writes hit
    // its own slot, so its index must become -1 only afterwards.
    labels_[slot] = last;
    last->slot_.value.index = static_cast<int>(slot);
    labels_.pop_back();
    label.slot_.value.index = -1;
}

const std::vector<const TextMesh*>& LabelRegistry::CollectDrawable() {
    drawList_.clear();
    for (const TextMesh* label : labels_) {
        if (label->isActiveAndEnabled() && !label->text().empty() &&
            SpriteRenderer::FacesCamera(label->transform().localToWorld())) {
            drawList_.push_back(label);
        }
    }
    sort_.Sort(drawList_);
    return drawList_;
}

}  // namespace engine
