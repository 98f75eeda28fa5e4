/*
 * Walks a canvas's object tree depth first and hands the visitor each enabled graphic with its
 * placement, colour and clip already resolved. Each node copies its parent's state, applies its
 * own rect, groups and mask, visits its own graphics and then its children, which makes the visit
 * order the draw order. The ray-cast variant takes the same path but drops subtrees that cannot be
 * hit at the given point.
 */
#include "engine/ui/UiTraversal.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// What a node hands down to its children.
struct NodeState {
    RectFrame frame;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    // In screen pixels; empty while no mask applies.
    std::optional<Rect> clip;
};

Rect ToScreen(Rect r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

class Walker {
public:
    Walker(const Canvas& canvas, FunctionRef<void(const GraphicDraw&)> visit,
           std::optional<Vector2> rayPoint = std::nullopt)
        : canvas_(canvas), visit_(visit), scaleFactor_(canvas.scaleFactor()), rayPoint_(rayPoint) {}

    void Run() {
        NodeState root;
        root.frame = canvas_.RootFrame();
        // The root's frame is already complete, so the flag stops Visit from placing its
        // RectTransform a second time.
        Visit(canvas_.gameObject(), root, true);
    }

private:
    void Visit(const GameObject& object, const NodeState& parent, bool isRoot) {
        // An inactive object takes its whole subtree with it, so nothing below it is examined.
        if (!object.activeSelf()) {
            return;
        }
        // A copy, so changes made for this object reach its children but not its siblings.
        NodeState state = parent;
        if (!isRoot) {
            if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
                state.frame = RectTransform::ChildFrame(parent.frame, *rt);
            }
        }
        const Button* button = nullptr;
        bool masked = false;
        for (const auto& c : object.components()) {
            const Component* component = c.get();
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
                if (group->enabled()) {
                    // Groups combine downwards: alpha 0.5 inside alpha 0.5 gives 0.25, and a flag
                    // turned off above cannot be turned on again below.
                    state.alpha *= group->alpha();
                    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
                    state.interactable = state.interactable && group->interactable();
                }
            } else if (const auto* b = dynamic_cast<const Button*>(component)) {
                button = b->enabled() ? b : nullptr;
            } else if (const auto* mask = dynamic_cast<const RectMask*>(component)) {
                masked = masked || mask->enabled();
            }
        }
        const Rect screenRect = ToScreen(state.frame.CanvasRect(), scaleFactor_);
        // Done after the component scan, so a mask clips the graphics on its own object too.
        // Nested masks can only narrow the clip, which is why a point outside it rules out the
        // whole subtree for a ray cast.
        if (masked) {
            state.clip = state.clip ? Intersect(*state.clip, screenRect) : screenRect;
        }
        // A ray cast needs nothing from a subtree that lets rays through or is clipped away
        // from its point: hidden panels and the rest of a scrolled row cost nothing.
        if (rayPoint_ &&
            (!state.blocksRaycasts || (state.clip && !state.clip->Contains(*rayPoint_)))) {
            return;
        }
        // The disabled tint applies when either the button or a group on or above it is not
        // interactable. It reaches graphics on the button's own object only, since `button` is not
        // part of the state handed down.
        const bool tinted = button != nullptr && !(button->interactable() && state.interactable);
        // A second pass over the components: the groups, button and mask of the object
        // must be known before its own graphics are visited.
        for (const auto& c : object.components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g == nullptr || !g->enabled()) {
                continue;
            }
            GraphicDraw draw;
            draw.graphic = g;
            draw.canvas = &canvas_;
            draw.screenRect = screenRect;
            // Pixels per local unit on each axis, from the accumulated scale of the chain and the
            // canvas's scale factor.
            draw.pixelScale = state.frame.scale * scaleFactor_;
            draw.groupAlpha = state.alpha;
            draw.color = tinted ? Multiply(g->color(), button->disabledTint()) : g->color();
            // The colour already contains the group alpha: a graphic at 0.8 in a group at 0.5 gets
            // 0.4. A visitor that multiplies by groupAlpha again would fade it twice.
            draw.color.a *= state.alpha;
            draw.clip = state.clip;
            // Numbers follow visit order. A ray cast gives none to the subtrees it drops, so a
            // graphic's depth there can be lower than in a full walk, though the relative order is
            // the same.
            draw.depth = depth_++;
            draw.raycastable = g->raycastTarget() && state.blocksRaycasts;
            // Only the object's own z rotation is reported; screenRect is computed without it.
            draw.rotation = object.transform().localEulerAngles().z;
            draw.pivot = state.frame.origin * scaleFactor_;
            visit_(draw);
        }
        // Children come after the object's own graphics and so are drawn over them. Depth keeps
        // counting through the recursion.
        for (const auto& child : object.children()) {
            Visit(*child, state, false);
        }
    }

    const Canvas& canvas_;
    FunctionRef<void(const GraphicDraw&)> visit_;
    float scaleFactor_;
    std::optional<Vector2> rayPoint_;
    int depth_ = 0;
};

}  // namespace

void ForEachGraphic(const Canvas& canvas, FunctionRef<void(const GraphicDraw&)> visit) {
    // Checked here because the walk itself tests the active flag of objects but not whether the
    // canvas component is enabled.
    if (!canvas.isActiveAndEnabled()) {
        return;
    }
    Walker(canvas, visit).Run();
}

void ForEachRaycastTarget(const Canvas& canvas, Vector2 screenPoint,
                          FunctionRef<void(const GraphicDraw&)> visit) {
    if (!canvas.isActiveAndEnabled()) {
        return;
    }
    Walker(canvas, visit, screenPoint).Run();
}

void ForEachGraphic(Scene& scene, FunctionRef<void(const GraphicDraw&)> visit) {
    const CanvasRegistry* registry = scene.FindService<CanvasRegistry>();
    if (registry == nullptr) {
        return;
    }
    // Each canvas gets its own Walker, so depth starts again at 0 and is comparable only within
    // one canvas.
    for (const Canvas* canvas : registry->RootCanvasesInDrawOrder()) {
        ForEachGraphic(*canvas, visit);
    }
}

}  // namespace engine
