/*
 * Walks the root canvases from last drawn to first, gathers each canvas's matching graphics
 * through the ray-cast traversal and appends them to `out`. The traversal reports graphics in draw
 * order, so each canvas's batch is collected in `hits_` and copied out backwards. Earlier contents
 * of `out` are kept.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) {
    const CanvasRegistry* registry = scene_.FindService<CanvasRegistry>();
    if (registry == nullptr) {
        return;
    }
    const std::vector<Canvas*>& canvases = registry->RootCanvasesInDrawOrder();
    std::vector<RaycastResult>& hits = hits_;
    // Front-most first: the canvas drawn last, and within it the graphic drawn last.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Canvas& canvas = **it;
        // Emptied per canvas, since each batch is reversed on its own.
        hits.clear();
        ForEachRaycastTarget(canvas, screenPoint, [&](const GraphicDraw& draw) {
            // The traversal skips subtrees by group and mask, but still reports graphics whose own
            // rect misses the point or that are not ray-cast targets.
            if (!draw.raycastable || !draw.screenRect.Contains(screenPoint) ||
                (draw.clip && !draw.clip->Contains(screenPoint))) {
                return;
            }
            RaycastResult hit;
            hit.gameObject = &draw.graphic->gameObject();
            hit.module = RaycastModule::UI;
            hit.screenPosition = screenPoint;
            hit.sortingOrder = canvas.sortingOrder();
            hit.depth = draw.depth;
            hits.push_back(hit);
        });
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
}

}  // namespace engine
