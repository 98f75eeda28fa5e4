/*
 * Checks the card records on their own: the values a new one starts with, the class tests on
 * shared pointers, the order of flag and raise, the gravity rule, and copying. Records hold plain
 * fields plus notifications that views subscribe to, and the copy tests draw a line between the
 * two. A copy takes over the fields and gets lists of its own whose elements are still the same
 * shared records. It takes over no subscribers, so whatever it raises reaches no view of the
 * original.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "game/record/ApparatusCard.h"
#include "game/record/BackpackCard.h"
#include "game/record/Card.h"
#include "game/record/CarriageCard.h"
#include "game/record/CraftingCard.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

namespace game {
namespace {

/// Stands in for a board view: counts what reaches it.
struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
};

// The record is const and gets no setup, so every value comes from construction alone. The stack
// limit of 10 is there although stacking is off, and only the front face has gravity, so a new
// record, lying on its back, does not fall.
TEST(CardRecord, NewRecordIsFaceDownHiddenOneDigFromBreakingAndSwitchedOff) {
    const Card card;
    EXPECT_EQ(card.status, CardStatus::Back);
    EXPECT_TRUE(card.isHide);
    EXPECT_EQ(card.excavationCount, 1);
    EXPECT_EQ(card.stackCount, 1);
    EXPECT_EQ(card.stackLimit, 10);
    EXPECT_FALSE(card.canStack);
    EXPECT_TRUE(card.frontGravity);
    EXPECT_FALSE(card.backGravity);
    EXPECT_FALSE(card.cardAction);
    EXPECT_EQ(card.pos, engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(card.producedFuelQuantity, 0);
}

// Other tests lean on these numbers without setting them: a default player digs with strength 1,
// pays 5 fuel a dig and starts with fuel and hit points at their limits of 100. Changing a default
// here shifts the expected results of those tests too.
TEST(CardRecord, NewCarriageAndPlayerStartAtTheirDefaults) {
    const CarriageCard carriage;
    EXPECT_TRUE(carriage.upgrades.empty());
    EXPECT_EQ(carriage.slotMax, 5);
    EXPECT_FALSE(carriage.canUpgrade);

    const PlayerCard player;
    EXPECT_EQ(player.excavationDepth, 1);
    EXPECT_EQ(player.fuel, 100);
    EXPECT_EQ(player.fuelLimit, 100);
    EXPECT_EQ(player.fuelConsumption, 5);
    EXPECT_EQ(player.detectionRange, 1);
    EXPECT_EQ(player.hp, 100);
    EXPECT_EQ(player.hpLimit, 100);
    EXPECT_TRUE(player.carriages.empty());
    EXPECT_TRUE(player.cards.empty());

    EXPECT_EQ(UpgradeCard().upgradeType, UpgradeType::All);
    EXPECT_EQ(LightFurnaceCard().processTime, 0.0f);
}

// Is and As go by the object's class, not by the pointer's type, since each pointer here is a
// plain CardPtr. A test for a base class also accepts what derives from it, so code that must tell
// a player from an ordinary backpack has to ask for PlayerCard, the most derived class.
TEST(CardRecord, KindsAreToldApartByClassWithDerivedClassesIncluded) {
    const CardPtr player = std::make_shared<PlayerCard>();
    EXPECT_TRUE(Is<PlayerCard>(player));
    EXPECT_TRUE(Is<BackpackCard>(player));
    EXPECT_TRUE(Is<CarriageCard>(player));
    EXPECT_FALSE(Is<ObjectCard>(player));
    EXPECT_FALSE(Is<CraftingCard>(player));

    const CardPtr backpack = std::make_shared<BackpackCard>();
    EXPECT_FALSE(Is<PlayerCard>(backpack));
    // A mismatch gives null instead of failing, so the result of As has to be tested before use; a
    // match gives the same object, not a copy.
    EXPECT_EQ(As<PlayerCard>(backpack), nullptr);
    EXPECT_EQ(As<BackpackCard>(backpack), backpack);

    const CardPtr device = std::make_shared<ApparatusCard>();
    EXPECT_TRUE(Is<ObjectCard>(device));
    EXPECT_FALSE(Is<UpgradeCard>(device));

    // An empty pointer is of no kind, not even the base class, so Is can be asked without a null
    // test first.
    EXPECT_FALSE(Is<Card>(CardPtr{}));
}

// The view is told without an argument and reads the flag back from the record, so the flag has to
// be stored before the raise. In the other order a view would show the previous state.
TEST(CardRecord, SetCardActonSetsTheFlagThenTellsTheView) {
    Card card;
    bool seenByView = false;
    struct View {
        Card* card;
        bool* seen;
        // Copies the flag as it stands during the raise. The value left in seenByView therefore
        // shows the order of the two steps, not merely that a raise took place.
        void SetAction() { *seen = card->cardAction; }
    } view{&card, &seenByView};
    card.VisableAction.Subscribe(&view, &View::SetAction);

    card.SetCardActon(true);
    EXPECT_TRUE(card.cardAction);
    EXPECT_TRUE(seenByView);  // the flag was set before the raise
    // Turning the flag off raises as well: seenByView was true from the first call and can only
    // become false if the view ran again and found the flag already cleared.
    card.SetCardActon(false);
    EXPECT_FALSE(seenByView);
}

// Only the flag of the face now showing counts. A card with front gravity alone falls when face up
// and stays put when face down, so turning a card over can start or stop its fall.
TEST(CardRecord, GravityFollowsTheFlagOfTheCurrentFace) {
    struct Case {
        CardStatus status;
        bool frontGravity;
        bool backGravity;
        bool falls;
    };
    const Case cases[] = {
        {CardStatus::Front, true, false, true},   {CardStatus::Back, true, false, false},
        {CardStatus::Back, false, true, true},    {CardStatus::Front, false, true, false},
        {CardStatus::Front, false, false, false}, {CardStatus::Back, true, true, true},
    };
    for (const Case& c : cases) {
        Card card;
        card.status = c.status;
        card.frontGravity = c.frontGravity;
        card.backGravity = c.backGravity;
        EXPECT_EQ(card.HasGravity(), c.falls) << "face " << static_cast<int>(c.status) << " front "
                                              << c.frontGravity << " back " << c.backGravity;
    }
}

// --- copies ---------------------------------------------------------------------------

TEST(CardCopy, KeepsTheDynamicClassOfEveryKind) {
    // One record of each class, held as CardPtr, so that Clone is called through the base. A class
    // that inherited Clone from its parent without overriding it would come back as the parent and
    // fail the typeid comparison.
    const std::vector<CardPtr> originals = {
        std::make_shared<Card>(),
        std::make_shared<ObjectCard>(),
        std::make_shared<ApparatusCard>(),
        std::make_shared<UpgradeCard>(),
        std::make_shared<CarriageCard>(),
        std::make_shared<BackpackCard>(),
        std::make_shared<PlayerCard>(),
        std::make_shared<CraftingCard>(),
        std::make_shared<LightFurnaceCard>(),
    };
    for (const CardPtr& original : originals) {
        const CardPtr copy = original->Clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, original);
        // typeid gives the dynamic class only when applied to the object itself; applied to the
        // two pointers it would name CardPtr both times and the test would pass for anything.
        const Card& copied = *copy;
        const Card& source = *original;
        EXPECT_TRUE(typeid(copied) == typeid(source)) << typeid(source).name();
    }
}

// Fills fields declared at several levels of the class chain, so a copy that dropped one level's
// part would show up.
TEST(CardCopy, CopiesFieldsAndMakesNewListsOfTheSameRecords) {
    const auto material = std::make_shared<ObjectCard>();
    const auto drill = std::make_shared<UpgradeCard>();
    const auto wagon = std::make_shared<CarriageCard>();

    PlayerCard player;
    player.id = "Player";
    player.pos = {25.0f, 16.0f};
    player.status = CardStatus::Front;
    player.stackCount = 3;
    player.fuel = 42;
    player.excavationDepth = 4;
    player.needCards = {material};
    player.needNumber = {2};
    player.upgrades = {drill};
    player.cards = {material};
    player.carriages = {wagon};

    const std::shared_ptr<PlayerCard> copy = CloneAs(player);
    EXPECT_EQ(copy->id, "Player");
    EXPECT_EQ(copy->pos, engine::Vector2(25.0f, 16.0f));
    EXPECT_EQ(copy->status, CardStatus::Front);
    EXPECT_EQ(copy->stackCount, 3);
    EXPECT_EQ(copy->fuel, 42);
    EXPECT_EQ(copy->excavationDepth, 4);
    ASSERT_EQ(copy->carriages.size(), 1u);
    EXPECT_EQ(copy->carriages[0], wagon);  // the element is shared, not copied
    EXPECT_EQ(copy->needCards[0], material);
    EXPECT_EQ(copy->needNumber, std::vector<int>{2});

    // New lists: growing the copy's train or store leaves the original's alone.
    copy->carriages.push_back(std::make_shared<BackpackCard>());
    // Clears the copy's store, adds a second upgrade to it and lengthens its train; the original
    // must still count one of each, which fails if the two shared a list.
    copy->cards.clear();
    copy->upgrades.push_back(drill);
    EXPECT_EQ(player.carriages.size(), 1u);
    EXPECT_EQ(player.cards.size(), 1u);
    EXPECT_EQ(player.upgrades.size(), 1u);
}

// If subscribers were copied too, a change to the copy would redraw the view that belongs to the
// original.
TEST(CardCopy, HasNoSubscribersSoItsRaisesMissTheOriginalsView) {
    PlayerCard original;
    Counter view;
    original.UpdateCard.Subscribe(&view, &Counter::Hit);
    original.RoundAction.Subscribe(&view, &Counter::Hit);
    original.VisableAction.Subscribe(&view, &Counter::Hit);
    original.StatusUpdate.Subscribe(&view, &Counter::Hit);

    const std::shared_ptr<PlayerCard> copy = CloneAs(original);
    EXPECT_EQ(copy->UpdateCard.Count(), 0u);
    EXPECT_EQ(copy->RoundAction.Count(), 0u);
    EXPECT_EQ(copy->VisableAction.Count(), 0u);
    EXPECT_EQ(copy->StatusUpdate.Count(), 0u);

    copy->UpdateCard.Raise();
    copy->RoundAction.Raise();
    // SetCardActon raises VisableAction and ChangeFuel raises StatusUpdate, so with the two direct
    // raises all four notifications subscribed above are exercised on the copy.
    copy->SetCardActon(true);
    copy->ChangeFuel(-1);
    EXPECT_EQ(view.hits, 0);

    original.RoundAction.Raise();
    EXPECT_EQ(view.hits, 1);  // the original keeps its own view
}

// Sets the fields that the derived classes add to values unlike those of a new record where a
// number is compared, so that a copy built afresh would not match. The lists of records are
// compared by pointer, so equal means the very same records.
TEST(CardCopy, KeepsTheFieldsOfEachKind) {
    ApparatusCard device;
    device.countdown = 3;
    device.range = 2;
    device.requiredExcavation = 4;
    const auto deviceCopy = CloneAs(device);
    EXPECT_EQ(deviceCopy->countdown, 3);
    EXPECT_EQ(deviceCopy->range, 2);
    EXPECT_EQ(deviceCopy->requiredExcavation, 4);

    UpgradeCard upgrade;
    upgrade.upgradeType = UpgradeType::Detector;
    EXPECT_EQ(CloneAs(upgrade)->upgradeType, UpgradeType::Detector);

    const auto stone = std::make_shared<ObjectCard>();
    LightFurnaceCard furnace;
    furnace.usableLight = {stone};
    furnace.processableTime = {1.5f};
    furnace.processTime = 2.0f;
    const auto furnaceCopy = CloneAs(furnace);
    EXPECT_EQ(furnaceCopy->usableLight, furnace.usableLight);
    EXPECT_EQ(furnaceCopy->processableTime, furnace.processableTime);
    EXPECT_EQ(furnaceCopy->processTime, 2.0f);

    CraftingCard station;
    station.craftableCards = {stone};
    EXPECT_EQ(CloneAs(station)->craftableCards, station.craftableCards);
}

}  // namespace
}  // namespace game
