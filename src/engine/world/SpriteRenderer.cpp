#include "engine/world/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/world/SpriteRegistry.h"

namespace engine {
namespace {

Vector3 Column(const Affine& m, int j) {
    return {m.m[0][j], m.m[1][j], m.m[2][j]};
}

}  // namespace

Vector2 SpriteRenderer::size() const {
    if (hasSize_) {
        return size_;
    }
    if (sprite != nullptr && sprite->pixelsPerUnit() > 0.0f) {
        const float ppu = sprite->pixelsPerUnit();
        return {static_cast<float>(sprite->width()) / ppu,
                static_cast<float>(sprite->height()) / ppu};
    }
    return Vector2::one();
}

bool SpriteRenderer::FacesCamera(const Affine& world) {
    // The front looks towards -z along the object's z axis; the camera sits at negative z
    // looking down +z, so the front shows while that axis still points into the screen.
    Vector3 axis = Column(world, 2);
    if (axis.SqrMagnitude() < 1e-12f) {
        // A flat object (zero z scale) still has a face: x × y points where z would.
        const Vector3 x = Column(world, 0);
        const Vector3 y = Column(world, 1);
        axis.z = x.x * y.y - x.y * y.x;
    }
    return axis.z > 0.0f;
}

Rect SpriteRenderer::WorldBounds() const {
    const Affine& m = localToWorld();
    const Vector2 half = size() * 0.5f;
    const Vector3 centre = m.translation();
    // Half extents of the transformed quad along world x and y.
    const float ex = std::fabs(m.m[0][0]) * half.x + std::fabs(m.m[0][1]) * half.y;
    const float ey = std::fabs(m.m[1][0]) * half.x + std::fabs(m.m[1][1]) * half.y;
    return {centre.x - ex, centre.y - ey, 2.0f * ex, 2.0f * ey};
}

void SpriteRenderer::OnEnable() {
    if (Scene* s = scene()) {
        s->Service<SpriteRegistry>().Add(*this);
    }
}

void SpriteRenderer::OnDisable() {
    Scene* s = scene();
    if (s == nullptr) {
        return;
    }
    // Switched off on an active object: stay listed, for visibility only.
    if (gameObject().activeInHierarchy()) {
        return;
    }
    if (SpriteRegistry* registry = s->FindService<SpriteRegistry>()) {
        registry->Remove(*this);
    }
}

void SpriteRenderer::OnDestroy() {
    if (!slot_.value.registered()) {
        return;
    }
    if (Scene* s = scene()) {
        if (SpriteRegistry* registry = s->FindService<SpriteRegistry>()) {
            registry->Remove(*this);
        }
    }
}

}  // namespace engine
