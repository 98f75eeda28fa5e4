// Digging a card next to the player: free or paid, the drill's cut, which neighbours can be
// dug, the guard against a second click, and the one round every dig takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DigFixture.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/ShakeFeedback.h"

namespace game::digtest {
namespace {

// Digs cards by clicking their views and checks what one dig costs, how much it cuts and when it
// is refused. Payment, round and cut all happen inside the click, in that order, so most results
// are read straight after it, while the pick-up and the shake need Run. The tables vary strengths
// and positions, and the single tests cover the repeat guard, the order of steps, taps and the
// shake. The `rounds` counter shows whether a click counted as a dig at all, since a refused click
// adds none.
struct PaymentCase {
    const char* name;
    int excavationDepth;
    int requiredExcavation;
    // What is left to cut. At 0 or less the card counts as already broken, and digging it is free.
    int excavationCount;
    int fuel;
    // What one dig leaves.
    int fuelAfter;
    int hpAfter;
    // May be negative, because a cut is not clamped at zero.
    int countAfter;
    bool breaks;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const PaymentCase& c, std::ostream* os) {
    *os << c.name;
}

class DigPaymentTest : public DigScene, public ::testing::WithParamInterface<PaymentCase> {};

// The drill's depth is set against the strength the card requires. If it is lower, the dig is free
// and cuts nothing. Otherwise the cut is depth - required + 1: depth 2 against 1 cuts 2, and equal
// strengths cut 1. A dig strong enough is paid unless the card was already broken.
TEST_P(DigPaymentTest, OneDigPaysCutsAndBreaksAsTheStrengthsDecide) {
    const PaymentCase& c = GetParam();
    playerRecord().excavationDepth = c.excavationDepth;
    playerRecord().fuel = c.fuel;
    ObjectCardDisplay& view = Diggable("YuanTie", c.excavationCount, c.requiredExcavation);
    const engine::Ref<ObjectCardDisplay> alive(&view);
    // Kept apart from the view, which is destroyed when a broken card is handed over.
    const CardPtr record = view.card;

    view.OnClick();
    EXPECT_EQ(playerRecord().fuel, c.fuelAfter);
    EXPECT_EQ(playerRecord().hp, c.hpAfter);
    EXPECT_EQ(record->excavationCount, c.countAfter);
    EXPECT_EQ(rounds, 1) << "a dig is one round, paid or not";
    // The shake starts within the click, so it is read before any time runs.
    EXPECT_EQ(view.shakeEffect->enabled(), !c.breaks) << "a card that holds shakes";
    EXPECT_TRUE(player().excavationEffect->enabled());

    // Longer than the 0.75 s or so before a hand-over, so a card still on the board after this is
    // there to stay.
    Run(1.0f + kSettle);
    if (c.breaks) {
        EXPECT_EQ(board().GetCard(kBeside), nullptr);
        EXPECT_FALSE(alive) << "the board view goes with the card";
        EXPECT_NE(Holding(playerPanel(), record), nullptr);
    } else {
        EXPECT_EQ(board().GetCard(kBeside), record);
        EXPECT_TRUE(alive);
        EXPECT_EQ(Contents(playerPanel()), std::vector<std::string>(5, ""));
    }
}

// A paid dig costs 5 fuel, or 10 hit points when the tank is empty: 100 goes to 90. An already
// broken card is cut all the same, 0 - 2 = -2, and then breaks. With depth 0 against 1 it stays on
// the board although its count is 0, because a drill that is too weak never gets as far as
// breaking it.
INSTANTIATE_TEST_SUITE_P(
    Strengths, DigPaymentTest,
    ::testing::Values(PaymentCase{"StrongerThanNeededCutsTwo", 2, 1, 2, 100, 95, 100, 0, true},
                      PaymentCase{"ExactlyAsStrongCutsOne", 1, 1, 3, 100, 95, 100, 2, false},
                      PaymentCase{"TooWeakIsFreeAndCutsNothing", 1, 2, 2, 100, 100, 100, 2, false},
                      PaymentCase{"AlreadyBrokenIsFreeAndBreaks", 1, 0, 0, 100, 100, 100, -2, true},
                      PaymentCase{"AlreadyBrokenButTooWeakStays", 0, 1, 0, 100, 100, 100, 0, false},
                      PaymentCase{"AnEmptyTankCostsDoubleInHitPoints", 1, 0, 5, 0, 0, 90, 3, false},
                      PaymentCase{"AnEmptyTankStillBreaks", 3, 1, 3, 0, 0, 90, 0, true}),
    CaseName{});

struct NeighbourCase {
    const char* name;
    Vector2 offset;  ///< from the player to the card
    bool digs;
};

void PrintTo(const NeighbourCase& c, std::ostream* os) {
    *os << c.name;
}

class DigNeighbourTest : public DigScene, public ::testing::WithParamInterface<NeighbourCase> {};

// The count starts at 5 and a dig takes 2, leaving 3. A card out of reach must leave count, rounds
// and fuel all untouched, so the refusal has to come before the payment and the round.
TEST_P(DigNeighbourTest, OnlyACardOnOneOfTheFourNeighbouringCellsIsDug) {
    const NeighbourCase& c = GetParam();
    ObjectCardDisplay& view = Diggable("YuanTie", 5, 0, kPlayerCell + c.offset);
    view.OnClick();
    EXPECT_EQ(view.card->excavationCount, c.digs ? 3 : 5);
    EXPECT_EQ(rounds, c.digs ? 1 : 0);
    EXPECT_EQ(playerRecord().fuel, c.digs ? 95 : 100);
}

// The horizontal and vertical distances must add up to exactly 1. A diagonal adds up to 2 and is
// refused just like a card two cells away in a straight line.
INSTANTIATE_TEST_SUITE_P(Cells, DigNeighbourTest,
                         ::testing::Values(NeighbourCase{"Right", {1.0f, 0.0f}, true},
                                           NeighbourCase{"Left", {-1.0f, 0.0f}, true},
                                           NeighbourCase{"Above", {0.0f, 1.0f}, true},
                                           NeighbourCase{"Below", {0.0f, -1.0f}, true},
                                           NeighbourCase{"Diagonal", {1.0f, 1.0f}, false},
                                           NeighbourCase{"OtherDiagonal", {-1.0f, -1.0f}, false},
                                           NeighbourCase{"TwoAway", {2.0f, 0.0f}, false},
                                           NeighbourCase{"TwoBelow", {0.0f, -2.0f}, false}),
                         CaseName{});

using DigTest = DigScene;

// The clicks come at 0, 0.1, 0.25 and 0.35 s, and only the first and the last dig. The last comes
// just 0.1 s after a refused click, so a refused click must not start the interval again.
TEST_F(DigTest, ASecondClickDuringTheIntervalIsIgnoredAndOneAfterItDigs) {
    ObjectCardDisplay& view = Diggable("YuanTie", 10, 0);  // a cut of 2 per dig
    view.OnClick();
    ASSERT_EQ(view.card->excavationCount, 8);
    Run(0.1f);
    view.OnClick();
    Run(0.15f);
    view.OnClick();
    EXPECT_EQ(view.card->excavationCount, 8);
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(playerRecord().fuel, 95);

    Run(0.1f);  // 0.35 s after the first dig
    view.OnClick();
    EXPECT_EQ(view.card->excavationCount, 6);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(playerRecord().fuel, 90);
}

// Both clicks come with no time between them, so a guard shared by the whole player would swallow
// the second.
TEST_F(DigTest, EachCardHasItsOwnGuard) {
    ObjectCardDisplay& right = Diggable("YuanTie", 10, 0, kBeside);
    ObjectCardDisplay& left = Diggable("YuanTie", 10, 0, {24.0f, 16.0f});
    right.OnClick();
    left.OnClick();
    EXPECT_EQ(right.card->excavationCount, 8);
    EXPECT_EQ(left.card->excavationCount, 8);
    EXPECT_EQ(rounds, 2);
}

TEST_F(DigTest, TheRoundRunsAfterThePaymentAndBeforeTheCut) {
    ObjectCardDisplay& view = Diggable("YuanTie", 4, 0);
    std::vector<int> countInRound;
    std::vector<int> fuelInRound;
    // The callback runs inside the click and copies the values as they stand in the middle of the
    // dig. It captures local vectors by reference, so no round may run after this test has
    // returned.
    view.card->RoundAction.Subscribe(engine::Notification::MakeKey(this, 1), [&] {
        countInRound.push_back(view.card->excavationCount);
        fuelInRound.push_back(playerRecord().fuel);
    });
    view.OnClick();
    // A single entry of 4 shows that the round ran once and before the cut. Fuel is already at 95
    // by then, and the count drops to 2 afterwards.
    EXPECT_EQ(countInRound, std::vector<int>{4});
    EXPECT_EQ(fuelInRound, std::vector<int>{95});
    EXPECT_EQ(view.card->excavationCount, 2);
}

TEST_F(DigTest, ATapOnTheCardBesideThePlayerDigsItWithoutMovingThePlayer) {
    ObjectCardDisplay& beside = Diggable("YuanTie", 5, 0);
    ObjectCardDisplay& diagonal = Diggable("YuanTie", 5, 0, {26.0f, 17.0f});
    // Tap goes through the input on the board instead of calling OnClick, so it also covers the
    // choice between digging a card and moving the player.
    Tap(kBeside);
    EXPECT_EQ(beside.card->excavationCount, 3);
    EXPECT_EQ(rounds, 1);
    Tap({26.0f, 17.0f});
    EXPECT_EQ(diagonal.card->excavationCount, 5);
    EXPECT_EQ(rounds, 1);
    Run(kSettle);
    // Time has run, so a move started by either tap would show by now.
    EXPECT_EQ(playerRecord().pos, kPlayerCell);
    EXPECT_FALSE(player().isMoving());
}

TEST_F(DigTest, TheShakeOfThePlayerPointsAtTheDugCard) {
    ObjectCardDisplay& below = Diggable("YuanTie", 5, 0, {25.0f, 15.0f});
    // The same feedback object serves every dig here. Its direction is written anew at each click,
    // so it is read straight after one.
    engine::ShakeFeedback* shake = player().excavationEffect->GetFeedback<engine::ShakeFeedback>();
    ASSERT_NE(shake, nullptr);
    below.OnClick();
    // The direction is the card's cell minus the player's: (25, 15) - (25, 16) gives (0, -1).
    EXPECT_EQ(shake->direction, (engine::Vector3{0.0f, -1.0f, 0.0f}));
    Run(kSettle);
    ObjectCardDisplay& left = Diggable("YuanTie", 5, 0, {24.0f, 16.0f});
    left.OnClick();
    EXPECT_EQ(shake->direction, (engine::Vector3{-1.0f, 0.0f, 0.0f}));
    Run(kSettle);
    // The shake puts the player back where it stood.
    EXPECT_EQ(player().transform().localPosition().xy(), board().PosCconversion(kPlayerCell));
}

}  // namespace
}  // namespace game::digtest
