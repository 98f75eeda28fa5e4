// Making a card in the model, without a scene: the refusals (each changes nothing and
// lists nothing), the materials used up across the train's backpacks in train order, the
// made card in the first free slot of the first backpack with one, and creative mode.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/board/Crafting.h"
#include "game/board/Holdings.h"
#include "game/record/BackpackCard.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

#include "HeldCards.h"

namespace game {
namespace {

/// A stack to carry: the card's identifier and its count.
using Stack = std::pair<std::string, int>;

// Makes a stackable record with a limit of 10. The tests stay below that, so a stack is never
// split when it is loaded.
CardPtr Stone(const std::string& id, int count) {
    auto card = std::make_shared<ObjectCard>();
    card->id = id;
    card->cardName = id + "-name";
    card->canStack = true;
    card->stackCount = count;
    card->stackLimit = 10;
    return card;
}

using heldcards::Contents;

class CraftingModel : public ::testing::Test {
protected:
    // Three slots per backpack are few enough to fill by hand, which the tests on full backpacks
    // rely on.
    static constexpr int kSlots = 3;

    CraftingModel() {
        // A drill of 3 iron and 5 gravel, as a station lists it.
        recipe->id = "Drill";
        recipe->cardName = "Drill-name";
        recipe->upgradeType = UpgradeType::Drill;
        // The two lists are matched by position: 3 goes with iron and 5 with gravel. The count of
        // 1 inside each listed card isn't the amount needed.
        recipe->needCards = {Stone("Iron", 1), Stone("Gravel", 1)};
        recipe->needNumber = {3, 5};
        // The order of this list is the train order, with the player first. It decides whose
        // materials are used up first and who is offered the made card first.
        player->carriages = {player, hold};
        holdings.Open(player, HoldingKind::Backpack, kSlots);
        holdings.Open(hold, HoldingKind::Backpack, kSlots);
    }
    // The player's record holds a shared pointer to itself through this list. Without the clear,
    // its count would never reach zero and the record would outlive the test.
    ~CraftingModel() override { player->carriages.clear(); }  // the player lists itself

    // Each stack goes into the next free slot, so on an empty backpack the order of the list is
    // the order of the slots. No stacks are merged, which lets a test fill three slots with single
    // rocks.
    void Load(const CarriageCard& holder, const std::vector<Stack>& stacks) {
        for (const auto& [id, count] : stacks) {
            const int slot = holdings.FreeSlot(holder, HoldingKind::Backpack);
            ASSERT_GE(slot, 0) << "no room for " << id;
            ASSERT_TRUE(
                holdings.Put(holder, HoldingKind::Backpack, slot, Stone(id, count), nullptr));
        }
        // The events from loading are thrown away, so what a test reads later comes from the
        // crafting alone.
        holdings.TakeEvents();
    }

    std::shared_ptr<PlayerCard> player = std::make_shared<PlayerCard>();
    std::shared_ptr<BackpackCard> hold = std::make_shared<BackpackCard>();
    std::shared_ptr<UpgradeCard> recipe = std::make_shared<UpgradeCard>();
    Holdings holdings;
    // Built from the holdings, so it must stay declared after them: members are initialised in
    // order of declaration.
    Crafting crafting{holdings};
};

// The answers of the check and of the make are kept apart because they can differ: in creative
// mode the check passes, but the make may still find no slot.
struct MakeRefusalCase {
    const char* name;
    std::vector<Stack> player;
    std::vector<Stack> hold;
    bool creative;
    CraftRefusal check;  ///< what the check answers
    CraftRefusal make;   ///< what a make answers
    // Null when the refusal isn't about a material. The amount missing is then 0.
    const char* material;
    int shortBy;
};

class CraftingRefusalTest : public CraftingModel,
                            public ::testing::WithParamInterface<MakeRefusalCase> {};

// The state is copied first, then checked and made. Afterwards the slots, the player's card list
// and both event queues must be as before, so a make has to settle every refusal before it takes
// the first material.
TEST_P(CraftingRefusalTest, ARefusedMakeChangesNothingAndListsNothing) {
    const MakeRefusalCase& c = GetParam();
    Load(*player, c.player);
    Load(*hold, c.hold);
    const auto playerBefore = Contents(holdings, *player);
    const auto holdBefore = Contents(holdings, *hold);
    const std::vector<CardPtr> listedBefore = player->cards;

    const CraftCheck check = crafting.Check(*recipe, *player, c.creative);
    EXPECT_EQ(check.refusal, c.check);
    if (c.material != nullptr) {
        ASSERT_NE(check.material, nullptr);
        EXPECT_EQ(check.material->id, c.material);
    } else {
        EXPECT_EQ(check.material, nullptr);
    }
    EXPECT_EQ(check.shortBy, c.shortBy);

    EXPECT_EQ(crafting.Make(recipe, *player, c.creative), c.make);
    EXPECT_EQ(Contents(holdings, *player), playerBefore);
    EXPECT_EQ(Contents(holdings, *hold), holdBefore);
    EXPECT_EQ(player->cards, listedBefore);
    EXPECT_TRUE(holdings.TakeEvents().empty());
    EXPECT_TRUE(crafting.TakeEvents().empty());
}

// The missing amount counts the whole train. One iron of 3 leaves 2 short, and iron is named
// although gravel is short as well. In the third case iron is covered by 2 + 1 = 3, while gravel
// has 2 + 2 = 4 of 5 and is 1 short.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CraftingRefusalTest,
    ::testing::Values(
        MakeRefusalCase{"NothingCarried",
                        {},
                        {},
                        false,
                        CraftRefusal::MissingMaterial,
                        CraftRefusal::MissingMaterial,
                        "Iron",
                        3},
        MakeRefusalCase{"TheFirstMaterialShortIsNamed",
                        {{"Gravel", 1}},
                        {{"Iron", 1}},
                        false,
                        CraftRefusal::MissingMaterial,
                        CraftRefusal::MissingMaterial,
                        "Iron",
                        2},
        MakeRefusalCase{"OneShortOverStacksAndBackpacks",
                        {{"Iron", 2}, {"Gravel", 2}},
                        {{"Iron", 1}, {"Gravel", 2}},
                        false,
                        CraftRefusal::MissingMaterial,
                        CraftRefusal::MissingMaterial,
                        "Gravel",
                        1},
        // Using the materials up would free slots, but a make asks for a free slot first.
        MakeRefusalCase{"EverySlotFullThoughTheMaterialsWouldFreeOne",
                        {{"Iron", 3}, {"Gravel", 5}, {"Rock", 1}},
                        {{"Rock", 1}, {"Rock", 1}, {"Rock", 1}},
                        false,
                        CraftRefusal::NoFreeSlot,
                        CraftRefusal::NoFreeSlot,
                        nullptr,
                        0},
        // Creative mode makes without materials, but never without a slot.
        MakeRefusalCase{"CreativeWithEverySlotFull",
                        {{"Rock", 1}, {"Rock", 1}, {"Rock", 1}},
                        {{"Rock", 1}, {"Rock", 1}, {"Rock", 1}},
                        true,
                        CraftRefusal::None,
                        CraftRefusal::NoFreeSlot,
                        nullptr,
                        0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CraftingModel,
       MaterialsComeFromTheBackpacksInTrainOrderAndTheMadeCardTakesTheFirstFreeSlot) {
    // The player's backpack is full: the hold is the only one with room.
    Load(*player, {{"Gravel", 3}, {"Iron", 3}, {"Rock", 1}});
    // With the player's 3 gravel this makes 7. Of the 5 needed, 3 come from the player and 2 from
    // the hold, which keeps 2.
    Load(*hold, {{"Gravel", 4}});
    ASSERT_EQ(crafting.Check(*recipe, *player, false).refusal, CraftRefusal::None);

    ASSERT_EQ(crafting.Make(recipe, *player, false), CraftRefusal::None);

    // The player's gravel and iron go whole; the hold keeps 2 gravel. The drill goes into
    // the player's first slot, freed by the make.
    EXPECT_EQ(Contents(holdings, *player), (std::vector<std::string>{"Drillx1", "", "Rockx1"}));
    EXPECT_EQ(Contents(holdings, *hold), (std::vector<std::string>{"Gravelx2", "", ""}));
    const std::vector<CraftEvent> made = crafting.TakeEvents();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].recipe, recipe);
    // The station's recipe must stay reusable, so the make has to put a record of its own into the
    // slot.
    EXPECT_NE(made[0].made, recipe) << "a new record, not the station's own";
    EXPECT_EQ(made[0].holder, player.get());
    EXPECT_EQ(made[0].slot, 0);
    EXPECT_FALSE(made[0].creative);
    // The event, the slot and the backpack's card list must all refer to the same record.
    EXPECT_EQ(holdings.SlotsOf(*player, HoldingKind::Backpack)[0], made[0].made);
    EXPECT_EQ(player->cards.back(), made[0].made) << "the backpack's list follows";

    // The materials' changes come first, then the made card stored.
    const std::vector<HoldingEvent> changes = holdings.TakeEvents();
    // Two stacks emptied, one reduced and one card stored. Listeners that replay the events in
    // this order see the slot freed before it is filled again.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].change, HoldingChange::Taken);
    EXPECT_EQ(changes[1].change, HoldingChange::Taken);
    EXPECT_EQ(changes[2].change, HoldingChange::Restacked);
    EXPECT_EQ(changes[2].holder, hold.get());
    EXPECT_EQ(changes[3].change, HoldingChange::Stored);
    EXPECT_EQ(changes[3].card, made[0].made);
}

TEST_F(CraftingModel, AFullFirstBackpackThatStaysFullSendsTheMadeCardToTheNext) {
    // Both stacks outlast the make: 9 - 3 = 6 iron and 9 - 5 = 4 gravel. No slot of the player's
    // comes free, so the drill goes to the hold's first slot.
    Load(*player, {{"Iron", 9}, {"Gravel", 9}, {"Rock", 1}});
    ASSERT_EQ(crafting.Make(recipe, *player, false), CraftRefusal::None);
    EXPECT_EQ(Contents(holdings, *player),
              (std::vector<std::string>{"Ironx6", "Gravelx4", "Rockx1"}));
    EXPECT_EQ(Contents(holdings, *hold), (std::vector<std::string>{"Drillx1", "", ""}));
    EXPECT_EQ(hold->cards.size(), 1u);
}

TEST_F(CraftingModel, CreativeModeMakesWithoutTouchingTheMaterials) {
    // One iron is too little for the recipe, so both makes succeed only because of creative mode,
    // and the iron must still be there afterwards.
    Load(*player, {{"Iron", 1}});
    ASSERT_EQ(crafting.Make(recipe, *player, true), CraftRefusal::None);
    ASSERT_EQ(crafting.Make(recipe, *player, true), CraftRefusal::None);
    EXPECT_EQ(Contents(holdings, *player),
              (std::vector<std::string>{"Ironx1", "Drillx1", "Drillx1"}));
    const std::vector<CraftEvent> made = crafting.TakeEvents();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(made[0].creative);
    // Two makes give two separate records in two slots, not one stack or a shared record.
    EXPECT_NE(made[0].made, made[1].made);
}

TEST_F(CraftingModel, OnlyMembersWithABackpackStoreCountAndTakeCards) {
    auto furnace = std::make_shared<LightFurnaceCard>();
    auto unopened = std::make_shared<BackpackCard>();
    // The furnace and the unopened backpack are members, but no backpack slots were opened for
    // them, so they are skipped and the order of the other two is kept.
    player->carriages = {player, furnace, unopened, hold};
    EXPECT_EQ(crafting.TrainBackpacks(*player), (Crafting::Backpacks{player.get(), hold.get()}));

    // A hold that is not a member is not the train's.
    auto stranger = std::make_shared<BackpackCard>();
    holdings.Open(stranger, HoldingKind::Backpack, kSlots);
    Load(*stranger, {{"Iron", 3}, {"Gravel", 5}});
    // Rocks fill every slot of the train, so the refusal checked below also shows that missing
    // materials are reported ahead of a missing slot.
    Load(*player, {{"Rock", 1}, {"Rock", 1}, {"Rock", 1}});
    Load(*hold, {{"Rock", 1}, {"Rock", 1}, {"Rock", 1}});
    // The stranger's 3 iron aren't counted, because only the backpacks in the given list are
    // searched.
    EXPECT_EQ(crafting.Carried(crafting.TrainBackpacks(*player), *Stone("Iron", 1)), 0);
    EXPECT_EQ(crafting.Check(*recipe, *player, false).refusal, CraftRefusal::MissingMaterial);
    // Given the stranger's backpack directly, the same check passes: it holds exactly 3 iron and 5
    // gravel, and its third slot is free.
    EXPECT_EQ(crafting.Check(*recipe, Crafting::Backpacks{stranger.get()}, false).refusal,
              CraftRefusal::None);
}

}  // namespace
}  // namespace game
