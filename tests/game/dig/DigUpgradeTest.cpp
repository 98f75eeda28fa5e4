// The upgrades that change a dig: the dust engine's free digs, the gravity device's help
// with a dig straight down, the light detector's wider uncovering around light stones, and
// the light engine's extra card in the stack of a broken card.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DigFixture.h"

namespace game::digtest {
namespace {

using DigUpgradeTest = DigScene;

/// How many of `digs` paid digs cost nothing.
int FreeOfPaidDigs(PlayerCardDisplay& player, PlayerCard& record, int digs) {
    // The tank must not run dry, because digs would then cost hit points and look free in the
    // count. 240 digs at 5 fuel need 1200, far below this limit.
    record.fuelLimit = 100000;
    record.fuel = record.fuelLimit;
    for (int i = 0; i < digs; ++i) {
        player.ExcavationOnce(false);
    }
    // The fuel spent divided by the price of one dig gives the paid digs, and the rest were free.
    // With 1000 spent at 5 each, 200 of 240 were paid and 40 free. The price must stay the same
    // during the loop.
    return digs - (record.fuelLimit - record.fuel) / record.fuelConsumption;
}

TEST_F(DigUpgradeTest, TheDustEngineLetsSomePaidDigsGoFree) {
    constexpr int kDigs = 240;
    // The control run: without the engine every dig is paid. The helper refills the tank, so the
    // second run does not depend on this one.
    EXPECT_EQ(FreeOfPaidDigs(player(), playerRecord(), kDigs), 0);
    Fit("ChenAiFaDongJi");
    const int free = FreeOfPaidDigs(player(), playerRecord(), kDigs);
    // One in six on average: far from none and far from all.
    EXPECT_GT(free, kDigs / 12);
    EXPECT_LT(free, kDigs / 3);
    EXPECT_EQ(rounds, 2 * kDigs) << "a free dig still takes its round";
}

TEST_F(DigUpgradeTest, AFreeDigNeverPaysWhateverTheEngine) {
    Fit("ChenAiFaDongJi");
    for (int i = 0; i < 20; ++i) {
        // The argument true marks the dig as free, so the engine's chance has nothing to waive and
        // the fuel must stay at 100 through all twenty rounds.
        player().ExcavationOnce(true);
    }
    EXPECT_EQ(playerRecord().fuel, 100);
    EXPECT_EQ(rounds, 20);
}

struct GravityDeviceCase {
    const char* name;
    bool fitted;
    Vector2 offset;  ///< from the player to the card
    int requiredExcavation;
    // Told from the fuel alone, since a paid dig can still cut nothing.
    bool paid;
    int countAfter;  ///< from 3
};

void PrintTo(const GravityDeviceCase& c, std::ostream* os) {
    *os << c.name;
}

class GravityDeviceTest : public DigScene,
                          public ::testing::WithParamInterface<GravityDeviceCase> {};

// The device adds 1 to the strength only when deciding whether the dig is paid. Against a required
// 2, 1 + 1 is enough and fuel is spent, but the cut is 1 - 2 + 1 = 0 and the count stays 3.
// Against 1 the cut is 1 and leaves 2; with the bonus in the cut it would leave 1.
TEST_P(GravityDeviceTest, ItAddsOneStrengthToTheDecisionForACardStraightBelow) {
    const GravityDeviceCase& c = GetParam();
    if (c.fitted) {
        Fit("YinLiQi");
    }
    ObjectCardDisplay& view = Diggable("YuanTie", 3, c.requiredExcavation, kPlayerCell + c.offset);
    view.OnClick();
    EXPECT_EQ(playerRecord().fuel, c.paid ? 95 : 100);
    EXPECT_EQ(view.card->excavationCount, c.countAfter) << "the cut uses the drill's own strength";
    // The help must not be written into the record, or it would carry over to later digs in other
    // directions.
    EXPECT_EQ(playerRecord().excavationDepth, 1);
}

// The last case marks the limit of the help: 1 + 1 is still below 3, so the dig stays free.
INSTANTIATE_TEST_SUITE_P(
    Cells, GravityDeviceTest,
    ::testing::Values(GravityDeviceCase{"BelowTooHardWithout", false, {0.0f, -1.0f}, 2, false, 3},
                      GravityDeviceCase{"BelowTooHardWith", true, {0.0f, -1.0f}, 2, true, 3},
                      GravityDeviceCase{"BelowCutOnlyByTheDrill", true, {0.0f, -1.0f}, 1, true, 2},
                      GravityDeviceCase{"BesideStaysFree", true, {1.0f, 0.0f}, 2, false, 3},
                      GravityDeviceCase{"AboveStaysFree", true, {0.0f, 1.0f}, 2, false, 3},
                      GravityDeviceCase{"BelowMuchTooHardWith", true, {0.0f, -1.0f}, 3, false, 3}),
    CaseName{});

struct DetectorCase {
    const char* name;
    bool fitted;
    const char* id;
    int requiredExcavation;  ///< 2 and more: too hard for the drill, so a free dig
    bool uncoversTwoAway;
};

void PrintTo(const DetectorCase& c, std::ostream* os) {
    *os << c.name;
}

class LightDetectorTest : public DigScene, public ::testing::WithParamInterface<DetectorCase> {};

// The reach is counted in steps along rows and columns from the dug card at (26, 16). A cell up to
// two steps away is uncovered, which includes (27, 15), one across and one down.
TEST_P(LightDetectorTest, APaidDigOfALightStoneUncoversTwoCellsAround) {
    const DetectorCase& c = GetParam();
    if (c.fitted) {
        Fit("WeiGuangTanCeQi");
    }
    // Hard enough not to break: the pick-up uncovers one cell around of its own.
    ObjectCardDisplay& view = Diggable(c.id, 10, c.requiredExcavation);
    const std::vector<CardPtr> twoAway = {
        Put("SuiShi", {28.0f, 16.0f}), Put("SuiShi", {26.0f, 18.0f}), Put("SuiShi", {27.0f, 15.0f}),
        Put("SuiShi", {26.0f, 14.0f})};
    const CardPtr threeAway = Put("SuiShi", {29.0f, 16.0f});
    // Two across and two up makes four steps. A square reach of two would uncover this card, so it
    // tells the diamond from the square.
    const CardPtr corner = Put("SuiShi", {28.0f, 18.0f});
    view.OnClick();
    for (const CardPtr& near : twoAway) {
        EXPECT_EQ(near->isHide, !c.uncoversTwoAway) << near->pos.x << "," << near->pos.y;
    }
    EXPECT_TRUE(threeAway->isHide);
    EXPECT_TRUE(corner->isHide);
}

// Needing strength 1 is still a paid dig for a drill of 1. Needing 2 makes the dig free, and then
// the detector does nothing even for a light stone.
INSTANTIATE_TEST_SUITE_P(
    Stones, LightDetectorTest,
    ::testing::Values(DetectorCase{"DarkLightStone", true, "DarkLightStone", 0, true},
                      DetectorCase{"LittleLightStone", true, "LittleLightStone", 1, true},
                      DetectorCase{"WhiteLightStone", true, "WhiteLightStone", 0, true},
                      DetectorCase{"SkullLightStone", true, "SkullLightStone", 1, true},
                      DetectorCase{"WithoutTheDetector", false, "DarkLightStone", 0, false},
                      DetectorCase{"NotALightStone", true, "YuanTie", 0, false},
                      DetectorCase{"AFreeDigOfALightStone", true, "WhiteLightStone", 2, false}),
    CaseName{});

struct BonusCase {
    const char* name;
    bool fitted;
    int excavationCount;  ///< 0 or less: already broken, so a free dig
    int stackAfter;
};

void PrintTo(const BonusCase& c, std::ostream* os) {
    *os << c.name;
}

class LightEngineTest : public DigScene, public ::testing::WithParamInterface<BonusCase> {};

// The extra card needs the engine, a paid dig and a break together. From a count of 1 the dig is
// paid and breaks the card, so the stack goes from 1 to 2. From 0 the card also breaks, but for
// free, and the stack stays at 1.
TEST_P(LightEngineTest, APaidDigThatBreaksTheCardAddsOneToItsStack) {
    const BonusCase& c = GetParam();
    if (c.fitted) {
        Fit("isWeiGuangFaDongJi");
    }
    ObjectCardDisplay& view = Diggable("SuiShi", c.excavationCount, 0);
    const CardPtr record = view.card;
    view.OnClick();
    // Read before any time runs, so the extra card is added at the break and not at the hand-over.
    // The later check shows that it survives the move into the backpack.
    EXPECT_EQ(record->stackCount, c.stackAfter);
    Run(1.0f + kSettle);
    const UICardDisplay* held = Holding(playerPanel(), record);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->card->stackCount, c.stackAfter);
}

INSTANTIATE_TEST_SUITE_P(Digs, LightEngineTest,
                         ::testing::Values(BonusCase{"PaidBreakWithTheEngine", true, 1, 2},
                                           BonusCase{"PaidBreakWithoutTheEngine", false, 1, 1},
                                           BonusCase{"FreeBreakWithTheEngine", true, 0, 1}),
                         CaseName{});

TEST_F(DigUpgradeTest, TheLightEngineAddsNothingToACardThatHolds) {
    Fit("isWeiGuangFaDongJi");
    // The dig is paid but takes the count only from 5 to 3, so the card holds and earns no extra.
    ObjectCardDisplay& view = Diggable("SuiShi", 5, 0);
    view.OnClick();
    EXPECT_EQ(view.card->stackCount, 1);
}

}  // namespace
}  // namespace game::digtest
