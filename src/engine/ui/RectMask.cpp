/*
 * Builds an object's clip by climbing its parents and intersecting the rect of each enabled mask
 * met on the way, starting with the object itself.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not meet would give a negative extent, so it is held at 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::optional<Rect> ClipRectFor(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        const RectMask* mask = o->GetComponent<RectMask>();
        if (mask == nullptr || !mask->enabled()) {
            continue;
        }
        // Each rect is turned into pixels before intersecting, so all operands share one unit.
        const Canvas* canvas = Canvas::RootOf(*o);
        const float scale = canvas ? canvas->scaleFactor() : 1.0f;
        const Rect c = CanvasFrameOf(*o).CanvasRect();
        const Rect r{c.x * scale, c.y * scale, c.width * scale, c.height * scale};
        clip = clip ? Intersect(*clip, r) : r;
    }
    return clip;
}

}  // namespace engine
