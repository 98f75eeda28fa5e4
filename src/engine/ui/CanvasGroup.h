#pragma once
// Opacity and input switches for a whole subtree. Alphas multiply down the tree; a group
// that does not block ray casts hides its subtree from them; a group that is not
// interactable switches off buttons and toggles below it. Only enabled groups count.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasGroup final : public Clonable<CanvasGroup> {
public:
    CanvasGroup() = default;

    float alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void SetAlpha(float a) { alpha_ = Clamp01(a); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }

private:
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

/// Product of the alphas of the enabled groups on `object` and above it.
float EffectiveAlpha(const GameObject& object);
/// False when an enabled group on `object` or above it does not block ray casts.
bool GroupsBlockRaycasts(const GameObject& object);
/// False when an enabled group on `object` or above it is not interactable.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace engine
