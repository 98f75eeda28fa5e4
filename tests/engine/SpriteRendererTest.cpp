/*
 * Checks which side of a sprite is seen, how big it is, what area it covers in the world and what
 * a clone takes over. The facing rule is tested twice: as a table of composed matrices given to
 * the static FacesCamera, and through the transforms of a two-sided card. Size comes from the
 * sprite's pixels or an explicit override, and the bounds tests build on that override.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using engine::Affine;
using engine::SpriteRenderer;
using engine::Vector3;

// One row of the table: Euler angles in degrees, a scale, and whether the front should be seen.
struct FaceCase {
    Vector3 euler;
    Vector3 scale;
    bool faces;
};

class FacesCameraTable : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FacesCameraTable, TurnsPastNinetyDegreesAboutYShowTheBack) {
    const FaceCase& c = GetParam();
    // The position is not zero, so a rule that mixed the translation into the facing would show up
    // here.
    const Affine world = Affine::Compose({1.0f, 2.0f, 3.0f}, c.euler, c.scale);
    EXPECT_EQ(SpriteRenderer::FacesCamera(world), c.faces);
}

constexpr Vector3 kOne{1.0f, 1.0f, 1.0f};

// The rows close in on both edges of the turn: 89 faces and 91 does not, 269 does not and 271
// does. A z scale of 0 leaves the transformed z axis without length, so the facing cannot be read
// from that axis alone.
INSTANTIATE_TEST_SUITE_P(
    Rotations, FacesCameraTable,
    ::testing::Values(FaceCase{{0, 0, 0}, kOne, true}, FaceCase{{0, 89, 0}, kOne, true},
                      FaceCase{{0, 91, 0}, kOne, false}, FaceCase{{0, 180, 0}, kOne, false},
                      FaceCase{{0, -89, 0}, kOne, true}, FaceCase{{0, 269, 0}, kOne, false},
                      FaceCase{{0, 271, 0}, kOne, true}, FaceCase{{0, 360, 0}, kOne, true},
                      // About z a sprite only spins; about x it tips over like about y.
                      FaceCase{{0, 0, 180}, kOne, true}, FaceCase{{120, 0, 0}, kOne, false},
                      // Mirroring keeps the face; a flat z scale does not lose it.
                      FaceCase{{0, 0, 0}, {-1, 1, 1}, true}, FaceCase{{0, 0, 0}, {2, 2, 0}, true},
                      FaceCase{{0, 180, 0}, {2, 2, 0}, false}));

TEST(CardFlip, ExactlyOneFaceShowsAtEveryStageOfTheTurn) {
    engine::Scene scene;
    engine::GameObject& card = scene.CreateObject("Card");
    auto& front = card.AddChild("Front").AddComponent<SpriteRenderer>();
    engine::GameObject& backObject = card.AddChild("Back");
    backObject.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto& back = backObject.AddComponent<SpriteRenderer>();
    // The back adds its own 180 degrees: with the card at 60 it stands at 240 and is hidden, at
    // 120 it stands at 300 and shows. The stages leave out 90, where both faces are edge on.
    const struct {
        float degrees;
        bool frontShows;
    } stages[] = {{0.0f, true}, {60.0f, true}, {120.0f, false}, {180.0f, false}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.degrees);
        card.transform().SetLocalEulerAngles({0.0f, stage.degrees, 0.0f});
        EXPECT_EQ(front.FacesCamera(), stage.frontShows);
        EXPECT_EQ(back.FacesCamera(), !stage.frontShows);
    }
}

TEST(SpriteRendererSize, ComesFromTheSpriteUnlessSet) {
    engine::Scene scene;
    auto& r = scene.CreateObject("S").AddComponent<SpriteRenderer>();
    EXPECT_EQ(r.size(), (engine::Vector2{1.0f, 1.0f}));  // no sprite
    auto sprite = std::make_shared<engine::Sprite>("tall", engine::Bitmap(50, 200));
    sprite->SetPixelsPerUnit(100.0f);
    r.sprite = sprite;
    // 50 by 200 pixels at 100 pixels per unit.
    EXPECT_EQ(r.size(), (engine::Vector2{0.5f, 2.0f}));
    r.SetSize({3.0f, 4.0f});
    EXPECT_EQ(r.size(), (engine::Vector2{3.0f, 4.0f}));
    r.ResetSize();
    EXPECT_EQ(r.size(), (engine::Vector2{0.5f, 2.0f}));
}

TEST(SpriteRendererBounds, FollowScaleRotationAndTheFlip) {
    engine::Scene scene;
    engine::GameObject& o = scene.CreateObject("S");
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSize({2.0f, 1.0f});
    o.transform().SetPosition({10.0f, 5.0f, 0.0f});
    o.transform().SetLocalScale({2.0f, 3.0f, 1.0f});
    // The size 2 by 1 scaled by 2 and 3 gives 4 by 3 around the centre (10, 5), so the lower
    // corner is (10 - 2, 5 - 1.5).
    engine::Rect b = r.WorldBounds();
    EXPECT_NEAR(b.x, 8.0f, 1e-4f);
    EXPECT_NEAR(b.y, 3.5f, 1e-4f);
    EXPECT_NEAR(b.width, 4.0f, 1e-4f);
    EXPECT_NEAR(b.height, 3.0f, 1e-4f);

    o.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // width and height swap
    b = r.WorldBounds();
    EXPECT_NEAR(b.width, 3.0f, 1e-4f);
    EXPECT_NEAR(b.height, 4.0f, 1e-4f);

    // Sets all three angles, so the turn about z is gone and the height is 3 again.
    o.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // edge on, mid-flip
    b = r.WorldBounds();
    EXPECT_NEAR(b.width, 0.0f, 1e-4f);
    EXPECT_NEAR(b.height, 3.0f, 1e-4f);
}

TEST(SpriteRendererClone, CopiesTheSetUp) {
    engine::Scene scene;
    auto card = engine::GameObject::CreateDetached("Card");
    auto& r = card->AddComponent<SpriteRenderer>(worldtest::BlankSprite(10, 20));
    r.color = {0.5f, 0.25f, 1.0f, 0.75f};
    r.sortingOrder = 7;
    r.SetSize({3.0f, 2.0f});
    r.SetEnabled(false);
    auto* copy = scene.Instantiate(*card).GetComponent<SpriteRenderer>();
    ASSERT_NE(copy, nullptr);
    // The clone refers to the same sprite; the picture is not duplicated.
    EXPECT_EQ(copy->sprite, r.sprite);
    EXPECT_EQ(copy->color, r.color);
    EXPECT_EQ(copy->sortingOrder, 7);
    EXPECT_EQ(copy->size(), (engine::Vector2{3.0f, 2.0f}));
    EXPECT_FALSE(copy->enabled());
}

}  // namespace
