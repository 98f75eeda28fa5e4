// Laying a card from a panel onto the board in the model, without a scene: the cells a
// carriage is offered next to the train's tail, those another card is offered near every
// member (farther with the long-reach grapple), a table of cells and cards refused (each
// changes nothing and lists nothing), and a lay that leaves the slot, takes the cell and
// couples, with the events the views show.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardModel.h"
#include "game/board/Laying.h"
#include "game/record/BackpackCard.h"
#include "game/record/CardIds.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

#include "HeldCards.h"

namespace game {
namespace {

using engine::Vector2;
using heldcards::Hold;
using heldcards::Stone;

/// The board's cells in rows, "." for an empty one and the first letter of each record's
/// identifier for the rest, to see that nothing moved.
std::vector<std::string> Cells(const BoardModel& model) {
    std::vector<std::string> rows;
    for (int y = 0; y < model.height(); ++y) {
        std::string row;
        for (int x = 0; x < model.width(); ++x) {
            const CardPtr card = model.At(static_cast<float>(x), static_cast<float>(y));
            row += card != nullptr ? card->id.substr(0, 1) : ".";
        }
        rows.push_back(row);
    }
    return rows;
}

/// A 7 × 7 board: the player at (4, 4), a hold at (3, 4) and the tail hold at (3, 3), with
/// a rock at (4, 3) beside the tail. The player's backpack holds a third hold, "Cart".
class LayingModel : public ::testing::Test {
protected:
    LayingModel() {
        Put(player, kPlayer);
        model.SeatPlayer(player);
        model.Couple(player);
        Put(middle, {3.0f, 4.0f});
        model.Couple(middle);
        Put(tail, {3.0f, 3.0f});
        model.Couple(tail);
        Put(rock, {4.0f, 3.0f});
        model.holdings().Open(player, HoldingKind::Backpack, 3);
        model.holdings().Open(player, HoldingKind::Upgrades, 2);
        EXPECT_TRUE(model.holdings().Put(*player, HoldingKind::Backpack, 1, cart, nullptr));
        Drain();
    }

    void Put(const CardPtr& card, Vector2 cell) {
        card->pos = cell;
        card->status = CardStatus::Front;
        model.Place(card);
    }
    void Drain() {
        model.TakeEvents();
        model.holdings().TakeEvents();
        model.laying().TakeEvents();
    }

    static constexpr Vector2 kPlayer{4.0f, 4.0f};

    BoardModel model{7, 7};
    std::shared_ptr<PlayerCard> player = std::make_shared<PlayerCard>();
    std::shared_ptr<BackpackCard> middle = Hold("HoldA");
    std::shared_ptr<BackpackCard> tail = Hold("HoldB");
    std::shared_ptr<BackpackCard> cart = Hold("Cart");
    std::shared_ptr<ObjectCard> rock = Stone("Rock", 1);
};

TEST_F(LayingModel, ACarriageIsOfferedTheFreeCellsNextToTheTailOnly) {
    // Beside the tail: the middle hold below it and the rock to its right take two cells.
    EXPECT_EQ(model.laying().CarriageCells(), (std::vector<Vector2>{{2.0f, 3.0f}, {3.0f, 2.0f}}));

    // With no train there is no tail to lay a carriage beside.
    BoardModel empty{7, 7};
    EXPECT_TRUE(empty.laying().CarriageCells().empty());
}

TEST_F(LayingModel, CellsOffTheBoardAreNeverOffered) {
    // The train turned along the top edge: the tail's cell above is none of the board's.
    model.Move(tail, {3.0f, 0.0f});
    Drain();
    EXPECT_EQ(model.laying().CarriageCells(),
              (std::vector<Vector2>{{2.0f, 0.0f}, {3.0f, 1.0f}, {4.0f, 0.0f}}));
}

TEST_F(LayingModel, AnotherCardIsOfferedTheFreeCellsNearEveryMemberAsFarAsItsReach) {
    // Member by member, each diamond by column and then by row offset.
    EXPECT_EQ(
        model.laying().DropCells(1),
        (std::vector<Vector2>{
            {4.0f, 5.0f}, {5.0f, 4.0f}, {2.0f, 4.0f}, {3.0f, 5.0f}, {2.0f, 3.0f}, {3.0f, 2.0f}}));
    // Two steps away a cell is reached by several members, and offered by each.
    const std::vector<Vector2> far = model.laying().DropCells(2);
    EXPECT_EQ(std::count(far.begin(), far.end(), Vector2{2.0f, 4.0f}), 3);
    EXPECT_EQ(std::count(far.begin(), far.end(), Vector2{6.0f, 4.0f}), 1);
    for (const Vector2 cell : far) {
        EXPECT_TRUE(model.IsFree(cell)) << cell.x << ", " << cell.y;
    }
    BoardModel empty{7, 7};
    EXPECT_TRUE(empty.laying().DropCells(2).empty());
}

TEST_F(LayingModel, TheLongReachGrappleLetsACardGoTwoCellsFromTheTrain) {
    EXPECT_EQ(model.laying().DropReach(), 1);
    auto grapple = std::make_shared<UpgradeCard>();
    grapple->id = ids::kChangJuLiZhuaGou;
    ASSERT_TRUE(model.holdings().Put(*player, HoldingKind::Upgrades, 0, grapple, player.get()));
    EXPECT_EQ(model.laying().DropReach(), 2);
    model.holdings().Take(*player, HoldingKind::Upgrades, grapple, player.get());
    EXPECT_EQ(model.laying().DropReach(), 1);
}

enum class Laid { Cart, Stone, Middle, Player, None };

struct LayCase {
    const char* name;
    Laid card;
    Vector2 cell;
    LayRefusal refusal;
};

class LayRefusalTest : public LayingModel, public ::testing::WithParamInterface<LayCase> {
protected:
    CardPtr CardOf(Laid laid) {
        switch (laid) {
            case Laid::Cart:
                return cart;
            case Laid::Stone:
                return stone;
            case Laid::Middle:
                return middle;
            case Laid::Player:
                return player;
            case Laid::None:
                return nullptr;
        }
        return nullptr;
    }

    std::shared_ptr<ObjectCard> stone = Stone("Gem", 1);
};

TEST_P(LayRefusalTest, ARefusedLayChangesNothingAndListsNothing) {
    const LayCase& c = GetParam();
    const CardPtr card = CardOf(c.card);
    const auto cells = Cells(model);
    const auto train = player->carriages;
    const Vector2 from = card != nullptr ? card->pos : Vector2{};

    EXPECT_EQ(model.laying().Refusal(card.get(), c.cell), c.refusal);
    EXPECT_EQ(model.laying().Lay(card, c.cell), c.refusal);

    EXPECT_EQ(Cells(model), cells);
    EXPECT_EQ(player->carriages, train);
    EXPECT_EQ(heldcards::Contents(model.holdings(), *player),
              (std::vector<std::string>{"", "Cartx1", ""}));
    EXPECT_EQ(player->cards, (std::vector<CardPtr>{cart}));
    if (card != nullptr) {
        EXPECT_EQ(card->pos, from);
    }
    EXPECT_FALSE(model.HasEvents());
    EXPECT_TRUE(model.holdings().TakeEvents().empty());
    EXPECT_TRUE(model.laying().TakeEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, LayRefusalTest,
    ::testing::Values(
        LayCase{"NoCard", Laid::None, {2.0f, 3.0f}, LayRefusal::NoCard},
        LayCase{"AMemberOfTheTrain", Laid::Middle, {2.0f, 3.0f}, LayRefusal::InTrain},
        LayCase{"ThePlayersOwnCard", Laid::Player, {2.0f, 3.0f}, LayRefusal::InTrain},
        LayCase{"ACarriageOnTheRock", Laid::Cart, {4.0f, 3.0f}, LayRefusal::CellTaken},
        LayCase{"ACarriageOnAMember", Laid::Cart, {3.0f, 4.0f}, LayRefusal::CellTaken},
        LayCase{"ACarriageOffTheBoard", Laid::Cart, {-1.0f, 3.0f}, LayRefusal::CellTaken},
        LayCase{"AStoneOnTheRock", Laid::Stone, {4.0f, 3.0f}, LayRefusal::CellTaken},
        // Next to the player is no place for a carriage: it joins at the tail.
        LayCase{"ACarriageNextToThePlayer", Laid::Cart, {5.0f, 4.0f}, LayRefusal::NotAtTail},
        // A corner only touches the tail: the train would not hang together.
        LayCase{"ACarriageAtTheTailsCorner", Laid::Cart, {2.0f, 2.0f}, LayRefusal::NotAtTail},
        LayCase{"ACarriageTwoCellsFromTheTail", Laid::Cart, {1.0f, 3.0f}, LayRefusal::NotAtTail}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LayingModel, ACarriageLeavesItsSlotTakesTheCellFaceUpAndCouplesAtTheTail) {
    cart->status = CardStatus::Back;
    ASSERT_EQ(model.laying().Lay(cart, {3.0f, 2.0f}), LayRefusal::None);

    EXPECT_EQ(model.At(3.0f, 2.0f), cart);
    EXPECT_EQ(cart->pos, (Vector2{3.0f, 2.0f}));
    EXPECT_EQ(cart->status, CardStatus::Front);
    EXPECT_EQ(player->carriages,
              (std::vector<std::shared_ptr<CarriageCard>>{player, middle, tail, cart}));
    EXPECT_EQ(heldcards::Contents(model.holdings(), *player),
              (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(player->cards.empty());

    const std::vector<LayEvent> laid = model.laying().TakeEvents();
    ASSERT_EQ(laid.size(), 1U);
    EXPECT_EQ(laid[0].card, cart);
    EXPECT_EQ(laid[0].holder, player.get());
    EXPECT_EQ(laid[0].kind, HoldingKind::Backpack);
    EXPECT_EQ(laid[0].slot, 1);
    EXPECT_EQ(laid[0].cell, (Vector2{3.0f, 2.0f}));
    EXPECT_TRUE(laid[0].coupled);
    const std::vector<BoardEvent> board = model.TakeEvents();
    ASSERT_EQ(board.size(), 1U);
    EXPECT_EQ(board[0].change, BoardChange::Coupled);
    EXPECT_EQ(board[0].card, cart);
    const std::vector<HoldingEvent> held = model.holdings().TakeEvents();
    ASSERT_EQ(held.size(), 1U);
    EXPECT_EQ(held[0].change, HoldingChange::Taken);
    EXPECT_EQ(held[0].slot, 1);

    // The tail is the new carriage now: the next one goes beside it.
    EXPECT_EQ(model.laying().CarriageCells(),
              (std::vector<Vector2>{{2.0f, 2.0f}, {3.0f, 1.0f}, {4.0f, 2.0f}}));
}

TEST_F(LayingModel, AFuelTankLaidRaisesTheFuelLimit) {
    auto tank = std::make_shared<CarriageCard>();
    tank->id = ids::kRanLiaoShi;
    const int limit = player->fuelLimit;
    ASSERT_EQ(model.laying().Lay(tank, {2.0f, 3.0f}), LayRefusal::None);
    EXPECT_EQ(player->fuelLimit, limit + 50);
    // It was in no slot, as a card split off a stack is not.
    const std::vector<LayEvent> laid = model.laying().TakeEvents();
    ASSERT_EQ(laid.size(), 1U);
    EXPECT_EQ(laid[0].holder, nullptr);
    EXPECT_EQ(laid[0].slot, -1);
    EXPECT_TRUE(model.holdings().TakeEvents().empty());
}

TEST_F(LayingModel, AnotherCardTakesAnyFreeCellAndCouplesNothing) {
    auto gem = Stone("Gem", 4);
    ASSERT_TRUE(model.holdings().Put(*player, HoldingKind::Backpack, 0, gem, nullptr));
    Drain();
    ASSERT_EQ(model.laying().Lay(gem, {6.0f, 6.0f}), LayRefusal::None);
    EXPECT_EQ(model.At(6.0f, 6.0f), gem);
    EXPECT_EQ(gem->stackCount, 4);
    EXPECT_EQ(player->carriages.size(), 3U);
    EXPECT_EQ(player->cards, (std::vector<CardPtr>{cart}));
    const std::vector<LayEvent> laid = model.laying().TakeEvents();
    ASSERT_EQ(laid.size(), 1U);
    EXPECT_FALSE(laid[0].coupled);
    EXPECT_FALSE(model.HasEvents());
}

TEST_F(LayingModel, AFittedUpgradeLaidTakesItsEffectBack) {
    auto drill = std::make_shared<UpgradeCard>();
    drill->id = "NieHeZuan";
    drill->upgradeType = UpgradeType::Drill;
    const int depth = player->excavationDepth;
    ASSERT_TRUE(model.holdings().Put(*player, HoldingKind::Upgrades, 0, drill, nullptr));
    ASSERT_EQ(player->excavationDepth, depth + 2);
    Drain();

    ASSERT_EQ(model.laying().Lay(drill, {6.0f, 6.0f}), LayRefusal::None);
    EXPECT_EQ(player->excavationDepth, depth);
    EXPECT_TRUE(player->upgrades.empty());
    EXPECT_EQ(model.holdings().SlotsOf(*player, HoldingKind::Upgrades)[0], nullptr);
    const std::vector<LayEvent> laid = model.laying().TakeEvents();
    ASSERT_EQ(laid.size(), 1U);
    EXPECT_EQ(laid[0].kind, HoldingKind::Upgrades);
    EXPECT_EQ(laid[0].slot, 0);
}

}  // namespace
}  // namespace game
