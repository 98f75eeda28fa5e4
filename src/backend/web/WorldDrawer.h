#pragma once
// Draws the world through the scene's main orthographic camera, as the SDL backend does:
// sprite quads transformed by their objects (position, turn about z, the foreshortening
// of a turn about y, scale), tinted by their colour, back to front; and world text labels
// among them by order. Sprites that show their back to the camera are left out by the
// engine's walk.

#include "backend/web/QuadBatch.h"
#include "backend/web/SpriteTextures.h"
#include "backend/web/TextTextures.h"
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

    void Draw(engine::Scene& scene, QuadBatch& batch);

private:
    void DrawSprite(const engine::SpriteDraw& draw, const engine::Affine& worldToScreen,
                    QuadBatch& batch);
    void DrawLabel(const engine::TextMesh& label, const engine::Camera& camera,
                   const engine::Affine& worldToScreen, QuadBatch& batch);

    SpriteTextures& sprites_;
    TextTextures& texts_;
    engine::WorldDrawOrder order_;
};

}  // namespace backend
