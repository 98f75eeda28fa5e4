#pragma once
// The scene's sprite renderers that can show: those enabled on active objects, plus those
// switched off while their object stays active (so that a component hiding its sprite
// off screen hears when it comes back into view). Renderers on inactive objects are not
// listed and cost nothing.
//
// After the cameras moved (LateUpdate), each listed renderer's bounds are checked against
// the main camera's view, and the enabled IVisibilityHandler components of its object are
// told of a change: the first check of a renderer reports it visible if it is in view. A
// renderer switched off whose object then goes inactive leaves the list; it is listed again
// when it is switched on. Leaving the list tells nothing; coming back starts afresh.

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/DrawSort.h"

namespace engine {

class GameObject;
class SpriteRenderer;

class SpriteRegistry final : public SceneService {
public:
    explicit SpriteRegistry(Scene& scene);
    void LateUpdate() override;

    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);
    std::size_t count() const { return renderers_.size(); }

    /// Checks every listed renderer against the main camera's view now.
    void UpdateVisibility();

    /// Enabled renderers with a sprite, on active objects, that face the camera and overlap
    /// `view`, back to front: sortingOrder ascending, ties in hierarchy order (depth first,
    /// parents before children, then component order). The list is reused by the next call.
    const std::vector<const SpriteRenderer*>& CollectDrawable(const Rect& view);

private:
    void Notify(SpriteRenderer& renderer, bool visible);

    Scene& scene_;
    std::vector<SpriteRenderer*> renderers_;  // unordered; each knows its slot
    std::vector<Ref<SpriteRenderer>> checking_;
    std::vector<const SpriteRenderer*> drawList_;
    DrawSort sort_;
};

}  // namespace engine
