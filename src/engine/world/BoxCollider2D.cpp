/*
 * Works out a box collider's axis-aligned world rectangle from its object's transform on each
 * call, and registers the collider with the scene's Physics2D while it is enabled.
 */
#include "engine/world/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/world/Physics2D.h"

namespace engine {

Rect BoxCollider2D::WorldBounds() const {
    const Affine& m = transform().localToWorld();
    const Vector3 centre = m.TransformPoint({offset.x, offset.y, 0.0f});
    // The lengths of the world x and y axes: the scale, whatever the rotation.
    const float scaleX = std::hypot(m.m[0][0], m.m[1][0], m.m[2][0]);
    const float scaleY = std::hypot(m.m[0][1], m.m[1][1], m.m[2][1]);
    // A negative size still gives a positive extent: size.x = -2 at scale 3 makes halfX 3 and the
    // width 6.
    const float halfX = std::fabs(size.x) * scaleX * 0.5f;
    const float halfY = std::fabs(size.y) * scaleY * 0.5f;
    return {centre.x - halfX, centre.y - halfY, 2.0f * halfX, 2.0f * halfY};
}

float BoxCollider2D::WorldZ() const {
    return transform().localToWorld().TransformPoint({offset.x, offset.y, 0.0f}).z;
}

void BoxCollider2D::OnEnable() {
    if (Scene* s = scene()) {
        s->Service<Physics2D>().Add(*this);
    }
}

void BoxCollider2D::OnDisable() {
    if (Scene* s = scene()) {
        if (Physics2D* physics = s->FindService<Physics2D>()) {
            physics->Remove(*this);
        }
    }
}

}  // namespace engine
