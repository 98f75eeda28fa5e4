// A dig's pick-up in the model, without a scene: the cards the train cannot take (each
// changes nothing and lists nothing), the first backpack in train order with room, a
// stack before a free slot, and what the train's backpacks hold.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/Holdings.h"
#include "game/board/PickingUp.h"
#include "game/record/BackpackCard.h"
#include "game/record/CardIds.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"

#include "HeldCards.h"

namespace game {
namespace {

using heldcards::Contents;
using heldcards::Hold;
using heldcards::Stone;

class PickingUpModel : public ::testing::Test {
protected:
    PickingUpModel() {
        // A furnace rides between the backpacks: it carries no cards.
        player->carriages = {player, furnace, first, second};
        for (const auto& backpack : {std::shared_ptr<BackpackCard>(player), first, second}) {
            holdings.Open(backpack, HoldingKind::Backpack, 2);
        }
    }
    ~PickingUpModel() override { player->carriages.clear(); }  // the player lists itself

    void Load(const CarriageCard& holder, const CardPtr& card) {
        ASSERT_TRUE(holdings.TakeIn(holder, card));
        holdings.TakeEvents();
    }
    void FillWith(const CarriageCard& holder, const std::string& prefix) {
        Load(holder, Stone(prefix + "A", 10));
        Load(holder, Stone(prefix + "B", 10));
    }

    std::shared_ptr<PlayerCard> player = std::make_shared<PlayerCard>();
    std::shared_ptr<LightFurnaceCard> furnace = std::make_shared<LightFurnaceCard>();
    std::shared_ptr<BackpackCard> first = Hold("HoldA");
    std::shared_ptr<BackpackCard> second = Hold("HoldB");
    Holdings holdings;
    PickingUp pickingUp{holdings};
};

struct NoRoomCase {
    const char* name;
    std::string id;
    int count;
    bool fillTrain;  ///< every backpack full of other cards
    bool fullStack;  ///< the player's backpack holds a stack of the card at its limit
};

class PickingUpNoRoomTest : public PickingUpModel,
                            public ::testing::WithParamInterface<NoRoomCase> {};

TEST_P(PickingUpNoRoomTest, ACardWithoutRoomChangesNothingAndListsNothing) {
    const NoRoomCase& c = GetParam();
    if (c.fullStack) {
        Load(*player, Stone(c.id, 10));
        Load(*player, Stone("Other", 10));
    }
    if (c.fillTrain) {
        if (!c.fullStack) {
            FillWith(*player, "P");
        }
        FillWith(*first, "F");
        FillWith(*second, "S");
    }
    const auto card = Stone(c.id, c.count);
    const auto before = std::vector{Contents(holdings, *player), Contents(holdings, *first),
                                    Contents(holdings, *second)};

    EXPECT_FALSE(pickingUp.PlaceFor(*card, *player));
    EXPECT_FALSE(pickingUp.HasRoom(*player, *card));
    EXPECT_FALSE(pickingUp.PickUp(card, *player));

    EXPECT_EQ((std::vector{Contents(holdings, *player), Contents(holdings, *first),
                           Contents(holdings, *second)}),
              before);
    EXPECT_EQ(card->stackCount, c.count);
    EXPECT_TRUE(holdings.TakeEvents().empty());
    EXPECT_TRUE(pickingUp.TakeEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(
    NoRoom, PickingUpNoRoomTest,
    ::testing::Values(NoRoomCase{"EveryBackpackFull", "Ore", 1, true, false},
                      // A stack at its limit takes no more, though its name matches.
                      NoRoomCase{"OnlyAStackAtItsLimit", "Ore", 2, true, true},
                      // Hidden air is empty space: never a card in a backpack, room or not.
                      NoRoomCase{"AirWithRoomEverywhere", ids::kAir, 1, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PickingUpModel, ACardGoesIntoTheFirstBackpackInTrainOrderWithRoom) {
    FillWith(*player, "P");
    // The second hold has a stack of the card, but the first hold comes first.
    Load(*second, Stone("Ore", 3));
    const auto ore = Stone("Ore", 2);
    EXPECT_FALSE(pickingUp.HasRoom(*player, *ore));
    EXPECT_FALSE(pickingUp.HasRoom(*furnace, *ore));
    EXPECT_TRUE(pickingUp.HasRoom(*second, *ore));

    const PackPlace place = pickingUp.PickUp(ore, *player);

    ASSERT_TRUE(place);
    EXPECT_EQ(place.holder, first.get());
    EXPECT_EQ(Contents(holdings, *first), (std::vector<std::string>{"Orex2", ""}));
    EXPECT_EQ(first->cards, (std::vector<CardPtr>{ore}));
    EXPECT_EQ(Contents(holdings, *second), (std::vector<std::string>{"Orex3", ""}));
    const std::vector<PickUpEvent> picked = pickingUp.TakeEvents();
    ASSERT_EQ(picked.size(), 1U);
    EXPECT_EQ(picked[0].card, ore);
    EXPECT_EQ(picked[0].holder, first.get());
    EXPECT_EQ(picked[0].slot, 0);
    EXPECT_FALSE(picked[0].stacked);
    const std::vector<HoldingEvent> stored = holdings.TakeEvents();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].change, HoldingChange::Stored);
}

TEST_F(PickingUpModel, WithinABackpackAStackTakesTheCardBeforeAFreeSlot) {
    Load(*player, Stone("Gem", 10));
    Load(*player, Stone("Ore", 4));
    holdings.Take(*player, HoldingKind::Backpack,
                  holdings.SlotsOf(*player, HoldingKind::Backpack)[0], nullptr);
    holdings.TakeEvents();
    ASSERT_EQ(Contents(holdings, *player), (std::vector<std::string>{"", "Orex4"}));

    const PackPlace place = pickingUp.PickUp(Stone("Ore", 3), *player);

    ASSERT_TRUE(place);
    EXPECT_EQ(place.holder, player.get());
    EXPECT_EQ(place.intake.slot, 1);
    EXPECT_TRUE(place.intake.stacked);
    EXPECT_EQ(Contents(holdings, *player), (std::vector<std::string>{"", "Orex7"}));
    EXPECT_EQ(player->cards.size(), 1U) << "a card onto a stack is no entry of its own";
    const std::vector<PickUpEvent> picked = pickingUp.TakeEvents();
    ASSERT_EQ(picked.size(), 1U);
    EXPECT_TRUE(picked[0].stacked);
}

TEST_F(PickingUpModel, TheTrainCountsItsCardsByIdentifierAndKnowsAFreeSlot) {
    Load(*player, Stone("Ore", 4));
    Load(*second, Stone("Ore", 10));
    Load(*second, Stone("Ore", 5));
    EXPECT_EQ(pickingUp.CountHeld("Ore", *player), 19);
    EXPECT_EQ(pickingUp.CountHeld("Gem", *player), 0);
    EXPECT_TRUE(pickingUp.AnyFreeSlot(*player));

    Load(*player, Stone("Gem", 1));
    FillWith(*first, "F");
    EXPECT_FALSE(pickingUp.AnyFreeSlot(*player)) << "a stack with room is no free slot";
    EXPECT_TRUE(pickingUp.PlaceFor(*Stone("Ore", 1), *player)) << "yet it takes the card";
}

}  // namespace
}  // namespace game
