// What each feedback does to its target: start value at play time, a value on the way,
// the exact end value after the right number of frames; curves; the shake's rest.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "FxTestSupport.h"
#include "engine/fx/Curve.h"
#include "engine/fx/feedbacks/CanvasGroupAlphaFeedback.h"
#include "engine/fx/feedbacks/ColorAlphaFeedback.h"
#include "engine/fx/feedbacks/ImageFillFeedback.h"
#include "engine/fx/feedbacks/MoveFeedback.h"
#include "engine/fx/feedbacks/PositionFeedback.h"
#include "engine/fx/feedbacks/RectSizeFeedback.h"
#include "engine/fx/feedbacks/RotationFeedback.h"
#include "engine/fx/feedbacks/ScaleFeedback.h"
#include "engine/fx/feedbacks/ShakeFeedback.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using engine::CanvasGroup;
using engine::Color;
using engine::Curve;
using engine::EffectPlayer;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

// One feedback on the card: how to set it up, the scalar it drives and where that
// scalar must be when the play starts and when it ends.
struct ValueCase {
    // The generated test name keeps only the letters and digits of this, so two cases must still
    // differ once spaces and commas are gone.
    std::string name;
    // Has to match the duration passed in setUp times 60, so 0.25 s is 15; one frame too many or
    // too few fails the test.
    int frames;  // at 1/60 s
    std::function<void(GameObject& card, EffectPlayer& player)> setUp;
    std::function<float(const GameObject& card)> probe;
    float atStart;
    // Compared without tolerance. For the rotations, which are given as a change, it is the sum:
    // 180 + 179 = 359.
    float atEnd;
    /// Everything else the end must hold, beyond the probe.
    std::function<void(const GameObject& card)> alsoAtEnd = [](const GameObject&) {};
};

// GoogleTest finds this through the namespace of its argument, so it has to stay in the same
// namespace as ValueCase. Failures then show the case name instead of raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

float Angle(const GameObject& card, int axis) {
    const Vector3 e = card.transform().localEulerAngles();
    return axis == 0 ? e.x : (axis == 1 ? e.y : e.z);
}

const ValueCase kCases[] = {
    {"Position", 15,
     [](GameObject& card, EffectPlayer& p) {
         // Deliberately away from the From value: the probe reads z, so a feedback that failed to
         // apply 0.3 when the play starts would leave 9 here.
         card.transform().SetLocalPosition({9, 9, 9});
         p.Add<engine::PositionFeedback>()
             .From({0.1f, 0.2f, 0.3f})
             .To({0.7f, -1.3f, 2.9f})
             .During(0.25f)
             .Via(Curve::EaseInOut);
     },
     [](const GameObject& c) { return c.transform().localPosition().z; }, 0.3f, 2.9f,
     [](const GameObject& c) {
         EXPECT_EQ(c.transform().localPosition(), Vector3(0.7f, -1.3f, 2.9f));
     }},
    {"Move", 12,
     [](GameObject& card, EffectPlayer& p) {
         // There is no From in this case, so the move has to pick up the position the card holds
         // when played; x therefore starts at 1.
         card.transform().SetLocalPosition({1, 2, 0});
         p.Add<engine::MoveFeedback>().To({4.3f, -2.1f, 0}).During(0.2f).Via(Curve::EaseOut);
     },
     [](const GameObject& c) { return c.transform().localPosition().x; }, 1.0f, 4.3f,
     [](const GameObject& c) {
         EXPECT_EQ(c.transform().localPosition(), Vector3(4.3f, -2.1f, 0));
     }},
    {"Rotation, a half turn about y", 15,
     [](GameObject&, EffectPlayer& p) {
         p.Add<engine::RotationFeedback>().By({0, 180, 0}).During(0.25f).Via(Curve::EaseInOut);
     },
     [](const GameObject& c) { return Angle(c, 1); }, 0.0f, 180.0f,
     [](const GameObject& c) { EXPECT_EQ(c.transform().localEulerAngles(), Vector3(0, 180, 0)); }},
    {"Rotation, the half turn back", 15,
     [](GameObject& card, EffectPlayer& p) {
         // By is added to the rotation found at play time. Starting from 180 rather than 0 shows
         // that, and 179 keeps the expected angle below a full turn.
         card.transform().SetLocalEulerAngles({0, 180, 0});
         p.Add<engine::RotationFeedback>().By({0, 179, 0}).During(0.25f);
     },
     [](const GameObject& c) { return Angle(c, 1); }, 180.0f, 359.0f},
    {"Scale", 6,
     [](GameObject&, EffectPlayer& p) {
         p.Add<engine::ScaleFeedback>().To({1.5f, 1.5f, 1}).During(0.1f).Via(Curve::EaseIn);
     },
     [](const GameObject& c) { return c.transform().localScale().x; }, 1.0f, 1.5f},
    {"Image fill", 30,
     [](GameObject& card, EffectPlayer& p) {
         card.AddComponent<Image>().SetFillAmount(1.0f);
         // After 15 of the 30 frames the time fraction is 0.5, which EaseOut turns into 0.75, so
         // the fill stands at 0.1 + 0.6 * 0.75 = 0.55, well clear of both ends.
         p.Add<engine::ImageFillFeedback>().From(0.1f).To(0.7f).During(0.5f).Via(Curve::EaseOut);
     },
     [](const GameObject& c) { return c.GetComponent<Image>()->fillAmount(); }, 0.1f, 0.7f},
    {"Canvas group alpha", 6,
     [](GameObject& card, EffectPlayer& p) {
         card.AddComponent<CanvasGroup>();
         p.Add<engine::CanvasGroupAlphaFeedback>().From(1.0f).To(0.3f).During(0.1f);
     },
     [](const GameObject& c) { return c.GetComponent<CanvasGroup>()->alpha(); }, 1.0f, 0.3f},
    {"Sprite colour alpha", 15,
     [](GameObject& card, EffectPlayer& p) {
         // The three colour channels differ from each other so that the end check notices if the
         // feedback writes anything besides alpha.
         card.AddComponent<SpriteRenderer>().color = {0.2f, 0.4f, 0.6f, 0.9f};
         p.Add<engine::ColorAlphaFeedback>().From(0.0f).To(0.9f).During(0.25f);
     },
     [](const GameObject& c) { return c.GetComponent<SpriteRenderer>()->color.a; }, 0.0f, 0.9f,
     [](const GameObject& c) {
         EXPECT_EQ(c.GetComponent<SpriteRenderer>()->color, (Color{0.2f, 0.4f, 0.6f, 0.9f}));
     }},
    {"Image colour alpha", 20,
     [](GameObject& card, EffectPlayer& p) {
         // The same feedback type as in the sprite case, now with an Image as its target: it has
         // to work with whichever of the two components the card carries.
         card.AddComponent<Image>().SetColor({0.2f, 0.4f, 0.6f, 1.0f});
         // Neither 1/3 nor 1/60 is exact in binary, so this case also shows that rounding in the
         // summed time neither adds nor drops a frame: the end must come on frame 20.
         p.Add<engine::ColorAlphaFeedback>().From(1.0f).To(0.25f).During(1.0f / 3.0f);
     },
     [](const GameObject& c) { return c.GetComponent<Image>()->color().a; }, 1.0f, 0.25f,
     [](const GameObject& c) {
         EXPECT_EQ(c.GetComponent<Image>()->color(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
     }},
    {"Rect size", 15,
     [](GameObject& card, EffectPlayer& p) {
         card.AddComponent<RectTransform>();
         // Width grows while height shrinks. The probe follows the width alone, so the height is
         // covered by the extra end check.
         p.Add<engine::RectSizeFeedback>().From({100, 100}).To({240.5f, 33.3f}).During(0.25f);
     },
     [](const GameObject& c) { return c.GetComponent<RectTransform>()->sizeDelta().x; }, 100.0f,
     240.5f,
     [](const GameObject& c) {
         EXPECT_EQ(c.GetComponent<RectTransform>()->sizeDelta(), Vector2(240.5f, 33.3f));
     }},
};

class FeedbackValueTest : public fxtest::FxTest, public ::testing::WithParamInterface<ValueCase> {};

// Splits the play into a first half, the frames up to the last but one, and the final frame, so
// that both an early and a late finish are caught.
TEST_P(FeedbackValueTest, RunsFromItsStartToExactlyItsEndInTheRightNumberOfFrames) {
    const ValueCase& c = GetParam();
    c.setUp(card, player);
    player.PlayFeedbacks();
    // No frame has been stepped yet: PlayFeedbacks itself must write the start value, or the
    // target would show its old value until the next step.
    EXPECT_FLOAT_EQ(c.probe(card), c.atStart);

    // Integer division, so an odd count gives the shorter half first: 15 frames are stepped as 7,
    // then 7, then 1.
    Step(c.frames / 2);
    const float midway = c.probe(card);
    // A target that jumps straight to its end passes this check but fails the next one; a target
    // that never moves does the reverse.
    EXPECT_GT(std::fabs(midway - c.atStart), 1e-3f) << "moving by halfway";
    EXPECT_GT(std::fabs(midway - c.atEnd), 1e-3f) << "not there by halfway";

    Step(c.frames - c.frames / 2 - 1);
    EXPECT_TRUE(player.enabled()) << "one frame to go";
    // Even one frame before the end the value must differ from it, so a curve that flattens out
    // early would fail here.
    EXPECT_NE(c.probe(card), c.atEnd);
    Step(1);
    // The player switches itself off in the same frame that writes the end value, not one frame
    // later.
    EXPECT_FALSE(player.enabled());
    // Exact equality on purpose: a value interpolated at a fraction just under or over 1 could be
    // off by a rounding error.
    EXPECT_EQ(c.probe(card), c.atEnd) << "exactly the end value";
    c.alsoAtEnd(card);
}

INSTANTIATE_TEST_SUITE_P(Feedbacks, FeedbackValueTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ValueCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "Image fill" becomes "Imagefill".
                             std::string name;
                             for (char ch : param.param.name) {
                                 // The cast is needed because std::isalnum is undefined for
                                 // negative values, which a plain char can hold.
                                 if (std::isalnum(static_cast<unsigned char>(ch))) {
                                     name += ch;
                                 }
                             }
                             return name;
                         });

class FeedbackTest : public fxtest::FxTest {};

TEST_F(FeedbackTest, FillPicksUpFromTheLastEndWhenTheGameMovesItsRange) {
    auto& image = card.AddComponent<Image>();
    // The reference is kept so the range can be rewritten between plays; each play must read start
    // and end afresh.
    auto& fill = player.Add<engine::ImageFillFeedback>().From(0.0f).To(0.0f).During(0.1f);
    for (float target : {0.3f, 0.8f, 0.81f}) {
        // Must come before the end is overwritten, or start would equal the new target. The three
        // rounds run 0 to 0.3, 0.3 to 0.8 and 0.8 to 0.81.
        fill.start = fill.end;
        fill.end = target;
        const float from = fill.start;
        player.PlayFeedbacks();
        EXPECT_EQ(image.fillAmount(), from);
        // The length depends on the duration alone, so the last round's tiny step of 0.01 takes 6
        // frames like the others.
        EXPECT_EQ(FramesUntilIdle(), 6);
        EXPECT_EQ(image.fillAmount(), target);
    }
}

TEST_F(FeedbackTest, CurvesShapeTheWayButNotTheEnds) {
    struct Case {
        Curve curve;
        float atQuarter;  // exact values of the quadratic curves
        float atThreeQuarters;
    };
    // EaseIn is t * t and EaseOut is 1 - (1 - t) * (1 - t), so at 0.25 they give 0.0625 and
    // 0.4375. EaseInOut is 2 * t * t in its first half, giving 0.125, and mirrors that in the
    // second.
    for (const Case& c :
         {Case{Curve::Linear, 0.25f, 0.75f}, Case{Curve::EaseIn, 0.0625f, 0.5625f},
          Case{Curve::EaseOut, 0.4375f, 0.9375f}, Case{Curve::EaseInOut, 0.125f, 0.875f}}) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        // Exact at both ends, since a feedback could not land on its exact end value if the curve
        // missed 1.
        EXPECT_EQ(engine::Evaluate(c.curve, 0.0f), 0.0f);
        EXPECT_EQ(engine::Evaluate(c.curve, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.curve, 0.25f), c.atQuarter);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.curve, 0.75f), c.atThreeQuarters);
        float previous = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float v = engine::Evaluate(c.curve, static_cast<float>(i) / 100.0f);
            // Equal neighbours are allowed; only a step backwards fails.
            EXPECT_GE(v, previous) << "never turns back";
            previous = v;
        }
    }
}

TEST_F(FeedbackTest, ACurveShapesTheValueOnTheWay) {
    struct Case {
        const char* name;
        std::function<void(engine::PositionFeedback&)> shape;
        float atHalfTime;
    };
    const Case cases[] = {
        {"linear", [](engine::PositionFeedback&) {}, 0.5f},
        {"ease in", [](engine::PositionFeedback& f) { f.Via(Curve::EaseIn); }, 0.25f},
        {"custom", [](engine::PositionFeedback& f) { f.Via([](float t) { return t * t * t; }); },
         0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = scene.CreateObject(c.name);
        // Each case gets its own object and player, so feedbacks from earlier cases don't act on
        // it. FramesUntilIdle watches the fixture's player, which is why this one is checked
        // directly.
        EffectPlayer& fx = object.AddComponent<EffectPlayer>();
        c.shape(fx.Add<engine::PositionFeedback>().To({1, 0, 0}).During(0.5f));
        fx.PlayFeedbacks();
        Step(15);
        // Frame 15 of 30 is half time and x runs from 0 to 1, so x equals the curve value: 0.5
        // cubed is 0.125 for the custom one. The tolerance absorbs rounding in the summed frame
        // times.
        EXPECT_NEAR(object.transform().localPosition().x, c.atHalfTime, 1e-4f);
        Step(15);
        EXPECT_FALSE(fx.enabled());
        EXPECT_EQ(object.transform().localPosition().x, 1.0f);
    }
}

TEST_F(FeedbackTest, ShakeMovesAlongItsDirectionAndReturnsExactlyToRest) {
    const Vector3 rest{2.0f, 3.0f, 0.5f};
    card.transform().SetLocalPosition(rest);
    player.Add<engine::ShakeFeedback>().Along({0, 1, 0}).By(0.5f).At(7.0f).During(0.3f);

    float largest = 0.0f;
    player.PlayFeedbacks();
    // 0.3 s is 18 frames; these 17 are the ones in which the card may be off its rest position.
    for (int frame = 0; frame < 17; ++frame) {
        scene.Step(fxtest::kFrame);
        const Vector3 p = position();
        EXPECT_EQ(p.x, rest.x);
        EXPECT_EQ(p.z, rest.z);
        // The value given to By limits the offset to either side; the small extra allows for
        // rounding.
        EXPECT_LE(std::fabs(p.y - rest.y), 0.5f + 1e-5f);
        largest = std::fmax(largest, std::fabs(p.y - rest.y));
    }
    EXPECT_GT(largest, 0.1f) << "it did shake";
    // FramesUntilIdle tests before it steps, so 1 means the player was still running after frame
    // 17 and stopped on frame 18.
    EXPECT_EQ(FramesUntilIdle(), 1);
    EXPECT_EQ(position(), rest);
}

TEST_F(FeedbackTest, ARestartedShakeKeepsItsRestPosition) {
    const Vector3 rest{2.0f, 3.0f, 0.5f};
    card.transform().SetLocalPosition(rest);
    player.Add<engine::ShakeFeedback>().By(0.5f).At(7.0f).During(0.3f);
    player.PlayFeedbacks();
    Step(2);
    // An assertion that stops the test: if the card were at rest here, the replay below would
    // prove nothing.
    ASSERT_NE(position(), rest) << "displaced when played again";
    // Played again in the middle of a shake. Taking the displaced position as the new rest would
    // make the card drift with every restart.
    player.PlayFeedbacks();
    // Counted from the restart: the full 18 frames, not the 16 that were left.
    EXPECT_EQ(FramesUntilIdle(), 18);
    EXPECT_EQ(position(), rest);

    card.transform().SetLocalPosition({-1, 0, 0});  // moved between plays: a new rest
    player.PlayFeedbacks();
    EXPECT_EQ(FramesUntilIdle(), 18);
    EXPECT_EQ(position(), Vector3(-1, 0, 0));
}

TEST_F(FeedbackTest, AFeedbackWhoseComponentIsMissingDoesNothingAndStillEnds) {
    // The card has neither an Image nor a CanvasGroup, so both feedbacks run without a target, yet
    // the player must still go idle after their 6 frames.
    player.Add<engine::ImageFillFeedback>().To(0.5f).During(0.1f);
    player.Add<engine::CanvasGroupAlphaFeedback>().To(0.5f).During(0.1f);
    player.PlayFeedbacks();
    EXPECT_EQ(FramesUntilIdle(), 6);
    // The feedback must not create the component it lacks.
    EXPECT_EQ(card.GetComponent<Image>(), nullptr);
}

}  // namespace
