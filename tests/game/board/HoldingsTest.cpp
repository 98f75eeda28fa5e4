// What the train's stores hold, on their own without a scene: slots in order, the lists
// and statistics that follow what goes in and out, refusals that change nothing, and the
// changes each verb lists.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/Holdings.h"
#include "game/record/BackpackCard.h"
#include "game/record/CardIds.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

namespace game {
namespace {

// The stack limit is 10 whatever the count, so a count of 10 or more makes a stack that takes no
// further card. Passing false for canStack gives a card that neither joins a stack nor grows as
// one.
CardPtr Stone(const std::string& name, int count, bool canStack = true) {
    auto card = std::make_shared<ObjectCard>();
    card->id = name;
    card->cardName = name;
    card->canStack = canStack;
    card->stackCount = count;
    card->stackLimit = 10;
    return card;
}

// An upgrade whose effect shows in the player's excavationDepth. The amount depends on the id: in
// these tests kNieHeZuan adds 2 and kYuanTieZuan adds 1.
std::shared_ptr<UpgradeCard> Drill(const char* id) {
    auto drill = std::make_shared<UpgradeCard>();
    drill->id = id;
    drill->upgradeType = UpgradeType::Drill;
    return drill;
}

// Free slots are kept as empty strings, so a comparison checks positions and the number of slots
// as well as the cards.
std::vector<std::string> Ids(const Holdings::Slots& slots) {
    std::vector<std::string> ids;
    for (const CardPtr& card : slots) {
        ids.push_back(card != nullptr ? card->id : "");
    }
    return ids;
}

// Slots and card list have different orders. Rock goes into slot 2 first and ore into slot 0
// second, so the slots read Ore, free, Rock while the list keeps the order of arrival, rock then
// ore.
TEST(Holdings, ABackpackKeepsItsSlotsInOrderAndItsListFollows) {
    Holdings holdings;
    auto hold = std::make_shared<BackpackCard>();
    holdings.Open(hold, HoldingKind::Backpack, 3);
    const CardPtr rock = Stone("Rock", 2);
    const CardPtr ore = Stone("Ore", 1);
    ASSERT_TRUE(holdings.Put(*hold, HoldingKind::Backpack, 2, rock, nullptr));
    ASSERT_TRUE(holdings.Put(*hold, HoldingKind::Backpack, 0, ore, nullptr));
    EXPECT_EQ(Ids(holdings.SlotsOf(*hold, HoldingKind::Backpack)),
              (std::vector<std::string>{"Ore", "", "Rock"}));
    EXPECT_EQ(hold->cards, (std::vector<CardPtr>{rock, ore}));
    EXPECT_EQ(holdings.FreeSlot(*hold, HoldingKind::Backpack), 1);
    // A stack is found by what the arriving card is, not by its record: a new Rock finds slot 2,
    // but the same Rock that can't stack finds none and gets -1.
    EXPECT_EQ(holdings.StackSlot(*hold, *Stone("Rock", 1)), 2);
    EXPECT_EQ(holdings.StackSlot(*hold, *Stone("Rock", 1, false)), -1);

    holdings.Take(*hold, HoldingKind::Backpack, rock, nullptr);
    EXPECT_EQ(Ids(holdings.SlotsOf(*hold, HoldingKind::Backpack)),
              (std::vector<std::string>{"Ore", "", ""}));
    EXPECT_EQ(hold->cards, (std::vector<CardPtr>{ore}));
    EXPECT_EQ(holdings.StackSlot(*hold, *Stone("Rock", 1)), -1);
}

TEST(Holdings, ARecordNamedByItsOwnSlotLeavesTheListToo) {
    Holdings holdings;
    auto hold = std::make_shared<BackpackCard>();
    holdings.Open(hold, HoldingKind::Backpack, 2);
    const CardPtr ore = Stone("Ore", 1);
    ASSERT_TRUE(holdings.Put(*hold, HoldingKind::Backpack, 1, ore, nullptr));

    // The card is named through the slot's own element, not through a separate pointer. If Take
    // held only a reference to that element, emptying the slot would turn its argument null before
    // the list and the event were dealt with.
    holdings.Take(*hold, HoldingKind::Backpack, holdings.SlotsOf(*hold, HoldingKind::Backpack)[1],
                  nullptr);

    EXPECT_EQ(Ids(holdings.SlotsOf(*hold, HoldingKind::Backpack)),
              (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(hold->cards.empty());
    // The list was not drained after the Put, so the Stored event comes first and the Taken one is
    // at index 1. It must still name the ore, not null.
    const std::vector<HoldingEvent> events = holdings.TakeEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].change, HoldingChange::Taken);
    EXPECT_EQ(events[1].card, ore);
}

// A refused verb must leave the slots, the card list and the event list as they were.
TEST(Holdings, APutThatCannotBeMadeChangesNothing) {
    Holdings holdings;
    auto hold = std::make_shared<BackpackCard>();
    holdings.Open(hold, HoldingKind::Backpack, 2);
    const CardPtr first = Stone("Rock", 1);
    ASSERT_TRUE(holdings.Put(*hold, HoldingKind::Backpack, 0, first, nullptr));
    // Drops the event of the successful Put, so an empty list at the end proves that the refused
    // calls listed nothing.
    holdings.TakeEvents();

    auto never = std::make_shared<BackpackCard>();
    // The five refusals in turn: a slot already taken, a slot just past the last of two, a
    // negative slot, a holder with no store, and a kind of store this holder never opened.
    EXPECT_FALSE(holdings.Put(*hold, HoldingKind::Backpack, 0, Stone("Ore", 1), nullptr));
    EXPECT_FALSE(holdings.Put(*hold, HoldingKind::Backpack, 2, Stone("Ore", 1), nullptr));
    EXPECT_FALSE(holdings.Put(*hold, HoldingKind::Backpack, -1, Stone("Ore", 1), nullptr));
    EXPECT_FALSE(holdings.Put(*never, HoldingKind::Backpack, 0, Stone("Ore", 1), nullptr));
    EXPECT_FALSE(holdings.Put(*hold, HoldingKind::Upgrades, 0, Drill(ids::kNieHeZuan), nullptr));
    // This Rock has the same id and count as the one in slot 0 but is another record. Take goes by
    // the record, so nothing leaves.
    holdings.Take(*hold, HoldingKind::Backpack, Stone("Rock", 1), nullptr);

    EXPECT_EQ(Ids(holdings.SlotsOf(*hold, HoldingKind::Backpack)),
              (std::vector<std::string>{"Rock", ""}));
    EXPECT_EQ(hold->cards, (std::vector<CardPtr>{first}));
    EXPECT_TRUE(never->cards.empty());
    EXPECT_TRUE(holdings.TakeEvents().empty());
}

// Open sets a minimum number of slots. Going from 1 to 3 adds two free ones after the Rock, and
// asking for 2 afterwards doesn't shrink the store, so no held card can be cut off.
TEST(Holdings, OpeningAgainAddsSlotsAndKeepsWhatTheyHold) {
    Holdings holdings;
    auto hold = std::make_shared<BackpackCard>();
    holdings.Open(hold, HoldingKind::Backpack, 1);
    ASSERT_TRUE(holdings.Put(*hold, HoldingKind::Backpack, 0, Stone("Rock", 1), nullptr));
    holdings.Open(hold, HoldingKind::Backpack, 3);
    holdings.Open(hold, HoldingKind::Backpack, 2);
    EXPECT_EQ(Ids(holdings.SlotsOf(*hold, HoldingKind::Backpack)),
              (std::vector<std::string>{"Rock", "", ""}));
    EXPECT_FALSE(holdings.IsOpen(*hold, HoldingKind::Upgrades));
}

// Depth goes 1, 3 with the player's drill, 4 with the tank's drill, and back to 1 once both are
// out. Each carriage lists only the upgrades in its own slots, even when the effect goes to the
// player.
TEST(Holdings, AnUpgradeInItsSlotChangesThePlayerAndOutOfItChangesItBack) {
    Holdings holdings;
    auto player = std::make_shared<PlayerCard>();
    auto tank = std::make_shared<CarriageCard>();
    holdings.Open(player, HoldingKind::Upgrades, 5);
    holdings.Open(tank, HoldingKind::Upgrades, 2);
    const auto drill = Drill(ids::kNieHeZuan);
    const auto other = Drill(ids::kYuanTieZuan);

    // The player's own slots change the player whoever else is named.
    PlayerCard bystander;
    ASSERT_TRUE(holdings.Put(*player, HoldingKind::Upgrades, 1, drill, &bystander));
    EXPECT_EQ(player->excavationDepth, 3);
    EXPECT_EQ(bystander.excavationDepth, 1);
    EXPECT_TRUE(player->HaveUpgrade(ids::kNieHeZuan));

    // Another carriage's slots change the player named.
    ASSERT_TRUE(holdings.Put(*tank, HoldingKind::Upgrades, 0, other, player.get()));
    EXPECT_EQ(player->excavationDepth, 4);
    EXPECT_TRUE(tank->HaveUpgrade(ids::kYuanTieZuan));

    // The tank's drill is taken out with the same player named as when it went in, since that
    // argument says whose depth changes. For the player's own slots the bystander is ignored
    // again.
    holdings.Take(*player, HoldingKind::Upgrades, drill, &bystander);
    holdings.Take(*tank, HoldingKind::Upgrades, other, player.get());
    EXPECT_EQ(player->excavationDepth, 1);
    EXPECT_TRUE(player->upgrades.empty());
    EXPECT_TRUE(tank->upgrades.empty());
    // Written with parentheses to get five empty strings, one for each slot opened, so the taken
    // upgrades leave their slots free instead of removing them.
    EXPECT_EQ(Ids(holdings.SlotsOf(*player, HoldingKind::Upgrades)),
              (std::vector<std::string>(5, "")));
}

// An upgrade slot doesn't refuse a card that is no upgrade. It takes up the slot, but the upgrades
// list stays empty and the depth stays 1, so code that needs fitted upgrades should read that
// list, not the slots.
TEST(Holdings, APlainCardInAnUpgradeSlotIsHeldButNotFitted) {
    Holdings holdings;
    auto player = std::make_shared<PlayerCard>();
    holdings.Open(player, HoldingKind::Upgrades, 2);
    ASSERT_TRUE(holdings.Put(*player, HoldingKind::Upgrades, 0, Stone("Rock", 1), nullptr));
    EXPECT_EQ(Ids(holdings.SlotsOf(*player, HoldingKind::Upgrades)),
              (std::vector<std::string>{"Rock", ""}));
    EXPECT_TRUE(player->upgrades.empty());
    EXPECT_EQ(player->excavationDepth, 1);
}

// Each event carries the holder, the kind of store, the slot and the card, so a reader can follow
// it without looking at the store, which may have changed since. Here the slot is free again by
// the time the Stored event is read.
TEST(Holdings, EachVerbListsWhatItChangedInOrder) {
    Holdings holdings;
    auto hold = std::make_shared<BackpackCard>();
    holdings.Open(hold, HoldingKind::Backpack, 2);
    const CardPtr rock = Stone("Rock", 1);
    ASSERT_TRUE(holdings.Put(*hold, HoldingKind::Backpack, 1, rock, nullptr));
    holdings.Take(*hold, HoldingKind::Backpack, rock, nullptr);
    const std::vector<HoldingEvent> events = holdings.TakeEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].change, HoldingChange::Stored);
    EXPECT_EQ(events[1].change, HoldingChange::Taken);
    for (const HoldingEvent& event : events) {
        EXPECT_EQ(event.holder, hold.get());
        EXPECT_EQ(event.kind, HoldingKind::Backpack);
        EXPECT_EQ(event.slot, 1);
        EXPECT_EQ(event.card, rock);
    }
    EXPECT_TRUE(holdings.TakeEvents().empty());
}

// Six ore are asked for. The first backpack gives 2 from slot 0 and 3 from slot 2, skipping the
// Rock between them, and the second gives the last 1, leaving 3 of its 4. Stacks used up leave
// both slot and list with a Taken event, while a stack that only shrinks stays and is listed as
// Restacked.
TEST(Holdings, AMakeTakesItsMaterialsFromTheBackpacksInOrderAndUsedUpStacksLeave) {
    Holdings holdings;
    auto first = std::make_shared<BackpackCard>();
    auto second = std::make_shared<BackpackCard>();
    holdings.Open(first, HoldingKind::Backpack, 3);
    holdings.Open(second, HoldingKind::Backpack, 2);
    const CardPtr ore = Stone("Ore", 2);
    const CardPtr rock = Stone("Rock", 1);
    const CardPtr moreOre = Stone("Ore", 3);
    const CardPtr lastOre = Stone("Ore", 4);
    ASSERT_TRUE(holdings.Put(*first, HoldingKind::Backpack, 0, ore, nullptr));
    ASSERT_TRUE(holdings.Put(*first, HoldingKind::Backpack, 1, rock, nullptr));
    ASSERT_TRUE(holdings.Put(*first, HoldingKind::Backpack, 2, moreOre, nullptr));
    ASSERT_TRUE(holdings.Put(*second, HoldingKind::Backpack, 0, lastOre, nullptr));
    holdings.TakeEvents();

    // Backpacks are emptied in the order they are passed, and slots from the lowest. The answer is
    // the number still missing, so 0 means the whole amount was found.
    EXPECT_EQ(holdings.TakeCards({first.get(), second.get()}, "Ore", 6), 0);
    EXPECT_EQ(Ids(holdings.SlotsOf(*first, HoldingKind::Backpack)),
              (std::vector<std::string>{"", "Rock", ""}));
    EXPECT_EQ(first->cards, (std::vector<CardPtr>{rock}));
    EXPECT_EQ(lastOre->stackCount, 3);
    EXPECT_EQ(second->cards, (std::vector<CardPtr>{lastOre}));
    const std::vector<HoldingEvent> events = holdings.TakeEvents();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].change, HoldingChange::Taken);
    EXPECT_EQ(events[0].card, ore);
    EXPECT_EQ(events[1].change, HoldingChange::Taken);
    EXPECT_EQ(events[1].card, moreOre);
    EXPECT_EQ(events[2].change, HoldingChange::Restacked);
    EXPECT_EQ(events[2].holder, second.get());
    EXPECT_EQ(events[2].card, lastOre);

    // What is not there is answered, and what is there is still taken.
    EXPECT_EQ(holdings.TakeCards({first.get(), second.get()}, "Rock", 5), 4);
    EXPECT_TRUE(first->cards.empty());
    // Asking for none takes none, although ore is still there.
    EXPECT_EQ(holdings.TakeCards({first.get(), second.get()}, "Ore", 0), 0);
    EXPECT_EQ(lastOre->stackCount, 3);
}

/// What each slot holds as "id×count", "" for a free slot.
std::vector<std::string> Counts(const Holdings::Slots& slots) {
    // Unlike Ids, this shows a changed count too, which a restack alters without moving any card.
    std::vector<std::string> held;
    for (const CardPtr& card : slots) {
        held.push_back(card != nullptr ? card->id + "x" + std::to_string(card->stackCount) : "");
    }
    return held;
}

// One arrival at a backpack of three slots. The after column lists all three slots, also for rows
// where no stack takes the card and nothing may change.
struct StackCase {
    const char* name;
    int heldCount;    ///< the stack in slot 0, of stackLimit 10
    int secondCount;  ///< a stack of the same name in slot 1, 0 for none
    int arriving;     ///< the count of the card put onto a stack
    int stackSlot;    ///< where it goes, -1 when no stack takes it
    std::vector<std::string> after;
};

class HoldingsStackTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(HoldingsStackTest, ACardGoesOntoTheFirstStackBelowItsLimitAndMayEndAboveIt) {
    const StackCase& c = GetParam();
    Holdings holdings;
    auto hold = std::make_shared<BackpackCard>();
    holdings.Open(hold, HoldingKind::Backpack, 3);
    // Put stores a card with the count it has, even above its limit, which is how the row with 12
    // gets its start.
    ASSERT_TRUE(holdings.Put(*hold, HoldingKind::Backpack, 0, Stone("Rock", c.heldCount), nullptr));
    if (c.secondCount > 0) {
        ASSERT_TRUE(
            holdings.Put(*hold, HoldingKind::Backpack, 1, Stone("Rock", c.secondCount), nullptr));
    }
    holdings.TakeEvents();

    const CardPtr arriving = Stone("Rock", c.arriving);
    const int slot = holdings.StackSlot(*hold, *arriving);
    EXPECT_EQ(slot, c.stackSlot);
    // The search and the growth are separate calls: StackSlot only finds the slot, and Restack
    // then raises the count there. With -1 there is nothing to grow, and the backpack is compared
    // as it was filled.
    if (slot >= 0) {
        // Only a count is passed on. The arriving record itself is never stored, so the caller is
        // left holding it and has to drop it, or the same cards would exist twice.
        EXPECT_TRUE(holdings.Restack(*hold, slot, arriving->stackCount));
        const std::vector<HoldingEvent> events = holdings.TakeEvents();
        ASSERT_EQ(events.size(), 1U);
        EXPECT_EQ(events[0].change, HoldingChange::Restacked);
        EXPECT_EQ(events[0].slot, slot);
    }
    EXPECT_EQ(Counts(holdings.SlotsOf(*hold, HoldingKind::Backpack)), c.after);
    EXPECT_EQ(hold->SlotNum(), c.secondCount > 0 ? 2 : 1) << "a stack takes no slot";
}

// The limit decides whether a stack accepts a card, not how large it may become. A stack of 9 is
// below 10 and takes all 5, ending at 14, while one of exactly 10 takes none. With 10 and 3 held,
// the search passes the full stack and adds 2 to the second, making 5.
INSTANTIATE_TEST_SUITE_P(
    Stacks, HoldingsStackTest,
    ::testing::Values(
        StackCase{"BelowTheLimit", 4, 0, 3, 0, {"Rockx7", "", ""}},
        StackCase{"OneBelowTheLimitTakesAWholeStack", 9, 0, 5, 0, {"Rockx14", "", ""}},
        StackCase{"AtTheLimitNoStackTakesIt", 10, 0, 1, -1, {"Rockx10", "", ""}},
        StackCase{"AboveTheLimitNoStackTakesIt", 12, 0, 1, -1, {"Rockx12", "", ""}},
        StackCase{"AFullStackPassesToTheNext", 10, 3, 2, 1, {"Rockx10", "Rockx5", ""}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Holdings, ARestackOfNoStackChangesNothing) {
    Holdings holdings;
    auto hold = std::make_shared<BackpackCard>();
    holdings.Open(hold, HoldingKind::Backpack, 3);
    ASSERT_TRUE(holdings.Put(*hold, HoldingKind::Backpack, 0, Stone("Rock", 2), nullptr));
    ASSERT_TRUE(holdings.Put(*hold, HoldingKind::Backpack, 1, Stone("Gem", 1, false), nullptr));
    holdings.TakeEvents();
    auto never = std::make_shared<BackpackCard>();

    // In turn: a card that can't stack, a free slot, a negative slot and one past the last of
    // three. Each must return false and not grow anything.
    for (const int slot : {1, 2, -1, 3}) {
        EXPECT_FALSE(holdings.Restack(*hold, slot, 4)) << slot;
    }
    EXPECT_FALSE(holdings.Restack(*never, 0, 4));
    EXPECT_EQ(Counts(holdings.SlotsOf(*hold, HoldingKind::Backpack)),
              (std::vector<std::string>{"Rockx2", "Gemx1", ""}));
    EXPECT_TRUE(holdings.TakeEvents().empty());
}

// The record that leaves is the original, now counting 1, and the slot gets a new record with the
// remaining 2. Pointers to the original therefore follow the card taken out, and whoever needs the
// rest must read the slot again.
TEST(Holdings, ASplitLeavesTheRestInTheSlotAndTakesOneCardOut) {
    Holdings holdings;
    auto hold = std::make_shared<BackpackCard>();
    holdings.Open(hold, HoldingKind::Backpack, 2);
    const CardPtr stack = Stone("Rock", 3);
    ASSERT_TRUE(holdings.Put(*hold, HoldingKind::Backpack, 1, stack, nullptr));
    holdings.TakeEvents();

    EXPECT_EQ(holdings.SplitOne(*hold, HoldingKind::Backpack, 1, nullptr), stack);
    EXPECT_EQ(stack->stackCount, 1);
    const CardPtr rest = holdings.SlotsOf(*hold, HoldingKind::Backpack)[1];
    ASSERT_NE(rest, nullptr);
    EXPECT_NE(rest, stack) << "the rest is a record of its own";
    EXPECT_EQ(rest->stackCount, 2);
    // The original is in no slot from here on, so a later step that wants to empty its slot finds
    // none.
    EXPECT_EQ(holdings.SlotOf(*hold, HoldingKind::Backpack, *stack), -1);
    EXPECT_EQ(hold->cards, (std::vector<CardPtr>{rest}));
    const std::vector<HoldingEvent> events = holdings.TakeEvents();
    // The slot is emptied before the rest goes in, and both steps are listed in that order. A
    // reader that applies them one by one ends with the rest in the slot.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].change, HoldingChange::Taken);
    EXPECT_EQ(events[0].card, stack);
    EXPECT_EQ(events[1].change, HoldingChange::Stored);
    EXPECT_EQ(events[1].card, rest);

    // Split down to its last card, a stack is no longer split: the card is dragged whole.
    EXPECT_NE(holdings.SplitOne(*hold, HoldingKind::Backpack, 1, nullptr), nullptr);
    const CardPtr last = holdings.SlotsOf(*hold, HoldingKind::Backpack)[1];
    EXPECT_EQ(last->stackCount, 1);
    holdings.TakeEvents();
    // The slots tried hold a single card, nothing, and lie past the end and before the start. All
    // answer null and leave the last card's record in place, so null tells the caller that no
    // split was made.
    for (const int slot : {1, 0, 2, -1}) {
        EXPECT_EQ(holdings.SplitOne(*hold, HoldingKind::Backpack, slot, nullptr), nullptr) << slot;
    }
    EXPECT_EQ(holdings.SlotsOf(*hold, HoldingKind::Backpack)[1], last);
    EXPECT_EQ(hold->cards, (std::vector<CardPtr>{last}));
    EXPECT_TRUE(holdings.TakeEvents().empty());
}

// A split takes the original out of the slot and puts the rest in, so the effect is withdrawn with
// one and given with the other.
TEST(Holdings, ASplitInUpgradeSlotsKeepsOneUpgradeFittedForTheRest) {
    Holdings holdings;
    auto player = std::make_shared<PlayerCard>();
    holdings.Open(player, HoldingKind::Upgrades, 2);
    const auto drills = Drill(ids::kNieHeZuan);
    drills->stackCount = 2;
    ASSERT_TRUE(holdings.Put(*player, HoldingKind::Upgrades, 0, drills, nullptr));
    // Read after the drills are fitted, so the later comparison covers the split alone. The stack
    // of 2 counts as one fitted upgrade, and its rest does as well.
    const int depth = player->excavationDepth;

    const CardPtr taken = holdings.SplitOne(*player, HoldingKind::Upgrades, 0, nullptr);
    ASSERT_EQ(taken, drills);
    ASSERT_EQ(player->upgrades.size(), 1U);
    EXPECT_NE(player->upgrades[0], drills) << "the one in the slot is fitted";
    EXPECT_EQ(player->upgrades[0], holdings.SlotsOf(*player, HoldingKind::Upgrades)[0]);
    EXPECT_EQ(player->excavationDepth, depth) << "taken back once and given once";
}

// Three drills split into a rest of 2 in the slot and 1 in hand, and adding that 1 brings the slot
// back to 3. The effect belongs to the fitted record, not to its count, so upgrades and depth stay
// the same.
TEST(Holdings, ASplitUpgradeBackOntoItsStackGrowsItThereAndFitsNothingMore) {
    Holdings holdings;
    auto player = std::make_shared<PlayerCard>();
    holdings.Open(player, HoldingKind::Upgrades, 2);
    const auto drills = Drill(ids::kNieHeZuan);
    // Needed for the way back: Restack refuses a card that can't stack.
    drills->canStack = true;
    drills->stackCount = 3;
    ASSERT_TRUE(holdings.Put(*player, HoldingKind::Upgrades, 0, drills, nullptr));
    const int depth = player->excavationDepth;
    ASSERT_EQ(holdings.SplitOne(*player, HoldingKind::Upgrades, 0, nullptr), drills);
    holdings.TakeEvents();

    // The store is named here because Restack looks in the backpack when no kind is given. The
    // count is that of the drill split off, 1.
    ASSERT_TRUE(holdings.Restack(*player, 0, drills->stackCount, HoldingKind::Upgrades));
    const CardPtr rest = holdings.SlotsOf(*player, HoldingKind::Upgrades)[0];
    EXPECT_EQ(rest->stackCount, 3);
    EXPECT_EQ(player->upgrades.size(), 1U);
    EXPECT_EQ(player->excavationDepth, depth);
    const std::vector<HoldingEvent> events = holdings.TakeEvents();
    // A single Restacked event shows that the rest grew in place. Taking it out and storing it
    // again would have listed two and fitted it anew.
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].change, HoldingChange::Restacked);
    EXPECT_EQ(events[0].kind, HoldingKind::Upgrades);
    // The backpack's store of the same holder was never opened: nothing to grow there.
    EXPECT_FALSE(holdings.Restack(*player, 0, 1));
}

}  // namespace
}  // namespace game
