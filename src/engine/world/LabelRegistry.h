#pragma once
// The scene's world text labels that are switched on, on active objects, so that drawing
// them does not walk the whole scene each frame: a board holds thousands of labels, most
// of them on cards switched off.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/world/DrawSort.h"

namespace engine {

class TextMesh;

class LabelRegistry final : public SceneService {
public:
    explicit LabelRegistry(Scene& scene) : sort_(scene) {}

    void Add(TextMesh& label);
    void Remove(TextMesh& label);
    std::size_t count() const { return labels_.size(); }

    /// Listed labels with text that face the camera, back to front: sortingOrder
    /// ascending, ties in hierarchy order. The list is reused by the next call.
    const std::vector<const TextMesh*>& CollectDrawable();

private:
    std::vector<TextMesh*> labels_;  // unordered; each knows its slot
    std::vector<const TextMesh*> drawList_;
    DrawSort sort_;
};

}  // namespace engine
