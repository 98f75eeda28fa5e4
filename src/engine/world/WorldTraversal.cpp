/*
 * Turns the renderers that SpriteRegistry picks for a camera's view into SpriteDraw records and
 * passes them on in the registry's order.
 */
#include "engine/world/WorldTraversal.h"

#include "engine/world/Camera.h"
#include "engine/world/SpriteRegistry.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

void ForEachVisibleSprite(Scene& scene, const Camera& camera,
                          const std::function<void(const SpriteDraw&)>& visit) {
    SpriteRegistry* registry = scene.FindService<SpriteRegistry>();
    if (registry == nullptr) {
        return;
    }
    // The list belongs to the registry and its next CollectDrawable refills it, so a visit must
    // not start another traversal.
    for (const SpriteRenderer* renderer : registry->CollectDrawable(camera.ViewRect())) {
        SpriteDraw draw;
        draw.renderer = renderer;
        // Points at the renderer's matrix; WorldDrawOrder keeps the records past this loop.
        draw.localToWorld = &renderer->localToWorld();
        draw.size = renderer->size();
        draw.color = renderer->color;
        draw.sortingOrder = renderer->sortingOrder;
        visit(draw);
    }
}

void ForEachVisibleSprite(Scene& scene, const std::function<void(const SpriteDraw&)>& visit) {
    if (const Camera* camera = Camera::main(scene)) {
        ForEachVisibleSprite(scene, *camera, visit);
    }
}

}  // namespace engine
