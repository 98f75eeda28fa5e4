// Falling in the gravity zone: when the train is held, the fall row by row and one round
// per row, the hover engine, and the train kept whole in the grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MoveFixture.h"

namespace game::movetest {
namespace {

using engine::Vector2;
using Cells = std::vector<Vector2>;

struct HoldCase {
    std::string name;
    Vector2 player;
    Cells carriages;
    Cells foreign;
    bool falls;
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

class FallCheckTest : public MoveFixture, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(FallCheckTest, TheTrainFallsOnlyInTheZoneAndWithNothingForeignBelowIt) {
    const HoldCase& c = GetParam();
    PlacePlayer(c.player.x, c.player.y);
    for (const Vector2 cell : c.carriages) {
        Join(cell.x, cell.y);
    }
    for (const Vector2 cell : c.foreign) {
        Put("SuiShi", cell.x, cell.y);
    }
    EXPECT_EQ(player().FallCheck(), c.falls);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, FallCheckTest,
    ::testing::Values(
        HoldCase{"Row43HasNoGravity", {25, 43}, {}, {}, false},
        HoldCase{"Row44FallsFree", {25, 44}, {}, {}, true},
        HoldCase{"ForeignCardBelowThePlayer", {25, 60}, {}, {{25, 59}}, false},
        HoldCase{"ACarriageBelowIsNoSupport", {25, 60}, {{25, 59}}, {}, true},
        HoldCase{
            "ForeignCardBelowTheLastCarriage", {25, 60}, {{26, 60}, {27, 60}}, {{27, 59}}, false},
        HoldCase{"ACarriageOnRowZeroHoldsTheTrain", {25, 60}, {{10, 0}}, {}, false},
        HoldCase{"AForeignCardAboveHoldsNothing", {25, 60}, {}, {{25, 61}}, true}),
    [](const ::testing::TestParamInfo<HoldCase>& row) { return row.param.name; });

class FallTest : public MoveFixture {
protected:
    /// The train's records have gravity of their own, so each round pulls them too (the
    /// player's view then moves the train as in a step). Switched off where a test watches
    /// the fall routine alone.
    void NoRoundGravity() {
        for (const auto& member : record().carriages) {
            member->frontGravity = false;
            member->backGravity = false;
        }
    }

    /// Frames until the fall has begun (false if it never does).
    bool UntilFalling() {
        for (int frame = 0; frame < 120 && !player().isFalling(); ++frame) {
            scene.Step(kFrame);
        }
        return player().isFalling();
    }
};

TEST_F(FallTest, AStepOffALedgeFallsRowByRowOneRoundEachUntilACardHoldsIt) {
    PlacePlayer(25.0f, 50.0f);
    Put("SuiShi", 25.0f, 49.0f);
    Put("SuiShi", 26.0f, 45.0f);
    record().fuel = 70;
    record().hp = 60;
    NoRoundGravity();
    Tap(26.0f, 50.0f);
    EXPECT_TRUE(UntilFalling());
    Idle();
    EXPECT_FALSE(player().isFalling());
    const std::vector<Cells> expected = {
        {{26, 50}}, {{26, 49}}, {{26, 48}}, {{26, 47}}, {{26, 46}}};
    EXPECT_EQ(trainAtRound, expected) << "the step, then four fall steps";
    EXPECT_EQ(b().GetCard(26.0f, 46.0f), b().player());
    EXPECT_EQ(b().GetCard(26.0f, 50.0f), nullptr);
    EXPECT_EQ(record().fuel, 70) << "a fall costs nothing";
    EXPECT_EQ(record().hp, 60);
}

TEST_F(FallTest, TheWholeTrainDropsUntilThePlayerLeavesTheZone) {
    PlacePlayer(25.0f, 48.0f);
    BackpackCardDisplay& a = Join(24.0f, 48.0f);
    Put("SuiShi", 24.0f, 47.0f);  // holds the carriage, and so the train
    NoRoundGravity();
    Tap(26.0f, 48.0f);
    Idle();
    // The carriage stepped onto (25, 48), where nothing holds it: the train falls to 43.
    EXPECT_EQ(record().pos, (Vector2{26.0f, 43.0f}));
    EXPECT_EQ(a.card->pos, (Vector2{25.0f, 43.0f}));
    EXPECT_EQ(trainAtRound.size(), 6u) << "one step and five fall rows";
    EXPECT_EQ(b().GetCard(26.0f, 43.0f), b().player());
    EXPECT_EQ(b().GetCard(25.0f, 43.0f), a.card);
}

TEST_F(FallTest, AStepThatLeavesACarriageOnACardDoesNotFall) {
    PlacePlayer(25.0f, 50.0f);
    Join(24.0f, 50.0f);
    Put("SuiShi", 25.0f, 49.0f);
    NoRoundGravity();
    Tap(26.0f, 50.0f);
    Idle();
    EXPECT_EQ(record().pos, (Vector2{26.0f, 50.0f}));
    EXPECT_EQ(rounds, 1);
}

TEST_F(FallTest, ATrainWalkingDeeperFallsBackWithEveryMemberStillInTheGrid) {
    // The carriage lies below the player, so each member drops into the cell the member
    // after it is leaving.
    PlacePlayer(25.0f, 45.0f);
    BackpackCardDisplay& a = Join(25.0f, 44.0f);
    NoRoundGravity();
    Tap(25.0f, 46.0f);
    Idle();
    EXPECT_EQ(record().pos, (Vector2{25.0f, 43.0f}));
    EXPECT_EQ(a.card->pos, (Vector2{25.0f, 42.0f}));
    EXPECT_EQ(b().GetCard(25.0f, 43.0f), b().player());
    EXPECT_EQ(b().GetCard(25.0f, 42.0f), a.card);
    for (const float y : {44.0f, 45.0f, 46.0f}) {
        EXPECT_EQ(b().GetCard(25.0f, y), nullptr) << y;
    }
}

TEST_F(FallTest, TheHoverEnginePutsEveryFallOffByOneCheck) {
    PlacePlayer(25.0f, 50.0f);
    Fit("YunMuFaDongJi");
    Put("SuiShi", 25.0f, 49.0f);
    NoRoundGravity();
    Tap(26.0f, 50.0f);
    Idle();
    EXPECT_EQ(record().pos, (Vector2{26.0f, 50.0f})) << "the first unsupported check hovers";
    EXPECT_EQ(rounds, 1);

    Tap(27.0f, 50.0f);
    Idle();
    // The next check falls one row; the check after that row hovers again.
    EXPECT_EQ(record().pos, (Vector2{27.0f, 49.0f}));
    EXPECT_EQ(rounds, 3);

    // A supported check leaves the armed hover as it is.
    Put("SuiShi", 27.0f, 48.0f);
    EXPECT_FALSE(player().FallCheck());
    b().RemoveCardGrid({27.0f, 48.0f});
    EXPECT_TRUE(player().FallCheck());
}

TEST_F(FallTest, WithoutTheHoverEngineTheSameStepFalls) {
    PlacePlayer(25.0f, 50.0f);
    Put("SuiShi", 25.0f, 49.0f);
    Put("SuiShi", 26.0f, 47.0f);
    NoRoundGravity();
    Tap(26.0f, 50.0f);
    Idle();
    EXPECT_EQ(record().pos, (Vector2{26.0f, 48.0f}));
    EXPECT_EQ(rounds, 3);
}

TEST_F(FallTest, TapsWhileFallingAreIgnored) {
    PlacePlayer(25.0f, 60.0f);
    Put("SuiShi", 25.0f, 59.0f);
    Put("SuiShi", 26.0f, 50.0f);
    NoRoundGravity();
    Tap(26.0f, 60.0f);
    ASSERT_TRUE(UntilFalling());
    const float row = record().pos.y;
    Tap(30.0f, row);
    Idle();
    EXPECT_EQ(record().pos, (Vector2{26.0f, 51.0f}));
}

TEST_F(FallTest, WithRoundGravityAFallStillEndsOnTheCardThatHoldsIt) {
    PlacePlayer(25.0f, 50.0f);
    Put("SuiShi", 25.0f, 49.0f);
    Put("SuiShi", 26.0f, 45.0f);
    Tap(26.0f, 50.0f);
    Idle();
    // Each round's own gravity adds a row: the step's round takes the player to 49, and
    // each fall step's round one row further.
    EXPECT_EQ(record().pos, (Vector2{26.0f, 46.0f}));
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(b().GetCard(26.0f, 46.0f), b().player());
    for (const float y : {47.0f, 48.0f, 49.0f, 50.0f}) {
        EXPECT_EQ(b().GetCard(26.0f, y), nullptr) << y;
    }
}

TEST_F(FallTest, ALongFallSwitchesOnTheViewsWhereItEndsSoTheCardsBesideCanBeDug) {
    PlacePlayer(25.0f, 70.0f);
    Put("SuiShi", 26.0f, 55.0f);  // holds the player after fourteen rows
    const CardPtr beside = b().GetCardSO("SuiShi")->Clone();
    beside->pos = {27.0f, 56.0f};
    CardDisplay* view = b().CreateCard(beside);
    ASSERT_NE(view, nullptr);
    view->Init();
    scene.Step(kFrame);
    ASSERT_FALSE(view->gameObject().activeSelf()) << "fourteen rows away, it switched off";
    NoRoundGravity();

    Tap(26.0f, 70.0f);
    Idle();
    ASSERT_EQ(record().pos, (Vector2{26.0f, 56.0f}));
    EXPECT_TRUE(beside->cardAction);
    EXPECT_TRUE(view->gameObject().activeSelf());

    const int before = rounds;
    Tap(27.0f, 56.0f);
    Idle();
    EXPECT_GT(rounds, before) << "the card beside the player took the dig";
}

}  // namespace
}  // namespace game::movetest
