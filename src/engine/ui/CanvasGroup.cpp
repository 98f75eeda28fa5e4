/*
 * Combines the enabled canvas groups on an object and its ancestors through one shared walk to the
 * root, done afresh for each question. Without such a group the answers are full opacity, blocking
 * and interactable.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

template <class F>
void ForEachEnabledGroup(const GameObject& object, F&& f) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        // Looks at each component, so several groups on one object all count: two alphas of 0.5
        // give 0.25.
        for (const auto& c : o->components()) {
            if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) {
                f(*g);
            }
        }
    }
}

}  // namespace

float EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachEnabledGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool GroupsBlockRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachEnabledGroup(object,
                        [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts(); });
    return blocks;
}

bool GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachEnabledGroup(object,
                        [&](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

}  // namespace engine
