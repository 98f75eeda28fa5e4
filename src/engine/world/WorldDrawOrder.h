#pragma once
// The order a renderer draws the world in: the visible sprites (as ForEachVisibleSprite
// gives them) with the world text labels among them, each label after the sprites of its
// order and below. The labels drawn are those enabled on active objects, with text, that
// face the camera, ties in hierarchy order, as the scene's LabelRegistry lists them.
// The sprite list is kept between frames.

#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/world/WorldTraversal.h"

namespace engine {

class Camera;
class TextMesh;

class WorldDrawOrder {
public:
    /// Calls `sprite` or `label` for each thing to draw through `camera`, back to front. The
    /// calls draw; they must not switch renderers or labels on or off.
    void Visit(Scene& scene, const Camera& camera,
               const std::function<void(const SpriteDraw&)>& sprite,
               const std::function<void(const TextMesh&)>& label);

private:
    std::vector<SpriteDraw> sprites_;
};

}  // namespace engine
