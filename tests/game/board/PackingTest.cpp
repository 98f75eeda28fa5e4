// Packing a carriage in the model, without a scene: the refusals (each changes nothing
// and lists nothing), the card's way into the first backpack of the train with room, and
// a carriage packed, laid again and packed once more.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/Holdings.h"
#include "game/board/Packing.h"
#include "game/record/BackpackCard.h"
#include "game/record/CardIds.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"

#include "HeldCards.h"

namespace game {
namespace {

using heldcards::Hold;
using heldcards::Stone;

/// What each slot holds as its identifier, "" for a free slot.
std::vector<std::string> Ids(const Holdings& holdings, const CarriageCard& holder) {
    std::vector<std::string> ids;
    for (const CardPtr& card : holdings.SlotsOf(holder, HoldingKind::Backpack)) {
        ids.push_back(card != nullptr ? card->id : "");
    }
    return ids;
}

class PackingModel : public ::testing::Test {
protected:
    PackingModel() {
        player->carriages = {player, first, second};
        for (const auto& backpack : {std::shared_ptr<BackpackCard>(player), first, second}) {
            holdings.Open(backpack, HoldingKind::Backpack, 2);
        }
    }
    ~PackingModel() override { player->carriages.clear(); }  // the player lists itself

    void Load(const CarriageCard& holder, const CardPtr& card) {
        ASSERT_TRUE(holdings.TakeIn(holder, card));
        holdings.TakeEvents();
    }
    /// The member leaves the train, as the train's own verb takes it out.
    void LeaveTrain(const std::shared_ptr<CarriageCard>& member) {
        auto& members = player->carriages;
        members.erase(std::remove(members.begin(), members.end(), member), members.end());
    }

    std::shared_ptr<PlayerCard> player = std::make_shared<PlayerCard>();
    std::shared_ptr<BackpackCard> first = Hold("HoldA");
    std::shared_ptr<BackpackCard> second = Hold("HoldB");
    Holdings holdings;
    Packing packing{holdings};
};

enum class Target { Second, Stranger, Player };

struct PackRefusalCase {
    const char* name;
    Target target;
    bool loaded;                        ///< the target holds a card
    bool othersFull;                    ///< the player's backpack and the first hold are full
    bool leavesTrain;                   ///< the pack is asked once the target is out of the train
    PackRefusal asked;                  ///< what a long press is answered
    std::optional<PackRefusal> packed;  ///< what the pack is answered, when asked
};

class PackingRefusalTest : public PackingModel,
                           public ::testing::WithParamInterface<PackRefusalCase> {
protected:
    std::shared_ptr<CarriageCard> TargetCard(Target target) {
        switch (target) {
            case Target::Second:
                return second;
            case Target::Stranger:
                return stranger;
            case Target::Player:
                return player;
        }
        return nullptr;
    }

    std::shared_ptr<BackpackCard> stranger = Hold("Stranger");
};

TEST_P(PackingRefusalTest, ARefusedPackChangesNothingAndListsNothing) {
    const PackRefusalCase& c = GetParam();
    holdings.Open(stranger, HoldingKind::Backpack, 2);
    const std::shared_ptr<CarriageCard> target = TargetCard(c.target);
    if (c.loaded) {
        Load(*target, Stone("Rock", 1));
    }
    if (c.othersFull) {
        for (const CarriageCard* full :
             std::vector<const CarriageCard*>{player.get(), first.get()}) {
            Load(*full, Stone("Ore", 10));
            Load(*full, Stone("Gem", 10));
        }
    }
    const auto playerBefore = Ids(holdings, *player);
    const auto firstBefore = Ids(holdings, *first);

    EXPECT_EQ(packing.Refusal(*target, *player), c.asked);
    if (c.leavesTrain) {
        LeaveTrain(target);
    }
    if (c.packed) {
        EXPECT_EQ(packing.Pack(target, *player), *c.packed);
    }

    EXPECT_EQ(Ids(holdings, *player), playerBefore);
    EXPECT_EQ(Ids(holdings, *first), firstBefore);
    EXPECT_TRUE(holdings.TakeEvents().empty());
    EXPECT_TRUE(packing.TakeEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PackingRefusalTest,
    ::testing::Values(PackRefusalCase{"ABackpackThatHoldsACard", Target::Second, true, false, true,
                                      PackRefusal::NotEmpty, PackRefusal::NotEmpty},
                      PackRefusalCase{"ACarriageOfNoTrain", Target::Stranger, false, false, false,
                                      PackRefusal::NotInTrain, std::nullopt},
                      PackRefusalCase{"ThePlayersOwnCard", Target::Player, false, false, false,
                                      PackRefusal::NotInTrain, PackRefusal::NotInTrain},
                      // A member is packed only once the train has let it go.
                      PackRefusalCase{"AMemberStillInTheTrain", Target::Second, false, false, false,
                                      PackRefusal::None, PackRefusal::NotInTrain},
                      // Its own free slots are no place for the carriage itself.
                      PackRefusalCase{"EveryOtherBackpackFull", Target::Second, false, true, true,
                                      PackRefusal::NoRoom, PackRefusal::NoRoom}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PackingModel, AnEmptyCarriageGoesIntoTheFirstBackpackOfTheTrainWithRoom) {
    // The player's backpack is full: the first hold takes the second.
    Load(*player, Stone("Ore", 10));
    Load(*player, Stone("Gem", 10));
    ASSERT_EQ(packing.Refusal(*second, *player), PackRefusal::None);
    LeaveTrain(second);

    ASSERT_EQ(packing.Pack(second, *player), PackRefusal::None);

    EXPECT_EQ(Ids(holdings, *first), (std::vector<std::string>{"HoldB", ""}));
    EXPECT_EQ(first->cards, (std::vector<CardPtr>{second}));
    const std::vector<PackEvent> packed = packing.TakeEvents();
    ASSERT_EQ(packed.size(), 1U);
    EXPECT_EQ(packed[0].carriage, second);
    EXPECT_EQ(packed[0].holder, first.get());
    EXPECT_EQ(packed[0].slot, 0);
    EXPECT_FALSE(packed[0].stacked);
    const std::vector<HoldingEvent> stored = holdings.TakeEvents();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].change, HoldingChange::Stored);
    EXPECT_EQ(stored[0].card, second);
}

TEST_F(PackingModel, ACarriagePackedAndLaidAgainPacksTheSameWay) {
    auto furnace = std::make_shared<LightFurnaceCard>();
    furnace->id = "Furnace";
    player->carriages.push_back(furnace);
    LeaveTrain(furnace);
    ASSERT_EQ(packing.Pack(furnace, *player), PackRefusal::None);
    ASSERT_EQ(Ids(holdings, *player), (std::vector<std::string>{"Furnace", ""}));

    // Laid on the board again: it leaves its slot and rejoins the train at its tail.
    holdings.Take(*player, HoldingKind::Backpack, furnace, nullptr);
    player->carriages.push_back(furnace);
    EXPECT_EQ(Ids(holdings, *player), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(player->cards.empty());
    holdings.TakeEvents();
    packing.TakeEvents();

    EXPECT_EQ(packing.Refusal(*furnace, *player), PackRefusal::None);
    LeaveTrain(furnace);
    ASSERT_EQ(packing.Pack(furnace, *player), PackRefusal::None);
    EXPECT_EQ(Ids(holdings, *player), (std::vector<std::string>{"Furnace", ""}));
    EXPECT_EQ(player->cards, (std::vector<CardPtr>{furnace}));
    EXPECT_EQ(packing.TakeEvents().size(), 1U);
}

TEST_F(PackingModel, APlaceIsFoundOnAStackFirstAndNeverForAir) {
    Load(*first, Stone("Rock", 4));
    Load(*player, Stone("Ore", 10));
    const PackPlace place = packing.PlaceFor(*Stone("Rock", 1), *player);
    ASSERT_TRUE(place);
    // The player's backpack has a free slot, and comes first in the train.
    EXPECT_EQ(place.holder, player.get());
    EXPECT_EQ(place.intake.slot, 1);
    EXPECT_FALSE(place.intake.stacked);

    Load(*player, Stone("Gem", 10));
    const PackPlace stack = packing.PlaceFor(*Stone("Rock", 1), *player);
    EXPECT_EQ(stack.holder, first.get());
    EXPECT_EQ(stack.intake.slot, 0);
    EXPECT_TRUE(stack.intake.stacked);

    auto air = Stone(ids::kAir, 1);
    EXPECT_FALSE(packing.PlaceFor(*air, *player));
}

}  // namespace
}  // namespace game
