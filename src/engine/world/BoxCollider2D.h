#pragma once
// A rectangle in the world that point queries hit, in its object's xy plane. It counts only
// while enabled on an active object. The box stays axis-aligned: it is centred on the
// object's world point of `offset` and sized by `size` times the lengths of the object's
// world x and y axes, so a card mid-flip (turned about y) or turned about z keeps its box.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Uncopied.h"

namespace engine {

class BoxCollider2D : public Clonable<BoxCollider2D> {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size_) : size(size_) {}

    /// Local size before the object's scale.
    Vector2 size = Vector2::one();
    /// Local centre relative to the object.
    Vector2 offset;

    /// The box in world units.
    Rect WorldBounds() const;
    /// The world z of the box's centre (smaller is nearer the camera).
    float WorldZ() const;
    bool OverlapPoint(Vector2 worldPoint) const { return WorldBounds().Contains(worldPoint); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    Uncopied<RegistrySlot> slot_;
    Uncopied<std::uint64_t> serial_;  // registration order, for ties
};

}  // namespace engine
