/*
 * Finds the box colliders that contain a world point and ranks them by depth. Add and Remove keep
 * a dense, unordered array through the index stored in each collider, and a query scans the whole
 * of it, reading bounds and depth from the current transforms. Both kinds of query rank with
 * DepthInFront, so their front-most hit agrees. The constructor also hands the ray caster to the
 * scene's event system.
 */
#include "engine/world/Physics2D.h"

#include <algorithm>
#include <climits>

#include "engine/input/EventSystem.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

Physics2D::Physics2D(Scene& scene) : raycaster_(scene) {
    scene.Service<EventSystem>().SetWorldRaycaster(&raycaster_);
}

void Physics2D::Add(BoxCollider2D& collider) {
    if (collider.slot_.value.registered()) {
        return;
    }
    collider.slot_.value.index = static_cast<int>(colliders_.size());
    // Each registration takes a new serial, so a collider switched off and on again moves ahead of
    // its equals.
    collider.serial_.value = nextSerial_++;
    colliders_.push_back(&collider);
}

void Physics2D::Remove(BoxCollider2D& collider) {
    if (!collider.slot_.value.registered()) {
        return;
    }
    // Swap with the last: registration order lives in the serials, not in the list.
    const auto slot = static_cast<std::size_t>(collider.slot_.value.index);
    BoxCollider2D* last = colliders_.back();
    colliders_[slot] = last;
    last->slot_.value.index = static_cast<int>(slot);
    colliders_.pop_back();
    collider.slot_.value.index = -1;
}

int Physics2D::SortingOrderOf(const GameObject& object) {
    int order = INT_MIN;
    for (const auto& component : object.components()) {
        if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get())) {
            // Disabled renderers count too; orders 2 and 7 on one object give 7.
            order = std::max(order, renderer->sortingOrder);
        }
    }
    return order;
}

Physics2D::Depth Physics2D::DepthOf(const BoxCollider2D& collider) {
    return {collider.WorldZ(), SortingOrderOf(collider.gameObject()), collider.serial_.value};
}

// z decides first: z 1 with order 0 is in front of z 2 with order 9. Serials are unique among
// registered colliders, so two of them never tie.
bool Physics2D::DepthInFront(const Depth& a, const Depth& b) {
    if (a.z != b.z) {
        return a.z < b.z;
    }
    if (a.order != b.order) {
        return a.order > b.order;
    }
    return a.serial > b.serial;
}

bool Physics2D::InFront(const BoxCollider2D& a, const BoxCollider2D& b) {
    return DepthInFront(DepthOf(a), DepthOf(b));
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 worldPoint) const {
    Hit best;
    for (BoxCollider2D* collider : colliders_) {
        if (!collider->OverlapPoint(worldPoint)) {
            continue;
        }
        const Depth depth = DepthOf(*collider);
        if (best.collider == nullptr || DepthInFront(depth, best.depth)) {
            best = {collider, depth};
        }
    }
    return best.collider;
}

void Physics2D::OverlapPointAll(Vector2 worldPoint, std::vector<BoxCollider2D*>& out) const {
    out.clear();
    hits_.clear();
    for (BoxCollider2D* collider : colliders_) {
        if (collider->OverlapPoint(worldPoint)) {
            // The depth is worked out once per hit and stored, as the sort would otherwise repeat
            // the transform and component lookups in each comparison.
            hits_.push_back({collider, DepthOf(*collider)});
        }
    }
    std::sort(hits_.begin(), hits_.end(),
              [](const Hit& a, const Hit& b) { return DepthInFront(a.depth, b.depth); });
    for (const Hit& hit : hits_) {
        out.push_back(hit.collider);
    }
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint) const {
    std::vector<BoxCollider2D*> out;
    OverlapPointAll(worldPoint, out);
    return out;
}

void InstallWorldRaycaster(Scene& scene) {
    // The call is made for its effect: creating the service runs the constructor that installs the
    // ray caster.
    scene.Service<Physics2D>();
}

}  // namespace engine
