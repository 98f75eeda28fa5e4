#pragma once
// Draws the world through the scene's main orthographic camera: sprite quads transformed
// by their objects (position, turn about z, the foreshortening of a turn about y, scale),
// tinted by their colour, back to front; and world text labels among them by order.

#include "backend/sdl/DrawTarget.h"
#include "backend/sdl/SpriteTextures.h"
#include "backend/sdl/TextTextures.h"
#include "engine/core/Scene.h"
#include "engine/world/WorldDrawOrder.h"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

namespace backend {

class WorldDrawer {
public:
    WorldDrawer(SpriteTextures& sprites, TextTextures& texts) : sprites_(sprites), texts_(texts) {}

    /// The colour behind the world: the main camera's background, or `fallback`.
    static engine::Color Background(engine::Scene& scene, engine::Color fallback);

    void Draw(engine::Scene& scene, const DrawTarget& target);

private:
    /// `view`: the camera's viewport in SDL's pixels (top-left origin).
    void DrawSprite(const engine::SpriteDraw& draw, const engine::Affine& worldToScreen,
                    const SDL_FRect& view, const DrawTarget& target);
    void DrawLabel(const engine::TextMesh& label, const engine::Camera& camera,
                   const engine::Affine& worldToScreen, const DrawTarget& target);

    SpriteTextures& sprites_;
    TextTextures& texts_;
    engine::WorldDrawOrder order_;
};

}  // namespace backend
