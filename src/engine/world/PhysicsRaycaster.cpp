/*
 * Turns a screen point into hits on world colliders, through the main camera and Physics2D's point
 * query, and appends one result per collider to the caller's list in the query's order.
 */
#include "engine/world/PhysicsRaycaster.h"

#include <climits>

#include "engine/core/Scene.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"

namespace engine {

void PhysicsRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) {
    const Camera* camera = Camera::main(scene_);
    const Physics2D* physics = scene_.FindService<Physics2D>();
    if (camera == nullptr || physics == nullptr) {
        return;
    }
    const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    const float cameraZ = camera->transform().position().z;
    physics->OverlapPointAll(world.xy(), hits_);
    for (BoxCollider2D* collider : hits_) {
        RaycastResult result;
        result.gameObject = &collider->gameObject();
        result.module = RaycastModule::World;
        result.screenPosition = screenPoint;
        // The query looks only at x and y, so the hit takes its z from the collider's centre.
        const float z = collider->WorldZ();
        result.worldPosition = {world.x, world.y, z};
        const int order = Physics2D::SortingOrderOf(collider->gameObject());
        // INT_MIN stands for an object without a SpriteRenderer; it is reported as 0, though it
        // has already ranked lowest among hits of equal z.
        result.sortingOrder = order == INT_MIN ? 0 : order;
        result.distance = z - cameraZ;
        out.push_back(result);
    }
    // The colliders may go away during the event that follows; keep no pointers.
    hits_.clear();
}

}  // namespace engine
