#pragma once
// Clips the graphics of its object and its subtree to its rect: they are drawn only
// inside it and ray casts outside it miss them.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectMask final : public Clonable<RectMask> {
public:
    RectMask() = default;
};

/// The clip rectangle of `object` in screen pixels: the intersection of the rects of the
/// enabled RectMasks on it and above it; nullopt when nothing clips it.
std::optional<Rect> ClipRectFor(const GameObject& object);

/// The overlap of two rects (zero size when they do not meet).
Rect Intersect(Rect a, Rect b);

}  // namespace engine
