// The anchored-position feedback: interface objects glide by their anchored position, with
// the Transform's own position left alone.

#include <gtest/gtest.h>

#include "FxTestSupport.h"
#include "engine/fx/Curve.h"
#include "engine/fx/feedbacks/AnchoredPositionFeedback.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::AnchoredPositionFeedback;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Adds a rect to the inherited card and leaves the player, the scene and the frame stepping to the
// base fixture.
class AnchoredPositionFeedbackTest : public fxtest::FxTest {
protected:
    RectTransform& rect = card.AddComponent<RectTransform>();
    Vector2 anchored() const { return rect.anchoredPosition(); }
};

// Start, path and end are checked on both axes, with y running downwards from 20 to -80. The odd
// local position (9, 9, 9) is there to show up a glide that writes to the Transform instead.
TEST_F(AnchoredPositionFeedbackTest, RunsFromStartToExactlyTheEndAndLeavesTheTransformAlone) {
    card.transform().SetLocalPosition({9.0f, 9.0f, 9.0f});
    rect.SetAnchoredPosition({500.0f, 500.0f});
    player.Add<AnchoredPositionFeedback>().From({10.0f, 20.0f}).To({110.0f, -80.0f}).During(0.25f);
    player.PlayFeedbacks();
    EXPECT_EQ(anchored(), Vector2(10.0f, 20.0f)) << "the configured start, not where it was";

    Step(7);
    const Vector2 midway = anchored();
    EXPECT_GT(midway.x, 10.0f);
    EXPECT_LT(midway.x, 110.0f);
    EXPECT_LT(midway.y, 20.0f);
    EXPECT_GT(midway.y, -80.0f);

    // The 7 frames already stepped and these 8 make 15, which is 0.25 s at 60 frames a second.
    EXPECT_EQ(FramesUntilIdle(), 8);
    EXPECT_EQ(anchored(), Vector2(110.0f, -80.0f));
    EXPECT_EQ(card.transform().localPosition(), Vector3(9.0f, 9.0f, 9.0f));
}

TEST_F(AnchoredPositionFeedbackTest, FromCurrentStartsWhereTheRectIsWhenItPlays) {
    auto& glide = player.Add<AnchoredPositionFeedback>().FromCurrent().To({0.0f, 0.0f});
    glide.During(0.5f);
    // Moved after the feedback is set up but before it plays, so a start read at set-up time would
    // fail the next check.
    rect.SetAnchoredPosition({-300.0f, 60.0f});
    player.PlayFeedbacks();
    EXPECT_EQ(anchored(), Vector2(-300.0f, 60.0f));
    Step(15);
    // 15 of 30 frames is half the time, and the default curve is then halfway too: -300 to 0 gives
    // -150, 60 to 0 gives 30.
    EXPECT_NEAR(anchored().x, -150.0f, 1e-3f);
    EXPECT_NEAR(anchored().y, 30.0f, 1e-3f);
    EXPECT_EQ(FramesUntilIdle(), 15);
    EXPECT_EQ(anchored(), Vector2(0.0f, 0.0f));

    // The next play starts from the new place.
    rect.SetAnchoredPosition({40.0f, 0.0f});
    // Halfway from 40 to 80 is 60; a start kept from the first play, -300, would give -110.
    glide.end = {80.0f, 0.0f};
    player.PlayFeedbacks();
    Step(15);
    EXPECT_NEAR(anchored().x, 60.0f, 1e-3f);
}

TEST_F(AnchoredPositionFeedbackTest, ARestartedGlideGoesOnFromWhereItWasTowardsTheNewEnd) {
    auto& glide = player.Add<AnchoredPositionFeedback>().FromCurrent().To({100.0f, 0.0f});
    glide.During(0.5f).Via(engine::Curve::Linear);
    player.PlayFeedbacks();
    Step(15);
    const Vector2 halfway = anchored();
    ASSERT_NEAR(halfway.x, 50.0f, 1e-3f);

    // The new end shares its x with the halfway point, so x must hold at 50 while y climbs from 0
    // to 50 in half the time. The restart also takes the full 30 frames again, not the 15 that
    // were left.
    glide.end = {50.0f, 100.0f};
    player.PlayFeedbacks();
    EXPECT_EQ(anchored(), halfway) << "no jump back to an old start";
    Step(15);
    EXPECT_NEAR(anchored().x, 50.0f, 1e-3f);
    EXPECT_NEAR(anchored().y, 50.0f, 1e-3f);
    EXPECT_EQ(FramesUntilIdle(), 15);
    EXPECT_EQ(anchored(), Vector2(50.0f, 100.0f));
}

// Without a rect there is nothing to move, yet the feedback still takes its 0.1 s, 6 frames, so
// whatever waits for the player to go idle is not held up.
TEST_F(AnchoredPositionFeedbackTest, ATargetWithoutARectIsLeftAloneAndThePlayStillEnds) {
    engine::GameObject& plain = scene.CreateObject("Plain");
    plain.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    player.Add<AnchoredPositionFeedback>().On(plain).To({100.0f, 0.0f}).During(0.1f);
    player.PlayFeedbacks();
    EXPECT_EQ(FramesUntilIdle(), 6);
    EXPECT_EQ(plain.transform().localPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(anchored(), Vector2(0.0f, 0.0f)) << "the player's own rect is not the target";
}

}  // namespace
