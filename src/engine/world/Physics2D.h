#pragma once
// The scene's 2D point queries over the registered (enabled, active) box colliders.
//
// Front-most first means: the smallest world z (nearest the camera), then the highest
// sortingOrder of a SpriteRenderer on the collider's object (objects without one count as
// the lowest order), then the collider registered last (enabled most recently).
//
// Made on first use, it hands its world ray caster to the scene's event system.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/world/PhysicsRaycaster.h"

namespace engine {

class BoxCollider2D;
class GameObject;

class Physics2D final : public SceneService {
public:
    explicit Physics2D(Scene& scene);

    /// The front-most collider containing `worldPoint`, or nullptr.
    BoxCollider2D* OverlapPoint(Vector2 worldPoint) const;
    /// Every collider containing `worldPoint`, front-most first (replaces `out`'s content).
    void OverlapPointAll(Vector2 worldPoint, std::vector<BoxCollider2D*>& out) const;
    std::vector<BoxCollider2D*> OverlapPointAll(Vector2 worldPoint) const;

    void Add(BoxCollider2D& collider);
    void Remove(BoxCollider2D& collider);
    std::size_t colliderCount() const { return colliders_.size(); }

    /// True when `a` is in front of `b` by the order above.
    static bool InFront(const BoxCollider2D& a, const BoxCollider2D& b);
    /// The highest sortingOrder of the SpriteRenderers on `object` (INT_MIN when none).
    static int SortingOrderOf(const GameObject& object);

    PhysicsRaycaster& raycaster() { return raycaster_; }

private:
    struct Depth {
        float z = 0.0f;
        int order = 0;
        std::uint64_t serial = 0;
    };
    struct Hit {
        BoxCollider2D* collider = nullptr;
        Depth depth;
    };
    static Depth DepthOf(const BoxCollider2D& collider);
    static bool DepthInFront(const Depth& a, const Depth& b);

    std::vector<BoxCollider2D*> colliders_;  // unordered; each knows its slot
    std::uint64_t nextSerial_ = 1;
    PhysicsRaycaster raycaster_;
    mutable std::vector<Hit> hits_;
};

}  // namespace engine
