// Walking: one round per step, the train following cell by cell, uncovering around the
// player, the home refills, the depth stories and the cameras at the bottom row.

#include <gtest/gtest.h>

#include <vector>

#include "MoveFixture.h"
#include "engine/core/Log.h"

namespace game::movetest {
namespace {

using engine::Vector2;
using Cells = std::vector<Vector2>;

class WalkTest : public MoveFixture {
protected:
    /// How often the log holds exactly this line.
    static int Logged(const std::string& line) {
        int n = 0;
        for (const engine::LogLine& entry : engine::Debug::Lines()) {
            n += entry.text == line ? 1 : 0;
        }
        return n;
    }

    /// Records from x0 to x1 (inclusive) along row y: a floor the train can walk on.
    void Floor(float x0, float x1, float y) {
        for (float x = x0; x <= x1; x += 1.0f) {
            Put("SuiShi", x, y);
        }
    }
};

TEST_F(WalkTest, EachStepIsOneRoundAndTheTrainFollowsCellByCell) {
    PlacePlayer(25.0f, 30.0f);
    BackpackCardDisplay& a = Join(24.0f, 30.0f);
    BackpackCardDisplay& c = Join(24.0f, 31.0f);
    Tap(27.0f, 30.0f);
    Idle();
    const std::vector<Cells> expected = {
        {{26, 30}, {25, 30}, {24, 30}},
        {{27, 30}, {26, 30}, {25, 30}},
    };
    EXPECT_EQ(trainAtRound, expected);
    EXPECT_EQ(b().GetCard(27.0f, 30.0f), b().player());
    EXPECT_EQ(b().GetCard(26.0f, 30.0f), a.card);
    EXPECT_EQ(b().GetCard(25.0f, 30.0f), c.card);
    EXPECT_EQ(b().GetCard(24.0f, 30.0f), nullptr);
    EXPECT_EQ(b().GetCard(24.0f, 31.0f), nullptr);
    // Every view has glided onto its record's cell.
    for (const CardDisplay* view :
         {static_cast<const CardDisplay*>(&player()), static_cast<const CardDisplay*>(&a),
          static_cast<const CardDisplay*>(&c)}) {
        const Vector2 at = view->transform().localPosition().xy();
        EXPECT_TRUE(engine::ApproximatelyEqual(at, b().PosCconversion(view->card->pos)))
            << view->card->id;
    }
}

TEST_F(WalkTest, EachStepStartsWhenTheGlideOfTheLastOneHasEnded) {
    PlacePlayer(25.0f, 30.0f);
    std::vector<Vector2> viewAtRound;
    counter->RoundAction.Subscribe(engine::Notification::MakeKey(this, 1), [this, &viewAtRound] {
        viewAtRound.push_back(player().transform().localPosition().xy());
    });
    Tap(28.0f, 30.0f);
    Idle();
    ASSERT_EQ(viewAtRound.size(), 3u);
    // As each later step begins, the view still stands on the cell the last one reached.
    EXPECT_TRUE(engine::ApproximatelyEqual(viewAtRound[1], b().PosCconversion({26.0f, 30.0f})));
    EXPECT_TRUE(engine::ApproximatelyEqual(viewAtRound[2], b().PosCconversion({27.0f, 30.0f})));
}

TEST_F(WalkTest, AWalkEndsEarlyWhenARoundFillsTheNextCell) {
    PlacePlayer(25.0f, 28.0f);
    // A card drops into the path during the first round.
    CardPtr stone;
    counter->RoundAction.Subscribe(engine::Notification::MakeKey(this, 1), [this, &stone] {
        if (stone == nullptr) {
            stone = Put("SuiShi", 25.0f, 31.0f);
        }
    });
    Tap(25.0f, 33.0f);
    Idle();
    EXPECT_EQ(record().pos, (Vector2{25.0f, 30.0f}));
    EXPECT_EQ(rounds, 2);
}

TEST_F(WalkTest, EveryStepUncoversTheDiamondOfTheDetectionRange) {
    PlacePlayer(25.0f, 30.0f);
    record().detectionRange = 2;
    const CardPtr near = Put("SuiShi", 28.0f, 31.0f);    // |dx| + |dy| = 2 from (27, 30)
    const CardPtr far = Put("SuiShi", 28.0f, 32.0f);     // 3
    const CardPtr passed = Put("SuiShi", 25.0f, 32.0f);  // 2 from the start only
    for (const CardPtr& card : {near, far, passed}) {
        card->isHide = true;
    }
    Tap(27.0f, 30.0f);
    Idle();
    EXPECT_FALSE(near->isHide);
    EXPECT_TRUE(far->isHide);
    EXPECT_TRUE(passed->isHide) << "the start cell's surroundings are not uncovered";
}

struct RefillCase {
    const char* name;
    int carriages;
    int fuel;
    int hp;
    int expectedFuel;
    int expectedHp;
};

class RefillTest : public WalkTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillTest, SteppingOntoTheSurfaceRefillsTenPerTrainMember) {
    const RefillCase& c = GetParam();
    PlacePlayer(25.0f, 10.0f);
    for (int k = 0; k < c.carriages; ++k) {
        Join(25.0f, 11.0f + static_cast<float>(k));
    }
    record().fuel = c.fuel;
    record().hp = c.hp;
    Tap(25.0f, 9.0f);
    Idle();
    ASSERT_EQ(record().pos, (Vector2{25.0f, 9.0f}));
    EXPECT_EQ(record().fuel, c.expectedFuel);
    EXPECT_EQ(record().hp, c.expectedHp);
}

INSTANTIATE_TEST_SUITE_P(Surface, RefillTest,
                         ::testing::Values(RefillCase{"PlayerAlone", 0, 50, 40, 60, 50},
                                           RefillCase{"ThreeMembers", 2, 50, 40, 80, 70},
                                           RefillCase{"CappedAtTheLimits", 2, 95, 99, 100, 100},
                                           RefillCase{"EmptyTank", 1, 0, 1, 20, 21}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WalkTest, RowTenIsNotTheSurface) {
    PlacePlayer(25.0f, 12.0f);
    record().fuel = 50;
    record().hp = 40;
    Tap(25.0f, 10.0f);
    Idle();
    ASSERT_EQ(record().pos, (Vector2{25.0f, 10.0f}));
    EXPECT_EQ(record().fuel, 50);
    EXPECT_EQ(record().hp, 40);
    EXPECT_FALSE(story().isBackHome());
}

TEST_F(WalkTest, TheHomeComingPlaysOnlyTheFirstTime) {
    PlacePlayer(25.0f, 10.0f);
    Tap(25.0f, 8.0f);
    Idle();
    EXPECT_TRUE(story().isBackHome());
    EXPECT_EQ(Logged("BackHome"), 1) << "two surface steps, one story";
    Tap(25.0f, 13.0f);
    Idle();
    Tap(25.0f, 9.0f);
    Idle();
    EXPECT_EQ(Logged("BackHome"), 1);
}

TEST_F(WalkTest, ReachingRow43PlaysTheGravityStoryOnceAndDoesNotFall) {
    PlacePlayer(25.0f, 41.0f);
    Tap(25.0f, 43.0f);
    Idle();
    EXPECT_EQ(record().pos, (Vector2{25.0f, 43.0f})) << "row 43 has no gravity";
    EXPECT_TRUE(story().isInGravity());
    EXPECT_EQ(Logged("InGravity"), 1);
    EXPECT_FALSE(story().isInDeathSea());
    Tap(20.0f, 43.0f);
    Idle();
    EXPECT_EQ(Logged("InGravity"), 1);
}

TEST_F(WalkTest, OneStoryPerPassSoTheDeepSeaWaitsForTheNextStep) {
    PlacePlayer(20.0f, 63.0f);
    Floor(18.0f, 26.0f, 62.0f);
    Tap(21.0f, 63.0f);
    Idle();
    EXPECT_TRUE(story().isInGravity());
    EXPECT_FALSE(story().isInDeathSea()) << "the player alone makes one pass per step";
    Tap(22.0f, 63.0f);
    Idle();
    EXPECT_TRUE(story().isInDeathSea());
    EXPECT_EQ(Logged("InGravity"), 1);
    EXPECT_EQ(Logged("InDeathSea"), 1);
}

TEST_F(WalkTest, EachTrainMemberMakesAPassOfItsOwn) {
    PlacePlayer(20.0f, 63.0f);
    Join(19.0f, 63.0f);
    Floor(18.0f, 26.0f, 62.0f);
    Tap(21.0f, 63.0f);
    Idle();
    EXPECT_TRUE(story().isInGravity());
    EXPECT_TRUE(story().isInDeathSea()) << "the carriage's pass starts the second story";
}

TEST_F(WalkTest, TheBottomRowSwitchesToTheEndCameraAndStartsTheEndingOnce) {
    engine::VirtualCamera& follow = *b().playerCamera;
    engine::VirtualCamera& end = *b().theEndCamera;
    PlacePlayer(19.0f, 99.0f);
    Floor(18.0f, 21.0f, 98.0f);
    Tap(21.0f, 99.0f);
    Idle();
    EXPECT_EQ(end.priority, 10);
    EXPECT_EQ(follow.priority, 5);
    EXPECT_TRUE(story().isTheEnd());

    // Off the floor: the train falls two rows onto a ledge; a fall switches no camera. (The
    // player's own gravity, a round action that moves it as a step would, is off here.)
    record().frontGravity = false;
    Floor(21.0f, 22.0f, 96.0f);
    Tap(22.0f, 99.0f);
    Idle();
    ASSERT_EQ(record().pos, (Vector2{22.0f, 97.0f}));
    EXPECT_EQ(end.priority, 10);
    EXPECT_EQ(follow.priority, 5);

    // The next step above the bottom row switches back.
    Tap(21.0f, 97.0f);
    Idle();
    EXPECT_EQ(record().pos, (Vector2{21.0f, 97.0f}));
    EXPECT_EQ(end.priority, 5);
    EXPECT_EQ(follow.priority, 10);
    // The ending's chat comes five seconds after it starts.
    Run(5.5f);
    EXPECT_EQ(Logged("TheEnd"), 1) << "two steps on the bottom row, one ending";
}

}  // namespace
}  // namespace game::movetest
