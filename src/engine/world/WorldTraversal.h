#pragma once
// Walks the world sprites of a scene in draw order, for the renderer: the enabled sprite
// renderers on active objects that face the main camera and overlap its view, back to
// front (sortingOrder ascending, ties in hierarchy order). Only renderers listed in the
// scene's SpriteRegistry are visited.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

class Camera;
class SpriteRenderer;

struct SpriteDraw {
    const SpriteRenderer* renderer = nullptr;
    /// The object's world matrix. The sprite is the quad from -size/2 to +size/2 in the
    /// object's local xy plane (size = renderer->size()), its picture upright at y up.
    const Affine* localToWorld = nullptr;
    Vector2 size;
    /// The renderer's colour (alpha included).
    Color color;
    int sortingOrder = 0;
};

/// Calls `visit` for each sprite to draw through `camera`, back to front. `visit` draws; it
/// must not switch renderers on or off.
void ForEachVisibleSprite(Scene& scene, const Camera& camera,
                          const std::function<void(const SpriteDraw&)>& visit);

/// The same through the scene's main camera; nothing when there is none.
void ForEachVisibleSprite(Scene& scene, const std::function<void(const SpriteDraw&)>& visit);

}  // namespace engine
