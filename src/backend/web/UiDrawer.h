#pragma once
// Draws the interface of a scene on top of the world, as the SDL backend does: every
// canvas back to front, each in hierarchy order (images with their fill, text labels),
// with canvas-group alpha and the clip rectangles of scroll views.

#include "backend/web/QuadBatch.h"
#include "backend/web/SpriteTextures.h"
#include "backend/web/TextTextures.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiTraversal.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace backend {

class UiDrawer {
public:
    UiDrawer(SpriteTextures& sprites, TextTextures& texts) : sprites_(sprites), texts_(texts) {}

    void Draw(engine::Scene& scene, QuadBatch& batch);

private:
    void DrawImage(const engine::Image& image, const engine::GraphicDraw& draw, QuadBatch& batch);
    void DrawText(const engine::Text& text, const engine::GraphicDraw& draw, QuadBatch& batch);

    SpriteTextures& sprites_;
    TextTextures& texts_;
};

}  // namespace backend
