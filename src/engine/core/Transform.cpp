/*
 * Builds affine matrices from position, Euler angles and scale, and caches each object's world
 * matrix behind a dirty flag. Setters store a local value and invalidate the object with its
 * descendants; localToWorld() rebuilds on the next read, asking the parent for its matrix first. A
 * clean transform therefore has clean ancestors, which lets Invalidate() stop at one that is
 * already dirty. Changing an object's parent needs an Invalidate() too, since the cached matrix
 * includes the parent's.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

float Normalize360(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which the step below turns into 270.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // fmod of a tiny negative number can round up to 360 itself.
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Affine Affine::Compose(Vector3 p, Vector3 e, Vector3 s) {
    constexpr float toRad = std::numbers::pi_v<float> / 180.0f;
    const float cx = std::cos(e.x * toRad), sx = std::sin(e.x * toRad);
    const float cy = std::cos(e.y * toRad), sy = std::sin(e.y * toRad);
    const float cz = std::cos(e.z * toRad), sz = std::sin(e.z * toRad);
    // Rotation applied about z first, then x, then y: R = Ry * Rx * Rz.
    const float r[3][3] = {
        {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
        {cx * sz, cx * cz, -sx},
        {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
    };
    Affine a;
    const float scale[3] = {s.x, s.y, s.z};
    const float t[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Scaling the columns, not the rows, applies scale along the object's own axes before
            // the rotation.
            a.m[i][j] = r[i][j] * scale[j];
        }
        a.m[i][3] = t[i];
    }
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    Affine out;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The product applies `o` first, then this. The implied fourth row is 0 0 0 1, so only
            // the last column picks up this matrix's translation.
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            if (j == 3) {
                v += m[i][3];
            }
            out.m[i][j] = v;
        }
    }
    return out;
}

Vector3 Affine::TransformPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Affine::TransformVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Affine Affine::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Affine inv;
    // The determinant multiplies all three scales, so a uniform scale of 0.00005 (about 1.25e-13)
    // counts as degenerate too.
    if (std::fabs(det) < 1e-12f) {
        return inv;  // degenerate (a zero scale): identity is the least surprising answer
    }
    const float k = 1.0f / det;
    const float r[3][3] = {
        {(e * i - f * h) * k, (c * h - b * i) * k, (b * f - c * e) * k},
        {(f * g - d * i) * k, (a * i - c * g) * k, (c * d - a * f) * k},
        {(d * h - e * g) * k, (b * g - a * h) * k, (a * e - b * d) * k},
    };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            inv.m[row][col] = r[row][col];
        }
        // Undoes the translation in the inverted axes: scale 2 with offset 10 inverts to scale 0.5
        // with offset -5, so 10 maps back to 0.
        inv.m[row][3] = -(r[row][0] * m[0][3] + r[row][1] * m[1][3] + r[row][2] * m[2][3]);
    }
    return inv;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Invalidate();
}

// Only the reported angles are wrapped; euler_ keeps what was set, and localMatrix() uses that.
Vector3 Transform::localEulerAngles() const {
    return {Normalize360(euler_.x), Normalize360(euler_.y), Normalize360(euler_.z)};
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    euler_ = degrees;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Invalidate();
}

void Transform::SetPosition(Vector3 world) {
    const GameObject* parent = owner_->parent();
    // Under a parent whose matrix cannot be inverted, the identity fallback makes the world point
    // the local position unchanged.
    SetLocalPosition(parent ? parent->transform().InverseTransformPoint(world) : world);
}

const Affine& Transform::localToWorld() const {
    if (worldDirty_) {
        const GameObject* parent = owner_->parent();
        // The recursion cleans every ancestor before this flag is cleared.
        world_ = parent ? parent->transform().localToWorld() * localMatrix() : localMatrix();
        worldDirty_ = false;
    }
    return world_;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return localToWorld().Inverse().TransformPoint(world);
}

void Transform::Invalidate() const {
    if (worldDirty_) {
        // Children were invalidated when this one was, and nothing recomputed since.
        return;
    }
    worldDirty_ = true;
    for (const auto& child : owner_->children()) {
        child->transform().Invalidate();
    }
}

}  // namespace engine
