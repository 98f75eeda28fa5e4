#pragma once
// Walks the interface of a scene in draw order, for the renderer: every canvas by
// sortingOrder (back to front), each depth first with children after their parent.
// Inactive objects and their subtrees are skipped, and so are disabled graphics.

#include <optional>

#include "engine/base/FunctionRef.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

class Canvas;
class Graphic;

struct GraphicDraw {
    const Graphic* graphic = nullptr;  ///< an Image or a Text (dynamic_cast to tell)
    const Canvas* canvas = nullptr;
    Rect screenRect;  ///< the graphic's rect in screen pixels (bottom-left origin)
    /// Pixels per local unit of the graphic along x and y (canvas scale factor times the
    /// local scales above): multiply a Text's fontSize by pixelScale.y.
    Vector2 pixelScale = Vector2::one();
    float groupAlpha = 1.0f;  ///< product of the canvas groups' alphas above
    /// Colour to draw with: the graphic's colour, tinted (disabled button), with its alpha
    /// multiplied by groupAlpha.
    Color color;
    std::optional<Rect> clip;  ///< screen pixels; nullopt = not clipped
    int depth = 0;             ///< index in the canvas's draw order
    /// A ray cast target that no canvas group above hides from ray casts.
    bool raycastable = false;
    /// Degrees the graphic is turned (counter-clockwise on the screen) about `pivot`: its
    /// own object's rotation about z. Its children are not turned with it; ray casts and
    /// layout ignore the turn.
    float rotation = 0.0f;
    /// The point it turns about, in screen pixels: the pivot of its rect.
    Vector2 pivot;
};

/// Calls `visit` for every active, enabled graphic of every enabled canvas, back to front.
void ForEachGraphic(Scene& scene, FunctionRef<void(const GraphicDraw&)> visit);

/// The same walk over one canvas.
void ForEachGraphic(const Canvas& canvas, FunctionRef<void(const GraphicDraw&)> visit);

/// The walk a ray cast at `screenPoint` needs: the same graphics in the same order, less
/// the subtrees that can hold no hit there (those that let rays through, and those clipped
/// away from the point). `depth` then numbers the graphics visited.
void ForEachRaycastTarget(const Canvas& canvas, Vector2 screenPoint,
                          FunctionRef<void(const GraphicDraw&)> visit);

}  // namespace engine
