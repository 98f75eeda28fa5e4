/*
 * Checks how Physics2D answers point queries: which box colliders a point hits, in what order
 * overlapping ones come, and which colliders take part at all. The tests place objects in the
 * fixture's scene, then ask OverlapPoint for the front hit or null and OverlapPointAll for the
 * whole list, front first. Depth decides the order, then the sprite order, then the latest
 * registration. The last tests go through the EventSystem, whose world raycaster turns a screen
 * point into collider hits by way of the main camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/PhysicsRaycaster.h"

namespace {

using engine::BoxCollider2D;
using engine::Physics2D;
using engine::Vector2;
using engine::Vector3;

class Physics2DTest : public worldtest::WorldScene {
protected:
    Physics2D& physics() { return scene.Service<Physics2D>(); }
};

TEST_F(Physics2DTest, HitsInsideTheBoxOnly) {
    BoxCollider2D& box = BoxAt("Box", {2.0f, 3.0f, 0.0f});
    box.size = {2.0f, 1.0f};
    box.offset = {0.5f, 0.0f};
    // Centre (2.5, 3), half extents (1, 0.5); edges count.
    EXPECT_EQ(physics().OverlapPoint({2.5f, 3.0f}), &box);
    // The top right corner exactly: 2.5 + 1 and 3 + 0.5. A strict comparison at the edges would
    // miss it.
    EXPECT_EQ(physics().OverlapPoint({3.5f, 3.5f}), &box);
    // The left edge is at 2.5 - 1 = 1.5 and the top edge at 3.5, so both points lie 0.1 outside.
    EXPECT_EQ(physics().OverlapPoint({1.4f, 3.0f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({2.5f, 3.6f}), nullptr);
}

TEST_F(Physics2DTest, ScaleOfTheObjectAndItsParentsCounts) {
    engine::GameObject& parent = Object("Layout", {0.0f, 0.0f, 0.0f});
    // The parent's scale also moves the child: local x 1 becomes world x 2. The sizes multiply to
    // 2 × 1.5 = 3 and 2 × 0.5 = 1, so the box reaches from 0.5 to 3.5 in x and from -0.5 to 0.5 in
    // y.
    parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    BoxCollider2D& box = BoxAt("Card", {1.0f, 0.0f, 0.0f}, &parent);
    box.transform().SetLocalScale({1.5f, 0.5f, 1.0f});
    // World centre (2, 0); world size 3 × 1.
    EXPECT_EQ(physics().OverlapPoint({3.4f, 0.0f}), &box);
    EXPECT_EQ(physics().OverlapPoint({3.6f, 0.0f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({2.0f, 0.6f}), nullptr);
}

TEST_F(Physics2DTest, TurnedCardsKeepTheirBox) {
    BoxCollider2D& box = BoxAt("Card", {0.0f, 0.0f, 0.0f});
    for (const float degrees : {0.0f, 45.0f, 90.0f, 135.0f, 180.0f}) {
        SCOPED_TRACE(degrees);
        // A turn about y must not narrow the box. Seen from the front, a box turned by 45 degrees
        // would reach only 0.5 × cos 45° = 0.35 to each side and miss the points at 0.45; at 90
        // degrees it would have no width at all.
        box.transform().SetLocalEulerAngles({0.0f, degrees, 0.0f});
        EXPECT_EQ(physics().OverlapPoint({0.45f, 0.45f}), &box);
        EXPECT_EQ(physics().OverlapPoint({-0.45f, -0.45f}), &box);
        EXPECT_EQ(physics().OverlapPoint({0.55f, 0.0f}), nullptr);
    }
}

TEST_F(Physics2DTest, TopMostIsNearestTheCameraFirst) {
    BoxCollider2D& farBox = BoxAt("Far", {0.0f, 0.0f, 1.0f});
    BoxCollider2D& nearBox = BoxAt("Near", {0.0f, 0.0f, -1.0f});
    BoxCollider2D& laterBox = BoxAt("Later", {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), &nearBox);
    // A smaller z is nearer. The two boxes at z = 1 tie on depth and neither has a sprite, so the
    // one registered later comes first.
    EXPECT_EQ(physics().OverlapPointAll({0.0f, 0.0f}),
              (std::vector<BoxCollider2D*>{&nearBox, &laterBox, &farBox}));
}

TEST_F(Physics2DTest, AtOneDepthTheHighestSpriteOrderWins) {
    // Registered as plain, high, low. By registration alone `low` would come first, so the
    // expected list can only come from the sprite orders.
    BoxCollider2D& plain = BoxAt("Plain", {0.0f, 0.0f, 0.0f});
    BoxCollider2D& high = BoxAt("High", {0.0f, 0.0f, 0.0f});
    BoxCollider2D& low = BoxAt("Low", {0.0f, 0.0f, 0.0f});
    high.gameObject().AddComponent<engine::SpriteRenderer>().sortingOrder = 3;
    low.gameObject().AddComponent<engine::SpriteRenderer>().sortingOrder = -2;
    // An object without a sprite counts as the lowest order of all.
    EXPECT_EQ(physics().OverlapPointAll({0.0f, 0.0f}),
              (std::vector<BoxCollider2D*>{&high, &low, &plain}));
}

TEST_F(Physics2DTest, ThenTheOneRegisteredLast) {
    BoxCollider2D& first = BoxAt("First", {0.0f, 0.0f, 0.0f});
    BoxCollider2D& second = BoxAt("Second", {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), &second);
    // Switching an object off and on registers its collider anew, which makes `first` the latest
    // and turns the tie round.
    first.gameObject().SetActive(false);
    first.gameObject().SetActive(true);
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), &first);
    // Checked in both directions: an order that held both ways could not be used for sorting.
    EXPECT_TRUE(Physics2D::InFront(first, second));
    EXPECT_FALSE(Physics2D::InFront(second, first));
}

TEST_F(Physics2DTest, OnlyEnabledCollidersOnActiveObjectsCount) {
    engine::GameObject& row = Object("Row", {0.0f, 0.0f, 0.0f});
    BoxCollider2D& card = BoxAt("Card", {0.0f, 0.0f, 0.0f}, &row);
    BoxCollider2D& other = BoxAt("Other", {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(physics().colliderCount(), 2u);

    // The card itself stays switched on; it drops out because its parent is off.
    row.SetActive(false);
    EXPECT_EQ(physics().colliderCount(), 1u);  // inactive objects cost nothing
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), &other);
    // Now it is the component that is off while its object stays active. Either one is enough to
    // take a collider out.
    other.SetEnabled(false);
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), nullptr);

    row.SetActive(true);
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), &card);
    scene.DestroyImmediate(card.gameObject());
    // `other` is still disabled, so nothing is left to count.
    EXPECT_EQ(physics().colliderCount(), 0u);
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST_F(Physics2DTest, ClonesRegisterOnTheirOwn) {
    auto card = engine::GameObject::CreateDetached("Card");
    // The template is detached and must not register. The count of 2 below therefore comes from
    // the two clones alone.
    card->AddComponent<BoxCollider2D>(Vector2{2.0f, 2.0f});
    engine::GameObject& a = scene.Instantiate(*card);
    engine::GameObject& b = scene.Instantiate(*card);
    b.transform().SetPosition({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(physics().colliderCount(), 2u);
    // A size of 2 reaches 1 to each side, so `a` covers x from -1 to 1 and `b`, moved after it was
    // cloned, from 4 to 6.
    EXPECT_EQ(physics().OverlapPoint({0.9f, 0.0f}), a.GetComponent<BoxCollider2D>());
    EXPECT_EQ(physics().OverlapPoint({5.9f, 0.0f}), b.GetComponent<BoxCollider2D>());
    scene.DestroyImmediate(a);
    EXPECT_EQ(physics().OverlapPoint({5.9f, 0.0f}), b.GetComponent<BoxCollider2D>());
}

class PhysicsRaycasterTest : public worldtest::WorldScene {
protected:
    PhysicsRaycasterTest() : WorldScene({1080.0f, 1920.0f}, {10.0f, 20.0f, -10.0f}) {}
};

TEST_F(PhysicsRaycasterTest, EventSystemSeesWorldCollidersThroughTheMainCamera) {
    BoxCollider2D& back = BoxAt("Back", {12.0f, 21.0f, 0.0f});
    BoxCollider2D& front = BoxAt("Front", {12.0f, 21.0f, -0.5f});
    BoxAt("Elsewhere", {0.0f, 0.0f, 0.0f});
    // The point lies inside both boxes, which reach from 11.5 to 12.5 in x and from 20.5 to 21.5
    // in y, but off their centre. The world position in the hit must thus be the point and not the
    // object's place.
    const Vector3 screen = camera->WorldToScreenPoint({12.2f, 21.3f, 0.0f});

    auto& events = scene.Service<engine::EventSystem>();
    ASSERT_NE(events.worldRaycaster(), nullptr);
    std::vector<engine::RaycastResult> hits;
    events.RaycastAll(screen.xy(), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), &front.gameObject());
    EXPECT_EQ(hits[1].gameObject.Get(), &back.gameObject());
    EXPECT_EQ(hits[0].module, engine::RaycastModule::World);
    EXPECT_NEAR(hits[0].worldPosition.x, 12.2f, 1e-3f);
    EXPECT_NEAR(hits[0].worldPosition.y, 21.3f, 1e-3f);
    // From the camera at z = -10 to the front box at z = -0.5.
    EXPECT_FLOAT_EQ(hits[0].distance, 9.5f);

    // Empty space, or no main camera: no world hit.
    events.RaycastAll(camera->WorldToScreenPoint({14.0f, 21.0f, 0.0f}).xy(), hits);
    EXPECT_TRUE(hits.empty());
    camera->SetEnabled(false);
    // The same screen point hit two boxes before, so only the disabled camera can explain the
    // empty list.
    events.RaycastAll(screen.xy(), hits);
    EXPECT_TRUE(hits.empty());
}

TEST(PhysicsRaycasterInstall, InstallsInAnEventSystemMadeBefore) {
    engine::Scene scene;
    // The order matters here: asking for the EventSystem first creates it without a world
    // raycaster, and the install call has to reach this existing one.
    auto& events = scene.Service<engine::EventSystem>();
    EXPECT_EQ(events.worldRaycaster(), nullptr);
    engine::InstallWorldRaycaster(scene);
    EXPECT_EQ(events.worldRaycaster(), &scene.Service<Physics2D>().raycaster());
}

}  // namespace
