// Cards moving between the stores' slots in the model, without a scene. A drag from slot
// to slot: a table of moves refused (each changes nothing and lists nothing) and the
// moves made, with the lists, the fitted upgrades and the statistics that follow. A split
// card coming back: a table of returns refused, a table of the ways back (its own
// backpack, the first free slot of the train's backpacks by the search packing and
// picking up share, its own stack above its limit), and the store and the event each
// leaves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/Holdings.h"
#include "game/board/Moving.h"
#include "game/record/BackpackCard.h"
#include "game/record/CardIds.h"
#include "game/record/PlayerCard.h"
#include "game/record/SlotLimit.h"
#include "game/record/UpgradeCard.h"

#include "HeldCards.h"

namespace game {
namespace {

using heldcards::Contents;
using heldcards::Hold;
using heldcards::Stone;

/// The player's backpack and two holds in train order, three slots each, and the player's
/// two upgrade slots.
class MovingModel : public ::testing::Test {
protected:
    MovingModel() {
        player->carriages = {player, first, second};
        for (const auto& backpack : {std::shared_ptr<BackpackCard>(player), first, second}) {
            holdings.Open(backpack, HoldingKind::Backpack, 3);
        }
        holdings.Open(player, HoldingKind::Upgrades, 2);
    }
    ~MovingModel() override { player->carriages.clear(); }  // the player lists itself

    /// Fills the backpack's free slots with full stacks of gems.
    void Fill(const CarriageCard& holder) {
        while (holdings.FreeSlot(holder, HoldingKind::Backpack) >= 0) {
            holdings.TakeIn(holder, Stone("Gem", 10));
        }
    }
    /// Splits one rock off the stack in the player's first slot, as a drag does.
    CardPtr SplitRock(int count, HoldingKind kind = HoldingKind::Backpack) {
        EXPECT_TRUE(holdings.Put(*player, kind, 0, Stone("Rock", count), player.get()));
        CardPtr card = holdings.SplitOne(*player, kind, 0, player.get());
        EXPECT_NE(card, nullptr);
        return card;
    }
    Holdings::Spot Home(HoldingKind kind = HoldingKind::Backpack) const {
        return {player.get(), kind, 0};
    }
    void Drain() {
        holdings.TakeEvents();
        moving.TakeReturns();
    }

    std::shared_ptr<PlayerCard> player = std::make_shared<PlayerCard>();
    std::shared_ptr<BackpackCard> first = Hold("HoldA");
    std::shared_ptr<BackpackCard> second = Hold("HoldB");
    Holdings holdings;
    Moving moving{holdings};
};

enum class Ask { NoCard, HeldCard, ClosedStore, SlotOffStore, HomeDoesNotStack };

struct RefusedReturn {
    const char* name;
    Ask ask;
};

class MovingRefusalTest : public MovingModel,
                          public ::testing::WithParamInterface<RefusedReturn> {};

TEST_P(MovingRefusalTest, ARefusedReturnChangesNothingAndListsNothing) {
    CardPtr card = SplitRock(5);
    Holdings::Spot home = Home();
    const auto stranger = Hold("Stranger");
    switch (GetParam().ask) {
        case Ask::NoCard:
            card = nullptr;
            break;
        case Ask::HeldCard:
            ASSERT_TRUE(holdings.TakeIn(*first, card));
            break;
        case Ask::ClosedStore:
            home.holder = stranger.get();
            break;
        case Ask::SlotOffStore:
            home.slot = 3;
            break;
        case Ask::HomeDoesNotStack:
            holdings.SlotsOf(*player, HoldingKind::Backpack)[0]->canStack = false;
            break;
    }
    Drain();
    const auto own = Contents(holdings, *player);
    const auto other = Contents(holdings, *first);

    EXPECT_FALSE(moving.ReturnSplit(card, home, player.get()));
    EXPECT_EQ(Contents(holdings, *player), own);
    EXPECT_EQ(Contents(holdings, *first), other);
    EXPECT_TRUE(holdings.TakeEvents().empty());
    EXPECT_TRUE(moving.TakeReturns().empty());
}

INSTANTIATE_TEST_SUITE_P(Refusals, MovingRefusalTest,
                         ::testing::Values(RefusedReturn{"NoCard", Ask::NoCard},
                                           RefusedReturn{"ACardASlotHolds", Ask::HeldCard},
                                           RefusedReturn{"AStoreNeverOpened", Ask::ClosedStore},
                                           RefusedReturn{"ASlotPastTheStore", Ask::SlotOffStore},
                                           RefusedReturn{"AHomeThatDoesNotStack",
                                                         Ask::HomeDoesNotStack}),
                         [](const auto& test) { return std::string(test.param.name); });

/// What the second hold holds: nothing, gems and rocks below their limit with a slot free,
/// or that and gems in the last slot.
enum class Second { Empty, Rocks, RocksAndFull };

struct ReturnCase {
    const char* name;
    int count;  ///< the stack it is split off, limit 10
    bool ownFull;
    bool firstFull;
    Second second;
    bool noPlayer;
    ReturnWay way;
    std::vector<std::string> own;
    std::vector<std::string> inFirst;
    std::vector<std::string> inSecond;
};

class MovingWayTest : public MovingModel, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(MovingWayTest, ASplitCardComesBackWhereTheModelFindsRoomAndSaysWhere) {
    const ReturnCase& c = GetParam();
    const CardPtr card = SplitRock(c.count);
    if (c.ownFull) {
        Fill(*player);
    }
    if (c.firstFull) {
        Fill(*first);
    }
    if (c.second != Second::Empty) {
        holdings.TakeIn(*second, Stone("Gem", 10));
        holdings.TakeIn(*second, Stone("Rock", 4));
    }
    if (c.second == Second::RocksAndFull) {
        holdings.TakeIn(*second, Stone("Gem", 10));
    }
    Drain();

    ASSERT_TRUE(moving.ReturnSplit(card, Home(), c.noPlayer ? nullptr : player.get()));
    EXPECT_EQ(Contents(holdings, *player), c.own);
    EXPECT_EQ(Contents(holdings, *first), c.inFirst);
    EXPECT_EQ(Contents(holdings, *second), c.inSecond);

    const std::vector<ReturnEvent> events = moving.TakeReturns();
    ASSERT_EQ(events.size(), 1u);
    const ReturnEvent& back = events[0];
    EXPECT_EQ(back.card, card);
    EXPECT_EQ(back.way, c.way);
    EXPECT_EQ(back.kind, HoldingKind::Backpack);
    // The event names the slot that shows the card now, as a stack or as itself.
    const auto& slots = holdings.SlotsOf(*back.holder, back.kind);
    ASSERT_GE(back.slot, 0);
    const CardPtr shown = slots[static_cast<std::size_t>(back.slot)];
    EXPECT_EQ(back.stacked, shown != card);
    EXPECT_EQ(shown->id, "Rock");
    // Each backpack's list keeps one entry per occupied slot.
    for (const auto* holder : {static_cast<const BackpackCard*>(player.get()),
                               static_cast<const BackpackCard*>(first.get()),
                               static_cast<const BackpackCard*>(second.get())}) {
        int occupied = 0;
        for (const CardPtr& held : holdings.SlotsOf(*holder, HoldingKind::Backpack)) {
            occupied += held != nullptr ? 1 : 0;
        }
        EXPECT_EQ(holder->SlotNum(), occupied) << holder->id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MovingWayTest,
    ::testing::Values(ReturnCase{"OntoItsStackBelowTheLimit",
                                 5,
                                 false,
                                 false,
                                 Second::Empty,
                                 false,
                                 ReturnWay::OwnBackpack,
                                 {"Rockx5", "", ""},
                                 {"", "", ""},
                                 {"", "", ""}},
                      // The rest is at its limit: a free slot of its own backpack.
                      ReturnCase{"IntoAFreeSlotOfItsBackpack",
                                 11,
                                 false,
                                 false,
                                 Second::Empty,
                                 false,
                                 ReturnWay::OwnBackpack,
                                 {"Rockx10", "Rockx1", ""},
                                 {"", "", ""},
                                 {"", "", ""}},
                      // The first free slot of the train, in train order.
                      ReturnCase{"IntoTheNextBackpackWithAFreeSlot",
                                 11,
                                 true,
                                 false,
                                 Second::Rocks,
                                 false,
                                 ReturnWay::TrainBackpack,
                                 {"Rockx10", "Gemx10", "Gemx10"},
                                 {"Rockx1", "", ""},
                                 {"Gemx10", "Rockx4", ""}},
                      // A free slot, not the stack of its name beside it.
                      ReturnCase{"IntoAFreeSlotBesideAStackOfItsName",
                                 11,
                                 true,
                                 true,
                                 Second::Rocks,
                                 false,
                                 ReturnWay::TrainBackpack,
                                 {"Rockx10", "Gemx10", "Gemx10"},
                                 {"Gemx10", "Gemx10", "Gemx10"},
                                 {"Gemx10", "Rockx4", "Rockx1"}},
                      // Never lost: above its limit onto the stack it came from, whatever room a
                      // stack elsewhere has.
                      ReturnCase{"OntoItsStackWhenNoBackpackHasASlot",
                                 11,
                                 true,
                                 true,
                                 Second::RocksAndFull,
                                 false,
                                 ReturnWay::BackHome,
                                 {"Rockx11", "Gemx10", "Gemx10"},
                                 {"Gemx10", "Gemx10", "Gemx10"},
                                 {"Gemx10", "Rockx4", "Gemx10"}},
                      ReturnCase{"WithoutAPlayerNoOtherBackpackIsAsked",
                                 11,
                                 true,
                                 false,
                                 Second::Empty,
                                 true,
                                 ReturnWay::BackHome,
                                 {"Rockx11", "Gemx10", "Gemx10"},
                                 {"", "", ""},
                                 {"", "", ""}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MovingModel, ACardSplitOffInAnUpgradeSlotGoesBackThereAndAnEmptiedSlotTakesItWhole) {
    // Upgrades do not stack; this one is made to, to have a stack to split.
    auto drills = std::make_shared<UpgradeCard>();
    drills->id = drills->cardName = "Drill";
    drills->canStack = true;
    drills->stackCount = 3;
    drills->stackLimit = 10;
    drills->upgradeType = UpgradeType::Drill;
    ASSERT_TRUE(holdings.Put(*player, HoldingKind::Upgrades, 0, drills, player.get()));
    const CardPtr card = holdings.SplitOne(*player, HoldingKind::Upgrades, 0, player.get());
    ASSERT_NE(card, nullptr);
    Drain();

    // Backpacks with room are not asked: it goes back onto its stack.
    ASSERT_TRUE(moving.ReturnSplit(card, Home(HoldingKind::Upgrades), player.get()));
    const auto& upgrades = holdings.SlotsOf(*player, HoldingKind::Upgrades);
    EXPECT_EQ(upgrades[0]->stackCount, 3);
    EXPECT_EQ(Contents(holdings, *player), (std::vector<std::string>{"", "", ""}));
    std::vector<ReturnEvent> events = moving.TakeReturns();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].way, ReturnWay::BackHome);
    EXPECT_EQ(events[0].kind, HoldingKind::Upgrades);
    EXPECT_TRUE(events[0].stacked);
    EXPECT_EQ(player->upgrades.size(), 1u) << "fitted once";

    // The rest used up while the card was dragged: the card takes the slot, fitted again.
    const CardPtr again = holdings.SplitOne(*player, HoldingKind::Upgrades, 0, player.get());
    const CardPtr rest = upgrades[0];
    holdings.Take(*player, HoldingKind::Upgrades, rest, player.get());
    EXPECT_TRUE(player->upgrades.empty());
    Drain();
    ASSERT_TRUE(moving.ReturnSplit(again, Home(HoldingKind::Upgrades), player.get()));
    EXPECT_EQ(upgrades[0], again);
    EXPECT_EQ(player->upgrades.size(), 1u);
    events = moving.TakeReturns();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].stacked);
    EXPECT_EQ(events[0].slot, 0);
}

/// A drill of the catalogue: fitted, it digs one row deeper.
std::shared_ptr<UpgradeCard> Drill() {
    auto drill = std::make_shared<UpgradeCard>();
    drill->id = drill->cardName = ids::kYuanTieZuan;
    drill->upgradeType = UpgradeType::Drill;
    return drill;
}

enum class MoveAsk {
    NoCard,
    FromEmpty,
    FromOther,
    ToClosed,
    ToPastStore,
    ToTaken,
    ToItself,
    KindRefused,
    IdRefused
};

struct RefusedMove {
    const char* name;
    MoveAsk ask;
    MoveRefusal refusal;
};

class MoveRefusalTest : public MovingModel, public ::testing::WithParamInterface<RefusedMove> {};

TEST_P(MoveRefusalTest, ARefusedMoveChangesNothingAndListsNothing) {
    const auto drill = Drill();
    ASSERT_TRUE(holdings.Put(*player, HoldingKind::Upgrades, 0, drill, player.get()));
    ASSERT_TRUE(holdings.TakeIn(*first, Stone("Rock", 2)));
    CardPtr card = drill;
    Holdings::Spot from = Home(HoldingKind::Upgrades);
    Holdings::Spot to{first.get(), HoldingKind::Backpack, 1};
    SlotLimit limit;
    const auto stranger = Hold("Stranger");
    switch (GetParam().ask) {
        case MoveAsk::NoCard:
            card = nullptr;
            break;
        case MoveAsk::FromEmpty:
            from.slot = 1;
            break;
        case MoveAsk::FromOther:
            from = {first.get(), HoldingKind::Backpack, 0};
            break;
        case MoveAsk::ToClosed:
            to.holder = stranger.get();
            break;
        case MoveAsk::ToPastStore:
            to.slot = 3;
            break;
        case MoveAsk::ToTaken:
            to.slot = 0;
            break;
        case MoveAsk::ToItself:
            to = from;
            break;
        case MoveAsk::KindRefused:
            limit.kind = UpgradeType::Engine;
            break;
        case MoveAsk::IdRefused:
            limit.id = "Rock";
            break;
    }
    Drain();
    const int depth = player->excavationDepth;

    EXPECT_EQ(moving.Refusal(card.get(), from, to, limit), GetParam().refusal);
    EXPECT_EQ(moving.Move(card, from, to, limit, player.get()), GetParam().refusal);
    EXPECT_EQ(holdings.SlotsOf(*player, HoldingKind::Upgrades)[0], drill);
    EXPECT_EQ(Contents(holdings, *first), (std::vector<std::string>{"Rockx2", "", ""}));
    EXPECT_EQ(player->upgrades.size(), 1u);
    EXPECT_EQ(player->excavationDepth, depth);
    EXPECT_TRUE(holdings.TakeEvents().empty());
    EXPECT_TRUE(moving.TakeMoves().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, MoveRefusalTest,
    ::testing::Values(
        RefusedMove{"NoCard", MoveAsk::NoCard, MoveRefusal::NoCard},
        RefusedMove{"FromAnEmptySlot", MoveAsk::FromEmpty, MoveRefusal::NotHeld},
        RefusedMove{"FromASlotHoldingAnother", MoveAsk::FromOther, MoveRefusal::NotHeld},
        RefusedMove{"IntoAStoreNeverOpened", MoveAsk::ToClosed, MoveRefusal::NoSlot},
        RefusedMove{"IntoASlotPastTheStore", MoveAsk::ToPastStore, MoveRefusal::NoSlot},
        // Neither merged onto what it holds nor swapped with it.
        RefusedMove{"IntoATakenSlot", MoveAsk::ToTaken, MoveRefusal::SlotTaken},
        RefusedMove{"IntoItsOwnSlot", MoveAsk::ToItself, MoveRefusal::SlotTaken},
        RefusedMove{"IntoASlotOfAnotherKind", MoveAsk::KindRefused, MoveRefusal::WrongKind},
        RefusedMove{"IntoASlotForAnotherCard", MoveAsk::IdRefused, MoveRefusal::WrongKind}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MovingModel, AMovedCardLeavesOneSlotForTheOtherAndTheListsAndEffectsFollow) {
    const auto drill = Drill();
    ASSERT_TRUE(holdings.Put(*player, HoldingKind::Backpack, 2, drill, nullptr));
    const CardPtr rock = Stone("Rock", 4);
    ASSERT_TRUE(holdings.Put(*player, HoldingKind::Backpack, 0, rock, nullptr));
    Drain();
    const int depth = player->excavationDepth;
    const Holdings::Spot carried{player.get(), HoldingKind::Backpack, 2};
    const Holdings::Spot drillSlot{player.get(), HoldingKind::Upgrades, 1};

    // Into a drill slot: fitted, and the backpack's list lets it go.
    ASSERT_EQ(moving.Move(drill, carried, drillSlot, {UpgradeType::Drill, ""}, player.get()),
              MoveRefusal::None);
    EXPECT_EQ(player->excavationDepth, depth + 1);
    EXPECT_EQ(player->upgrades, (std::vector<std::shared_ptr<UpgradeCard>>{drill}));
    EXPECT_EQ(player->cards, (std::vector<CardPtr>{rock}));
    std::vector<MoveEvent> moves = moving.TakeMoves();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].card, drill);
    EXPECT_EQ(moves[0].from.slot, 2);
    EXPECT_EQ(moves[0].to.kind, HoldingKind::Upgrades);
    EXPECT_EQ(moves[0].to.slot, 1);
    // Out, then in: the stores tell the panels both, in that order.
    const std::vector<HoldingEvent> changes = holdings.TakeEvents();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].change, HoldingChange::Taken);
    EXPECT_EQ(changes[1].change, HoldingChange::Stored);

    // Into a hold's backpack: carried there, its effect taken back.
    const Holdings::Spot holdSlot{first.get(), HoldingKind::Backpack, 1};
    ASSERT_EQ(moving.Move(drill, drillSlot, holdSlot, {}, player.get()), MoveRefusal::None);
    EXPECT_EQ(player->excavationDepth, depth);
    EXPECT_TRUE(player->upgrades.empty());
    EXPECT_EQ(Contents(holdings, *first),
              (std::vector<std::string>{"", ids::kYuanTieZuan + std::string("x1"), ""}));
    EXPECT_EQ(first->cards, (std::vector<CardPtr>{drill}));

    // A stack moves whole, and stays a stack of its own beside one of its name.
    ASSERT_TRUE(holdings.Put(*first, HoldingKind::Backpack, 0, Stone("Rock", 2), nullptr));
    ASSERT_EQ(moving.Move(rock, Home(), {first.get(), HoldingKind::Backpack, 2}, {}, player.get()),
              MoveRefusal::None);
    EXPECT_EQ(
        Contents(holdings, *first),
        (std::vector<std::string>{"Rockx2", ids::kYuanTieZuan + std::string("x1"), "Rockx4"}));
    EXPECT_TRUE(player->cards.empty());
}

TEST_F(MovingModel, AnUpgradeMovedBetweenUpgradeSlotsIsFittedLastAndKeepsItsEffectOnce) {
    const auto drill = Drill();
    auto engine = Drill();
    engine->id = engine->cardName = ids::kNie2XingFaDongJi;
    engine->upgradeType = UpgradeType::Engine;
    ASSERT_TRUE(holdings.Put(*player, HoldingKind::Upgrades, 0, drill, player.get()));
    ASSERT_TRUE(holdings.Put(*player, HoldingKind::Upgrades, 1, engine, player.get()));
    const int depth = player->excavationDepth;
    holdings.Open(player, HoldingKind::Upgrades, 3);

    ASSERT_EQ(moving.Move(drill, Home(HoldingKind::Upgrades),
                          {player.get(), HoldingKind::Upgrades, 2}, {}, player.get()),
              MoveRefusal::None);
    EXPECT_EQ(player->upgrades, (std::vector<std::shared_ptr<UpgradeCard>>{engine, drill}));
    EXPECT_EQ(player->excavationDepth, depth);
}

}  // namespace
}  // namespace game
