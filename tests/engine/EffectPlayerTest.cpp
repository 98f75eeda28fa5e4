// The effect player's run: enabled exactly while playing, delays, restarts, stops,
// sequences, inactive objects and cloned templates.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "FxTestSupport.h"
#include "engine/fx/feedbacks/MoveFeedback.h"
#include "engine/fx/feedbacks/PositionFeedback.h"
#include "engine/fx/feedbacks/RotationFeedback.h"
#include "engine/fx/feedbacks/SetActiveFeedback.h"

namespace {

using engine::EffectPlayer;
using engine::GameObject;
using engine::MoveFeedback;
using engine::PositionFeedback;
using engine::RotationFeedback;
using engine::SetActiveFeedback;
using engine::Vector3;
using fxtest::kFrame;

// The fixture's player sits on the card, and a feedback without On() acts on the object that
// carries its player. That is why position(), which reads the card, shows what the glide does.
class EffectPlayerTest : public fxtest::FxTest {
protected:
    /// A glide along x from 0 to 1 over 0.25 s: 15 frames.
    PositionFeedback& AddGlide() {
        // Each setter hands back the feedback, so a test can go on configuring the glide, for
        // example with a delay.
        return player.Add<PositionFeedback>().From({0, 0, 0}).To({1, 0, 0}).During(0.25f);
    }
};

TEST_F(EffectPlayerTest, IsEnabledAndUpdatedOnlyWhilePlaying) {
    AddGlide();
    EXPECT_FALSE(player.enabled()) << "a new player is idle";
    scene.Step(kFrame);
    // A disabled player has no place in the scene's update list; the count returns to 0 after the
    // play as well.
    EXPECT_EQ(scene.updatingCount(), 0u) << "an idle player costs nothing per frame";

    player.PlayFeedbacks();
    EXPECT_TRUE(player.enabled());
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(scene.updatingCount(), 1u);

    // 14 frames are 0.233 s, just short of 0.25 s; the 15th reaches the end, applies the exact end
    // value and disables the player in that same frame.
    Step(14);
    EXPECT_TRUE(player.enabled());
    EXPECT_LT(position().x, 1.0f);
    Step(1);
    EXPECT_FALSE(player.enabled());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(position(), Vector3(1, 0, 0));
    EXPECT_EQ(scene.updatingCount(), 0u);
}

TEST_F(EffectPlayerTest, SwitchedOnByHandWithNothingPlayingSwitchesItselfOff) {
    AddGlide();
    player.SetEnabled(true);
    // No play is running, so within these steps the player has to find out for itself that it has
    // nothing to do. The glide's start and end values must not be applied on the way.
    Step(2);
    EXPECT_FALSE(player.enabled());
    EXPECT_EQ(position(), Vector3(0, 0, 0)) << "nothing was played";
}

TEST_F(EffectPlayerTest, AnEmptyOrInstantPlayEndsAtOnce) {
    // No step follows before the check: a play with nothing in it is over before the call returns.
    player.PlayFeedbacks();
    EXPECT_FALSE(player.enabled()) << "no feedbacks";

    // A length of zero must neither divide by zero nor wait for a frame: the end value is in place
    // when PlayFeedbacks returns.
    player.Add<PositionFeedback>().To({3, 0, 0}).During(0.0f);
    player.PlayFeedbacks();
    EXPECT_FALSE(player.enabled()) << "zero length";
    EXPECT_EQ(position(), Vector3(3, 0, 0));
}

TEST_F(EffectPlayerTest, ShowsTheStartValueAtPlayTime) {
    // Parks the card away from the glide's start, so finding it at 0 without a step proves that
    // PlayFeedbacks itself wrote the first value.
    card.transform().SetLocalPosition({5, 5, 5});
    AddGlide();
    player.PlayFeedbacks();
    EXPECT_EQ(position(), Vector3(0, 0, 0)) << "before the next frame is drawn";
}

TEST_F(EffectPlayerTest, DelayPostponesTheStart) {
    card.transform().SetLocalPosition({5, 5, 5});
    AddGlide().After(0.1f);  // starts after 6 frames, ends after 6 + 15
    player.PlayFeedbacks();
    Step(5);
    EXPECT_EQ(position(), Vector3(5, 5, 5)) << "untouched during the delay";
    EXPECT_TRUE(player.enabled());
    // Frame 7 is the first one past the 6 frames of delay, so the glide has moved but is far from
    // its end.
    Step(2);
    EXPECT_GT(position().x, 0.0f);
    EXPECT_LT(position().x, 1.0f);
    EXPECT_EQ(FramesUntilIdle(), 21 - 7);
    EXPECT_EQ(position(), Vector3(1, 0, 0));
    EXPECT_NEAR(player.totalDuration(), 0.1 + 0.25, 1e-6);
}

TEST_F(EffectPlayerTest, EndsInTheFrameThatReachesItsDurationAtAnyFrameRate) {
    struct Case {
        float frame;  // some sum in floats to a little under the duration, some over
        float duration;
        int frames;
    };
    auto& glide = AddGlide();
    // Each frame count is duration divided by frame time, for example 0.5 * 144 = 72. The summed
    // float time can end a hair below the duration, so a strict comparison would run one frame too
    // long.
    for (const Case& c : {Case{1.0f / 60.0f, 0.25f, 15}, Case{1.0f / 50.0f, 0.1f, 5},
                          Case{1.0f / 30.0f, 1.0f, 30}, Case{1.0f / 144.0f, 0.5f, 72}}) {
        SCOPED_TRACE(c.frames);
        // The same glide serves all cases: the player has to take the length anew at each play.
        glide.duration = c.duration;
        player.PlayFeedbacks();
        int frames = 0;
        // The cap ends the loop if the player never goes idle, so the count check fails instead of
        // the test hanging.
        while (player.enabled() && frames < 1000) {
            scene.Step(c.frame);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(EffectPlayerTest, ParallelFeedbacksEndWithTheLongest) {
    AddGlide();
    player.Add<RotationFeedback>().By({0, 90, 0}).During(0.5f);
    player.PlayFeedbacks();
    // The glide takes 15 frames and the turn 30, so both start together and 15 frames are left for
    // the turn alone.
    Step(15);
    EXPECT_EQ(position(), Vector3(1, 0, 0)) << "the glide ended";
    EXPECT_TRUE(player.enabled()) << "the turn goes on";
    EXPECT_EQ(FramesUntilIdle(), 15);
    EXPECT_EQ(card.transform().localEulerAngles(), Vector3(0, 90, 0));
}

TEST_F(EffectPlayerTest, SequentialFeedbacksRunOneAfterAnother) {
    player.sequential = true;
    player.Add<RotationFeedback>().By({0, 90, 0}).During(0.25f);
    player.Add<RotationFeedback>().By({0, 90, 0}).During(0.25f).After(0.1f);
    EXPECT_NEAR(player.totalDuration(), 0.25 + 0.1 + 0.25, 1e-6);

    // The timeline is 15 frames of turning, 6 of waiting and 15 of turning. In a sequence the
    // second feedback's delay counts from the end of the first, not from the start of the play.
    player.PlayFeedbacks();
    Step(15);
    EXPECT_EQ(card.transform().localEulerAngles().y, 90.0f) << "the first turn ended";
    Step(6);
    EXPECT_NEAR(card.transform().localEulerAngles().y, 90.0f, 1e-3f) << "the second waits";
    // By() is relative, so the second turn must read its starting angle when its own turn comes:
    // 90 + 90 = 180. Read at play time, it would start from 0 and end at 90 again.
    EXPECT_EQ(FramesUntilIdle(), 15);
    EXPECT_EQ(card.transform().localEulerAngles().y, 180.0f)
        << "the second turn starts where the first ended";
}

TEST_F(EffectPlayerTest, PlayingAgainRestartsFromTheStart) {
    AddGlide();
    player.PlayFeedbacks();
    // Ten of 15 frames, so a play that merely carried on would need only 5 more and fail the count
    // below.
    Step(10);
    ASSERT_GT(position().x, 0.5f);
    player.PlayFeedbacks();
    EXPECT_EQ(position(), Vector3(0, 0, 0));
    EXPECT_EQ(FramesUntilIdle(), 15) << "the whole run again, not what was left";
    EXPECT_EQ(position(), Vector3(1, 0, 0));
}

TEST_F(EffectPlayerTest, StopLeavesValuesWhereTheyAreAndSkipEndsThem) {
    AddGlide();
    player.PlayFeedbacks();
    Step(5);
    const Vector3 stoppedAt = position();
    player.StopFeedbacks();
    EXPECT_FALSE(player.enabled());
    // Longer than the whole glide: if the stop had only paused it, the card would have reached x 1
    // by now.
    Step(20);
    EXPECT_EQ(position(), stoppedAt);

    player.PlayFeedbacks();
    Step(5);
    // Unlike a stop, this applies the end values, and it does so without waiting for a step.
    player.SkipToEnd();
    EXPECT_FALSE(player.enabled());
    EXPECT_EQ(position(), Vector3(1, 0, 0));
}

TEST_F(EffectPlayerTest, SwitchingThePlayerOffByHandStopsIt) {
    AddGlide();
    player.PlayFeedbacks();
    Step(5);
    const Vector3 stoppedAt = position();
    // Disabling the component acts like StopFeedbacks: the value stays put and the play is
    // forgotten.
    player.SetEnabled(false);
    EXPECT_FALSE(player.isPlaying());
    // Enabling brings nothing back, so the player is in the same state as one switched on with
    // nothing playing and turns itself off again.
    player.SetEnabled(true);
    Step(20);
    EXPECT_EQ(position(), stoppedAt) << "a stopped play does not resume";
    EXPECT_FALSE(player.enabled());
}

/// Plays a player from its Update, once, in a chosen frame.
class PlayInUpdate : public engine::Clonable<PlayInUpdate> {
public:
    // Asks for Update calls right from construction. The player is only pointed to, not owned, so
    // it has to exist when the chosen frame comes.
    explicit PlayInUpdate(EffectPlayer* player) : player_(player) { SetWantsUpdate(true); }
    std::uint64_t playInFrame = 0;

protected:
    void Update() override {
        // Equality makes it fire in a single frame. The counter has already moved on when Update
        // runs, so a value of frameCount() + 2 is met in the second step from now.
        if (scene()->frameCount() == playInFrame) {
            player_->PlayFeedbacks();
        }
    }

private:
    EffectPlayer* player_;
};

TEST_F(EffectPlayerTest, APlayStartedDuringTheUpdatePassTakesTheSameNumberOfFrames) {
    AddGlide();
    // This first run takes the player through a full play and off the update list, so the play
    // under test has to register it again in the middle of an update pass.
    player.PlayFeedbacks();
    ASSERT_EQ(FramesUntilIdle(), 15);
    // The trigger updates before the player, which re-registers at the end of the list.
    auto& trigger = scene.CreateObject("Trigger").AddComponent<PlayInUpdate>(&player);
    trigger.playInFrame = scene.frameCount() + 2;
    // The trigger fires in the second of these steps. Were the player also updated in that same
    // pass, it would be one frame ahead and finish after 14 more.
    Step(2);
    ASSERT_TRUE(player.enabled());
    EXPECT_EQ(position(), Vector3(0, 0, 0)) << "not stepped in the frame it was played";
    EXPECT_EQ(FramesUntilIdle(), 15);
}

TEST_F(EffectPlayerTest, MoveGlidesFromWhereTheTargetIsToTheDestinationSetBeforeEachPlay) {
    card.transform().SetLocalPosition({1, 2, 0});
    auto& move = player.Add<MoveFeedback>().During(0.2f);  // 12 frames

    move.destination = {4, -2, 0};
    // Called once before the first play only; the later plays in this test start without it and
    // still pick up the new destination.
    player.Initialization();
    player.PlayFeedbacks();
    EXPECT_EQ(FramesUntilIdle(), 12);
    EXPECT_EQ(position(), Vector3(4, -2, 0));

    move.destination = {0, 0, 0};
    player.PlayFeedbacks();
    // 6 of 12 frames on the way from (4, -2) to (0, 0), so the card is at the midpoint (2, -1).
    Step(6);
    const Vector3 halfway = position();
    EXPECT_NEAR(halfway.x, 2.0f, 1e-4f);
    EXPECT_NEAR(halfway.y, -1.0f, 1e-4f);

    // A new destination mid-glide: on from here, no jump back.
    move.destination = {10, 0, 0};
    // A move starts from the target's current place, so a restart does not jump back as a glide
    // with a fixed From does. It still gets the full time: 1 frame here and 11 below make 12.
    player.PlayFeedbacks();
    EXPECT_EQ(position(), halfway);
    Step(1);
    EXPECT_GT(position().x, halfway.x);
    EXPECT_EQ(FramesUntilIdle(), 11);
    EXPECT_EQ(position(), Vector3(10, 0, 0));
}

TEST_F(EffectPlayerTest, RestartedFlipStillEndsAWholeTurnFromWhereItBegan) {
    player.Add<RotationFeedback>().By({0, 180, 0}).During(0.25f).Via(engine::Curve::EaseInOut);
    player.PlayFeedbacks();
    Step(5);
    ASSERT_GT(card.transform().localEulerAngles().y, 0.0f);
    // The interrupted turn goes back to the angle it began from, 0, and then adds 180. Starting
    // from the angle reached after 5 frames would leave the card crooked at the end.
    player.PlayFeedbacks();
    EXPECT_EQ(card.transform().localEulerAngles().y, 0.0f) << "back to the start";
    EXPECT_EQ(FramesUntilIdle(), 15);
    EXPECT_EQ(card.transform().localEulerAngles(), Vector3(0, 180, 0));

    player.PlayFeedbacks();  // a finished play: the next turn starts from 180
    // The earlier turn ran to its end, so its result is the new start: 180 + 180 = 360, which
    // reads as 0.
    EXPECT_EQ(FramesUntilIdle(), 15);
    EXPECT_EQ(card.transform().localEulerAngles(), Vector3(0, 0, 0));
}

TEST_F(EffectPlayerTest, SetActiveFeedbackSwitchesTheTargetAtItsTime) {
    GameObject& cover = card.AddChild("Hide");
    player.Add<SetActiveFeedback>().On(cover).To(false).After(0.1f);  // 6 frames
    player.PlayFeedbacks();
    // 5 frames are 0.083 s, so the switch is still due; the sixth reaches 0.1 s, flips the object
    // and ends the play together.
    Step(5);
    EXPECT_TRUE(cover.activeSelf());
    Step(1);
    EXPECT_FALSE(cover.activeSelf());
    EXPECT_FALSE(player.enabled());

    // GetFeedback gives access to the player's own feedback, not to a copy, so the next play
    // follows the changed setting.
    player.GetFeedback<SetActiveFeedback>()->activeAtEnd = true;
    player.PlayFeedbacks();
    EXPECT_EQ(FramesUntilIdle(), 6);
    EXPECT_TRUE(cover.activeSelf());
}

TEST_F(EffectPlayerTest, ASetActiveFeedbackThatSwitchesOffThePlayersObjectEndsThePlay) {
    // The three times cover the branches: 0.25 s falls together with the end of the glide, 0.1 s
    // leaves 0.15 s of it unplayed, and 0 switches the object off inside PlayFeedbacks itself.
    struct Case {
        const char* name;
        float switchOffAfter;
    };
    for (const Case& c :
         {Case{"at the end", 0.25f}, Case{"mid-play", 0.1f}, Case{"at play time", 0.0f}}) {
        SCOPED_TRACE(c.name);
        card.SetActive(true);
        card.transform().SetLocalPosition({0, 0, 0});
        // A second player next to the fixture's, built anew for each case so that no feedback or
        // play state carries over.
        EffectPlayer& own = card.AddComponent<EffectPlayer>();
        own.Add<PositionFeedback>().To({1, 0, 0}).During(0.25f);
        // Without On() the target is the card, which carries this very player: the switch takes
        // away the updates the play depends on.
        own.Add<SetActiveFeedback>().To(false).After(c.switchOffAfter);
        own.PlayFeedbacks();
        // 30 frames are twice the longest play, so a player that got stuck fails the check below
        // instead of looping on.
        for (int frame = 0; frame < 30 && own.enabled(); ++frame) {
            scene.Step(kFrame);
        }
        EXPECT_FALSE(own.enabled()) << "nobody waits forever";
        EXPECT_FALSE(card.activeSelf());
        EXPECT_EQ(position(), Vector3(1, 0, 0)) << "every end value applied";
        // A player that had only lost its updates would carry on once its object is active again,
        // so the object is brought back to check for that.
        card.SetActive(true);
        Step(1);
        EXPECT_FALSE(own.enabled()) << "stays idle when its object comes back";
        scene.Destroy(own);
        Step(1);
    }
}

TEST_F(EffectPlayerTest, APlayerThatCannotStepAppliesItsEndValuesAndStaysIdle) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each gets the scene and the object as arguments.
        void (*makeInactive)(engine::Scene&, GameObject& card);
    };
    const Case cases[] = {
        {"inactive object", [](engine::Scene&, GameObject& c) { c.SetActive(false); }},
        {"inactive parent",
         [](engine::Scene& s, GameObject& c) {
             // The card itself stays switched on here and is inactive only through its parent, so
             // a check of the object's own flag alone would miss this case.
             GameObject& parent = s.CreateObject("Parent");
             parent.SetActive(false);
             c.SetParent(&parent);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene local;
        GameObject& object = local.CreateObject("Card");
        GameObject& cover = object.AddChild("Hide");
        auto& fx = object.AddComponent<EffectPlayer>();
        fx.Add<PositionFeedback>().To({2, 0, 0}).During(0.3f);
        fx.Add<SetActiveFeedback>().On(cover).To(false).After(0.1f);
        // Comes after the feedbacks are added and before the play, so the player is fully
        // configured but will get no updates.
        c.makeInactive(local, object);

        // No step is taken in this test: the glide's end value and the switch that is due only
        // after 0.1 s must both be applied inside this call.
        fx.PlayFeedbacks();
        EXPECT_FALSE(fx.enabled());
        EXPECT_EQ(object.transform().localPosition(), Vector3(2, 0, 0));
        EXPECT_FALSE(cover.activeSelf());
    }
}

TEST_F(EffectPlayerTest, APlayerOnATreeOutsideAnySceneAppliesItsEndValues) {
    // A detached tree belongs to no scene, so nothing would ever update its player and a play left
    // running could not end.
    auto tree = GameObject::CreateDetached("Template");
    auto& fx = tree->AddComponent<EffectPlayer>();
    fx.Add<PositionFeedback>().To({2, 0, 0}).During(0.3f);
    fx.PlayFeedbacks();
    EXPECT_FALSE(fx.enabled());
    EXPECT_EQ(tree->transform().localPosition(), Vector3(2, 0, 0));
}

TEST_F(EffectPlayerTest, AnObjectSwitchedOffMidPlayEndsThePlayAtOnce) {
    AddGlide();
    player.PlayFeedbacks();
    Step(5);
    // Differs from disabling the player, which leaves the card where it is: switching the object
    // off jumps to the end value, so whatever waits for the result still gets it.
    card.SetActive(false);
    EXPECT_FALSE(player.enabled());
    EXPECT_EQ(position(), Vector3(1, 0, 0));
    card.SetActive(true);
    Step(3);
    EXPECT_FALSE(player.enabled());
    EXPECT_EQ(scene.updatingCount(), 0u);
}

TEST_F(EffectPlayerTest, ATargetDestroyedMidPlayIsLeftAloneAndThePlayStillEnds) {
    // Separate from the card, so the target can be destroyed while the player lives on.
    GameObject& other = scene.CreateObject("Other");
    player.Add<PositionFeedback>().On(other).To({1, 0, 0}).During(0.25f);
    player.Add<SetActiveFeedback>().On(other).After(0.25f);
    player.PlayFeedbacks();
    Step(3);
    // 3 of 15 frames are done. The lost target neither cuts the play short nor holds it up: the
    // remaining 12 frames run as planned, and the switch due at the end finds nothing to act on.
    scene.Destroy(other);
    EXPECT_EQ(FramesUntilIdle(), 12);
}

TEST_F(EffectPlayerTest, DestroyingAPlayingPlayerOrItsObjectIsSafe) {
    AddGlide();
    player.PlayFeedbacks();
    Step(3);
    // Removes only the component while its play is running; the card must survive, since a new
    // player is added to it below.
    scene.Destroy(player);
    Step(2);
    EXPECT_EQ(card.GetComponent<EffectPlayer>(), nullptr);

    auto& fx = card.AddComponent<EffectPlayer>();
    fx.Add<RotationFeedback>().By({0, 180, 0});
    fx.PlayFeedbacks();
    Step(1);
    // This time the object goes at once, together with its playing player, and the steps after it
    // must not reach either of them.
    scene.DestroyImmediate(card);
    Step(2);
    EXPECT_TRUE(scene.roots().empty());
}

class EffectPlayerCloneTest : public fxtest::FxTest {
protected:
    // A card template: a player on "Effect/Show" that fades its card's "Hide" cover away,
    // nudges the effect object itself and moves an object outside the template.
    std::unique_ptr<GameObject> cardTemplate = GameObject::CreateDetached("CardTemplate");
    // These references point into the tree owned by cardTemplate, and members are initialised in
    // the order they are declared, so they have to stay below it.
    GameObject& effect = cardTemplate->AddChild("Effect").AddChild("Show");
    GameObject& cover = cardTemplate->AddChild("Hide");
    GameObject& outside = scene.CreateObject("Outside");
    EffectPlayer& templatePlayer = effect.AddComponent<EffectPlayer>();

    void SetUp() override {
        // One feedback for each kind of target a clone has to deal with: an object inside the
        // template, the player's own object by default, and an object outside the template.
        templatePlayer.Add<SetActiveFeedback>().On(cover).To(false).During(0.1f);
        templatePlayer.Add<PositionFeedback>().To({0, 1, 0}).During(0.1f);
        templatePlayer.Add<MoveFeedback>().On(outside).To({7, 0, 0}).During(0.1f);
    }
};

TEST_F(EffectPlayerCloneTest, ClonedFeedbacksTargetTheCloneAndLeaveTheTemplateAlone) {
    // Initialising the template binds the default target of its position feedback. A clone made
    // afterwards must still move its own object, so both states of the template are tried.
    for (bool initializedTemplate : {false, true}) {
        SCOPED_TRACE(initializedTemplate ? "template initialised" : "template not initialised");
        // The object outside is shared by both rounds and ends the first at x 7; without the reset
        // the second round's check would pass even if nothing moved.
        outside.transform().SetLocalPosition({0, 0, 0});
        if (initializedTemplate) {
            templatePlayer.Initialization();  // binds the default target to the template
        }
        GameObject& clone = scene.Instantiate(*cardTemplate);
        auto* fx = clone.Find("Effect/Show")->GetComponent<EffectPlayer>();
        ASSERT_NE(fx, nullptr);
        ASSERT_EQ(fx->feedbacks().size(), 3u);
        EXPECT_FALSE(fx->enabled()) << "a clone starts idle";
        // Compares addresses: the clone's feedback must point at the clone's "Hide", not at the
        // template's object of the same name.
        EXPECT_EQ(fx->GetFeedback<SetActiveFeedback>()->target.Get(), clone.Find("Hide"));
        EXPECT_FLOAT_EQ(fx->GetFeedback<PositionFeedback>()->duration, 0.1f);

        fx->PlayFeedbacks();
        // All three feedbacks last 0.1 s and run in parallel, so 6 frames finish the play.
        Step(6);
        EXPECT_FALSE(fx->enabled());
        EXPECT_FALSE(clone.Find("Hide")->activeSelf());
        EXPECT_EQ(clone.Find("Effect/Show")->transform().localPosition(), Vector3(0, 1, 0));
        EXPECT_EQ(outside.transform().localPosition(), Vector3(7, 0, 0))
            << "a reference outside the template is kept";
        EXPECT_TRUE(cover.activeSelf()) << "the template's cover is untouched";
        EXPECT_EQ(effect.transform().localPosition(), Vector3(0, 0, 0));
        scene.DestroyImmediate(clone);
    }
}

TEST_F(EffectPlayerCloneTest, ConfiguringACloneLeavesTheTemplateAsItWas) {
    GameObject& clone = scene.Instantiate(*cardTemplate);
    auto* fx = clone.Find("Effect/Show")->GetComponent<EffectPlayer>();
    // Changes go through the clone and are read back from the template, so feedbacks shared
    // between the two would be noticed.
    fx->GetFeedback<MoveFeedback>()->destination = {-3, 0, 0};
    fx->GetFeedback<PositionFeedback>()->duration = 2.0f;
    EXPECT_EQ(templatePlayer.GetFeedback<MoveFeedback>()->destination, Vector3(7, 0, 0));
    EXPECT_FLOAT_EQ(templatePlayer.GetFeedback<PositionFeedback>()->duration, 0.1f);
}

}  // namespace
