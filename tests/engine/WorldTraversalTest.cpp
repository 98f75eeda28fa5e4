/*
 * Builds small scenes and checks which sprites ForEachVisibleSprite hands to its callback, in what
 * order and with what values. The fixture adds one helper that records the visited objects' names,
 * so most tests compare a whole list and catch a missing, extra or misplaced sprite at once. That
 * helper leaves the choice of camera to the traversal, while the matrix test passes the fixture's
 * camera itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "engine/world/WorldTraversal.h"

namespace {

using engine::SpriteDraw;
using engine::SpriteRenderer;

class WorldTraversalTest : public worldtest::WorldScene {
protected:
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        // The callback runs once per visited sprite, in draw order, so the position in `names` is
        // the position from back to front.
        engine::ForEachVisibleSprite(scene, [&names](const SpriteDraw& d) {
            names.push_back(d.renderer->gameObject().name());
        });
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(WorldTraversalTest, BackToFrontBySortingOrderThenHierarchy) {
    engine::GameObject& board = Object("Board", {0.0f, 0.0f, 0.0f});
    engine::GameObject& card = Object("Card", {0.0f, 0.0f, 0.0f}, &board);
    SpriteAt("Cover", {0.0f, 0.0f, 0.0f}, &card, 5);
    SpriteAt("Front", {0.0f, 0.0f, 0.0f}, &card);
    SpriteAt("Late", {1.0f, 0.0f, 0.0f}, &board);
    // Created fourth but expected first, because -1 sorts below the default 0. Likewise "Cover" is
    // the first child of its card yet comes last with order 5. The rest share order 0 and follow
    // the hierarchy.
    SpriteAt("Background", {0.0f, 0.0f, 0.0f}, nullptr, -1);
    SpriteAt("Top", {0.0f, 0.0f, 0.0f});
    // The card's own sprite draws before its children, wherever it sits among its
    // object's components.
    card.AddComponent<engine::BoxCollider2D>();
    card.AddComponent<engine::BoxCollider2D>();
    card.AddComponent<SpriteRenderer>(worldtest::BlankSprite());
    EXPECT_EQ(Drawn(), (Names{"Background", "Card", "Front", "Late", "Top", "Cover"}));

    // Moving an object in its parent's children moves it in the draw order.
    board.Find("Late")->SetSiblingIndex(0);
    EXPECT_EQ(Drawn(), (Names{"Background", "Late", "Card", "Front", "Top", "Cover"}));
}

TEST_F(WorldTraversalTest, SkipsWhatCannotBeSeen) {
    SpriteAt("Shown", {0.0f, 0.0f, 0.0f});
    // Its 1×1 sprite spans y 8.5 to 9.5, above the view's top edge at 5.
    SpriteAt("OffScreen", {0.0f, 9.0f, 0.0f});
    // Each of the next four sits at the origin in full view, so a single property must be what
    // hides it: renderer off, object inactive, back turned to the camera, or no sprite.
    SpriteAt("Off", {0.0f, 0.0f, 0.0f}).SetEnabled(false);
    SpriteAt("Inactive", {0.0f, 0.0f, 0.0f}).gameObject().SetActive(false);
    SpriteAt("Turned", {0.0f, 0.0f, 0.0f}).transform().SetLocalEulerAngles({0, 180, 0});
    SpriteAt("NoPicture", {0.0f, 0.0f, 0.0f}).sprite = nullptr;
    EXPECT_EQ(Drawn(), (Names{"Shown"}));

    // The view now covers y 3 to 13, which takes in "OffScreen" and drops "Shown", whose top edge
    // is at 0.5.
    cameraObject->transform().SetPosition({0.0f, 8.0f, -10.0f});
    EXPECT_EQ(Drawn(), (Names{"OffScreen"}));
}

TEST_F(WorldTraversalTest, GivesTheWorldMatrixSizeAndColour) {
    engine::GameObject& parent = Object("Parent", {2.0f, 1.0f, 0.0f});
    parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    SpriteRenderer& r = SpriteAt("Child", {0.5f, 0.0f, 0.0f}, &parent);
    r.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    r.color = {1.0f, 0.5f, 0.25f, 0.5f};
    r.SetSize({0.5f, 0.25f});
    int visits = 0;
    engine::ForEachVisibleSprite(scene, *camera, [&](const SpriteDraw& d) {
        ++visits;
        EXPECT_EQ(d.renderer, &r);
        EXPECT_EQ(d.color, r.color);
        // The size arrives as set, without the parent's scale, which is carried by the matrix
        // alone.
        EXPECT_EQ(d.size, (engine::Vector2{0.5f, 0.25f}));
        const engine::Vector3 centre = d.localToWorld->TransformPoint({0.0f, 0.0f, 0.0f});
        // The parent's x of 2 plus the child's 0.5 doubled by the parent's scale gives 3.
        EXPECT_NEAR(centre.x, 3.0f, 1e-4f);
        EXPECT_NEAR(centre.y, 1.0f, 1e-4f);
        // Turned 90° about z and doubled: local +x goes to world +y, twice as long.
        const engine::Vector3 right = d.localToWorld->TransformVector({1.0f, 0.0f, 0.0f});
        EXPECT_NEAR(right.x, 0.0f, 1e-4f);
        EXPECT_NEAR(right.y, 2.0f, 1e-4f);
    });
    // Without this count the test would pass even if the callback never ran.
    EXPECT_EQ(visits, 1);
}

TEST_F(WorldTraversalTest, NothingWithoutAMainCamera) {
    SpriteAt("Shown", {0.0f, 0.0f, 0.0f});
    // The camera object stays in the scene; switching off its component is enough to leave the
    // traversal without a main camera.
    camera->SetEnabled(false);
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
