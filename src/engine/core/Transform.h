#pragma once
// Position, rotation (degrees about x, y, z) and scale of a scene object, relative to its
// parent. The world matrix is cached and recomputed lazily when something up the chain moved.

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// A 3×4 affine matrix (rotation-scale in the left 3×3, translation in the last column).
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Affine Compose(Vector3 position, Vector3 eulerDegrees, Vector3 scale);
    Affine operator*(const Affine& o) const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 TransformVector(Vector3 v) const;
    Affine Inverse() const;
    Vector3 translation() const { return {m[0][3], m[1][3], m[2][3]}; }
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    /// Euler angles in degrees, each reported in [0, 360) as engines do.
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    /// World position.
    Vector3 position() const { return localToWorld().translation(); }
    void SetPosition(Vector3 world);

    const Affine& localToWorld() const;
    Affine localMatrix() const { return Affine::Compose(localPosition_, euler_, localScale_); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Marks this transform and everything below it as moved.
    void Invalidate() const;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_;
    Vector3 localPosition_;
    Vector3 euler_;
    Vector3 localScale_ = Vector3::one();
    mutable Affine world_;
    mutable bool worldDirty_ = true;
};

}  // namespace engine
