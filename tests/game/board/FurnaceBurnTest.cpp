// The light furnace's burn in the model, without a scene: a stone leaves its slot and its
// fuel goes to the tank within the limit, a stack burns whole or one split-off stone at a
// time, and a refusal changes nothing and lists nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/board/Furnace.h"
#include "game/board/Holdings.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"

namespace game {
namespace {

// At 10 a stone and a fixture tank of 50 out of 100, up to five stones fit before the limit
// matters, so sums below that show each stone's full yield.
constexpr int kFuelPerStone = 10;

// The id is what the furnace matches its light by. The count may be anything up to the limit of
// 10, and the yield set here is per stone, not per stack.
std::shared_ptr<ObjectCard> Light(const std::string& id, int count) {
    auto card = std::make_shared<ObjectCard>();
    card->id = id;
    card->cardName = id;
    card->canStack = true;
    card->stackCount = count;
    card->stackLimit = 10;
    card->producedFuelQuantity = kFuelPerStone;
    return card;
}

// Each test starts with an idle furnace that accepts one kind of light, a half-full tank and three
// empty backpack slots numbered 0 to 2. Both event lists start empty, so whatever a test reads
// from them comes from its own steps.
class FurnaceBurn : public ::testing::Test {
protected:
    FurnaceBurn() {
        oven.usableLight.push_back(Light("LittleLightStone", 1));
        player->fuel = 50;
        player->fuelLimit = 100;
        holdings.Open(player, HoldingKind::Backpack, 3);
    }

    /// Puts the card into the player's backpack slot, the changes that made taken away.
    void Hold(int slot, const CardPtr& card) {
        // A failed ASSERT in a helper returns from the helper only, so the test that called it
        // goes on to its own checks. Put refuses an occupied slot, so the slot must be free first.
        ASSERT_TRUE(holdings.Put(*player, HoldingKind::Backpack, slot, card, nullptr));
        holdings.TakeEvents();
    }
    // The pointer is returned by value, so the card stays alive for the caller after its slot is
    // emptied. The slot must be one of the three opened, 0 to 2.
    CardPtr SlotHolds(int slot) const {
        return holdings.SlotsOf(*player, HoldingKind::Backpack)[static_cast<std::size_t>(slot)];
    }
    // Compares records, not ids: a clone with the same id and count is not found in place of the
    // original.
    bool Listed(const CardPtr& card) const {
        return std::find(player->cards.begin(), player->cards.end(), card) != player->cards.end();
    }
    /// One stone off the stack in the slot, as a drag splits it: the rest is a record of
    /// its own in the slot, the stone is in none.
    CardPtr SplitOne(int slot) {
        // The order matters. Take frees the slot so that Hold can fill it again, and the rest's
        // count is read before the stack is cut to 1. A stack of 3 becomes a rest of 2 in the slot
        // and a returned stone of 1. The slot must hold at least two stones, or the rest would
        // count 0. Hold drops the events of both steps, so a later burn is seen alone.
        const CardPtr stack = SlotHolds(slot);
        holdings.Take(*player, HoldingKind::Backpack, stack, nullptr);
        CardPtr rest = stack->Clone();
        rest->stackCount = stack->stackCount - 1;
        Hold(slot, rest);
        stack->stackCount = 1;
        return stack;
    }

    LightFurnaceCard oven;
    std::shared_ptr<PlayerCard> player = std::make_shared<PlayerCard>();
    Holdings holdings;
    // Built from holdings, so it has to be declared after it: members are initialized in
    // declaration order.
    Furnace furnace{holdings};
};

// One burn is followed through all it touches: fuel from 50 to 60, the slot, the player's card
// list, and one event in each of the two lists.
TEST_F(FurnaceBurn, AStoneInASlotLeavesItAndItsFuelGoesToTheTank) {
    const CardPtr stone = Light("LittleLightStone", 1);
    Hold(1, stone);
    ASSERT_TRUE(Listed(stone));

    EXPECT_EQ(furnace.Burn(oven, player.get(), stone, *player), BurnRefusal::None);
    EXPECT_EQ(player->fuel, 50 + kFuelPerStone);
    EXPECT_EQ(SlotHolds(1), nullptr);
    EXPECT_FALSE(Listed(stone));

    // The furnace empties the slot through the holdings, so the removal is listed there and the
    // burn in the furnace's own list. A reader who wants the whole change drains both.
    const std::vector<HoldingEvent> taken = holdings.TakeEvents();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].change, HoldingChange::Taken);
    EXPECT_EQ(taken[0].slot, 1);
    EXPECT_EQ(taken[0].card, stone);
    const std::vector<BurnEvent> burnt = furnace.TakeEvents();
    ASSERT_EQ(burnt.size(), 1u);
    EXPECT_EQ(burnt[0].furnace, &oven);
    EXPECT_EQ(burnt[0].stone, stone);
    EXPECT_EQ(burnt[0].fuelBefore, 50);
    EXPECT_EQ(burnt[0].fuelAfter, 50 + kFuelPerStone);
    // Taking the events also clears them, so the same burn is not handed out twice.
    EXPECT_TRUE(furnace.TakeEvents().empty());
}

// Three stones give 50 + 3 * 10 = 80, still below the limit of 100, so a stack counted as a single
// stone would show as 60.
TEST_F(FurnaceBurn, AWholeStackBurnsAtOnceForEachOfItsStones) {
    const CardPtr stack = Light("LittleLightStone", 3);
    Hold(0, stack);
    EXPECT_EQ(furnace.Burn(oven, player.get(), stack, *player), BurnRefusal::None);
    EXPECT_EQ(player->fuel, 50 + 3 * kFuelPerStone);
    EXPECT_EQ(SlotHolds(0), nullptr);
}

TEST_F(FurnaceBurn, AStackBurntOneByOneShrinksInItsSlotUntilTheLastStoneLeavesIt) {
    Hold(2, Light("LittleLightStone", 3));
    // The first pass splits 3 into 1 and 2, the second splits 2 into 1 and 1. The burnt stone is
    // in no slot although the player is named as its holder, and the rest must stay as it was.
    for (int left = 2; left >= 1; --left) {
        const CardPtr stone = SplitOne(2);
        EXPECT_EQ(furnace.Burn(oven, player.get(), stone, *player), BurnRefusal::None);
        ASSERT_NE(SlotHolds(2), nullptr);
        EXPECT_EQ(SlotHolds(2)->stackCount, left);
        EXPECT_TRUE(Listed(SlotHolds(2)));
        EXPECT_FALSE(Listed(stone));
    }
    EXPECT_EQ(player->fuel, 50 + 2 * kFuelPerStone);
    // The last stone is the slot's own record: no split, it leaves the slot.
    const CardPtr last = SlotHolds(2);
    EXPECT_EQ(furnace.Burn(oven, player.get(), last, *player), BurnRefusal::None);
    EXPECT_EQ(SlotHolds(2), nullptr);
    EXPECT_FALSE(Listed(last));
    EXPECT_EQ(player->fuel, 50 + 3 * kFuelPerStone);
    // The furnace's events were not drained during the loop, so the two split stones and the last
    // one are all still listed.
    EXPECT_EQ(furnace.TakeEvents().size(), 3u);
}

// Two stones would bring 95 to 115. The tank stops at 100, the surplus 15 is lost, and both stones
// are gone all the same. The event reports the fuel after the cut, not the sum.
TEST_F(FurnaceBurn, FuelStopsAtTheLimitAndTheStoneIsUsedUp) {
    player->fuel = 95;
    const CardPtr stack = Light("LittleLightStone", 2);
    Hold(0, stack);
    EXPECT_EQ(furnace.Burn(oven, player.get(), stack, *player), BurnRefusal::None);
    EXPECT_EQ(player->fuel, 100);
    EXPECT_EQ(SlotHolds(0), nullptr);
    const std::vector<BurnEvent> burnt = furnace.TakeEvents();
    ASSERT_EQ(burnt.size(), 1u);
    EXPECT_EQ(burnt[0].fuelAfter, 100);
}

TEST_F(FurnaceBurn, AStoneInNoSlotBurnsAndLeavesTheBackpackAlone) {
    const CardPtr kept = Light("LittleLightStone", 4);
    Hold(0, kept);
    // A null holder means there is no slot to empty. The fuel still goes to the player in the last
    // argument, and the stack of the same id in slot 0 must not be used instead.
    EXPECT_EQ(furnace.Burn(oven, nullptr, Light("LittleLightStone", 1), *player),
              BurnRefusal::None);
    EXPECT_EQ(player->fuel, 50 + kFuelPerStone);
    EXPECT_EQ(SlotHolds(0), kept);
    EXPECT_EQ(kept->stackCount, 4);
    EXPECT_TRUE(holdings.TakeEvents().empty());
}

// The starting state and the answer expected from it. The name becomes part of the test's name, so
// it has to be unique and made of letters, digits or underscores.
struct BurnRefusalCase {
    const char* name;
    const char* offered;
    int fuel;
    int fuelLimit;
    float processTime;
    BurnRefusal refusal;
};

// FurnaceBurn already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FurnaceRefusal : public FurnaceBurn, public ::testing::WithParamInterface<BurnRefusalCase> {};

TEST_P(FurnaceRefusal, ChangesNothingAndListsNothing) {
    const BurnRefusalCase& c = GetParam();
    player->fuel = c.fuel;
    player->fuelLimit = c.fuelLimit;
    oven.processTime = c.processTime;
    // A count of 2 makes a partial burn visible too, as a count of 1 left in the slot.
    const CardPtr card = Light(c.offered, 2);
    Hold(1, card);

    // The question is asked before the burn on the same state, so both must give the same reason.
    EXPECT_EQ(Furnace::Refusal(oven, *card, *player), c.refusal);
    EXPECT_EQ(furnace.Burn(oven, player.get(), card, *player), c.refusal);
    EXPECT_EQ(player->fuel, c.fuel);
    EXPECT_EQ(SlotHolds(1), card);
    EXPECT_EQ(card->stackCount, 2);
    EXPECT_TRUE(Listed(card));
    EXPECT_TRUE(holdings.TakeEvents().empty());
    EXPECT_TRUE(furnace.TakeEvents().empty());
}

// Two rows fix less obvious rules. A card with the wrong id on a full tank answers NotItsLight, so
// the id is checked before the tank. Fuel of 120 over a limit of 100 counts as full and stays 120,
// since a refusal doesn't trim it.
INSTANTIATE_TEST_SUITE_P(
    Refusals, FurnaceRefusal,
    ::testing::Values(
        BurnRefusalCase{"FullTank", "LittleLightStone", 100, 100, 0.0f, BurnRefusal::TankFull},
        BurnRefusalCase{"AboveALoweredLimit", "LittleLightStone", 120, 100, 0.0f,
                        BurnRefusal::TankFull},
        // Matched by identifier: a card of another id is refused even with fuel of its own.
        BurnRefusalCase{"NoLightStone", "WhiteLightStone", 50, 100, 0.0f, BurnRefusal::NotItsLight},
        BurnRefusalCase{"NoLightStoneBeforeAFullTank", "SuiShi", 100, 100, 0.0f,
                        BurnRefusal::NotItsLight},
        BurnRefusalCase{"StillWorking", "LittleLightStone", 50, 100, 1.0f, BurnRefusal::Busy}),
    [](const auto& each) { return std::string(each.param.name); });

// Burns needs both the right id and an idle furnace, while IsItsLight ignores the work in
// progress: at a processTime of 0.5 the first turns false and the second stays true. The tank is
// full from fuel equal to the limit, so 79 of 80 still has room.
TEST(FurnaceRules, TheViewsQuestionsReadTheSameRules) {
    LightFurnaceCard oven;
    oven.usableLight.push_back(Light("LittleLightStone", 1));
    oven.usableLight.push_back(nullptr);  // a gap in the data matches nothing
    EXPECT_TRUE(Furnace::IsItsLight(oven, *Light("LittleLightStone", 5)));
    EXPECT_FALSE(Furnace::IsItsLight(oven, *Light("WhiteLightStone", 1)));
    EXPECT_TRUE(Furnace::Burns(oven, *Light("LittleLightStone", 1)));
    oven.processTime = 0.5f;
    EXPECT_FALSE(Furnace::Burns(oven, *Light("LittleLightStone", 1)));
    EXPECT_TRUE(Furnace::IsItsLight(oven, *Light("LittleLightStone", 1)));
    PlayerCard player;
    player.fuelLimit = 80;
    player.fuel = 79;
    EXPECT_FALSE(Furnace::TankFull(player));
    player.fuel = 80;
    EXPECT_TRUE(Furnace::TankFull(player));
}

}  // namespace
}  // namespace game
