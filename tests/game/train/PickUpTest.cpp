// Taking a board card up into the train: the first backpack with room in train order, a
// full backpack that still has a stack with room, no room at all; and the two questions
// crafting asks of the train.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrainFixture.h"

namespace game::traintest {
namespace {

/// Next to the player, where a dug card lies.
constexpr Vector2 kDug{26.0f, 16.0f};

class PickUpTest : public TrainScene {
protected:
    BackpackCardDisplay& HoldA() { return Join<BackpackCardDisplay>("HuCang", kA); }
    BackpackCardDisplay& HoldB() { return Join<BackpackCardDisplay>("HuCang", kB); }
    static BackpackDisplay& Panel(BackpackCardDisplay& hold) { return *hold.backpackDisplay; }
};

TEST_F(PickUpTest, ADugCardGoesIntoThePlayersOwnBackpackFirst) {
    BackpackCardDisplay& a = HoldA();
    CardDisplay& ore = Place("YuanTie", kDug, 2);
    const CardPtr record = ore.card;
    ASSERT_TRUE(player().AllCanPickUp(ore));

    player().PickUp(ore);
    ASSERT_EQ(Contents(playerPanel())[0], "YuanTie");
    EXPECT_EQ(playerPanel().uiCardSlots[0]->cardDisplay->card, record) << "the record is shared";
    EXPECT_EQ(playerRecord().cards, (std::vector<CardPtr>{record}));
    EXPECT_EQ(Contents(Panel(a)), std::vector<std::string>(5, ""));
    // The board view glides onto the player; the player keeps its cell in the grid.
    EXPECT_EQ(record->pos, kP0);
    EXPECT_EQ(board().GetCard(kP0), board().player());
    EXPECT_EQ(board().GetCard(kDug), nullptr);
    Step(kEffectFrames);
    EXPECT_EQ(ViewPlace(ore), board().PosCconversion(kP0));
    EXPECT_EQ(playerPanel().uiCardSlots[0]->cardDisplay->stackText->text(), "2");
}

TEST_F(PickUpTest, CarriagesBehindTakeWhatTheBackpacksAheadCannot) {
    BackpackCardDisplay& a = HoldA();
    BackpackCardDisplay& b = HoldB();
    Fill(playerPanel());
    CardDisplay& first = Place("SuiShi", kDug);
    player().PickUp(first);
    EXPECT_EQ(Contents(Panel(a))[0], "SuiShi");
    EXPECT_EQ(first.card->pos, kA);
    EXPECT_EQ(board().GetCard(kA), a.card);

    Fill(Panel(a));
    CardDisplay& second = Place("YuanNie", {26.0f, 17.0f});
    player().PickUp(second);
    EXPECT_EQ(Contents(Panel(b))[0], "YuanNie");
    EXPECT_EQ(second.card->pos, kB);
    EXPECT_EQ(board().GetCard(kB), b.card);
}

TEST_F(PickUpTest, AFullBackpackStillTakesACardOntoAStackWithRoom) {
    BackpackCardDisplay& a = HoldA();
    Carry(playerPanel(), "SuiShi", 4);
    Fill(playerPanel());
    CardDisplay& rock = Place("SuiShi", kDug);
    player().PickUp(rock);
    EXPECT_EQ(playerPanel().uiCardSlots[0]->cardDisplay->card->stackCount, 5);
    EXPECT_EQ(Contents(Panel(a)), std::vector<std::string>(5, ""));
    EXPECT_EQ(playerRecord().SlotNum(), 5) << "a merged card takes no slot";

    // A stack at its limit is full: the next rock goes on to the carriage.
    playerPanel().uiCardSlots[0]->cardDisplay->card->stackCount = 10;
    CardDisplay& more = Place("SuiShi", kDug);
    player().PickUp(more);
    EXPECT_EQ(playerPanel().uiCardSlots[0]->cardDisplay->card->stackCount, 10);
    EXPECT_EQ(Contents(Panel(a))[0], "SuiShi");
}

TEST_F(PickUpTest, WithNoRoomAnywhereNothingHappens) {
    BackpackCardDisplay& a = HoldA();
    Fill(playerPanel());
    Fill(Panel(a));
    CardDisplay& rock = Place("SuiShi", kDug);
    EXPECT_FALSE(player().AllCanPickUp(rock));
    const std::vector<std::string> before = Contents(playerPanel());

    player().PickUp(rock);
    EXPECT_EQ(rock.card->pos, kDug);
    EXPECT_EQ(board().GetCard(kDug), rock.card);
    EXPECT_EQ(Contents(playerPanel()), before);
    EXPECT_EQ(Contents(Panel(a)), before);
}

TEST_F(PickUpTest, ACarriageTakenUpAfterLeavingTheTrainLeavesItsOldCellToTheNextMember) {
    BackpackCardDisplay& a = HoldA();
    BackpackCardDisplay& b = HoldB();
    // An unload: the carriage leaves, the one behind closes the gap, then it is packed.
    player().RemoveCarriage(a);
    ASSERT_EQ(b.card->pos, kA);
    ASSERT_EQ(a.card->pos, kA);

    player().PickUp(a);
    EXPECT_EQ(Contents(playerPanel())[0], "HuCang");
    EXPECT_EQ(board().GetCard(kA), b.card) << "the member that moved up keeps its new cell";
    EXPECT_EQ(board().GetCard(kP0), board().player());
}

TEST_F(PickUpTest, OnlyBackpacksTakeCardsUp) {
    Fill(playerPanel());
    Join("RanLiaoShi", kA);  // a carriage without a store
    CardDisplay& rock = Place("SuiShi", kDug);
    EXPECT_FALSE(player().AllCanPickUp(rock));
    HoldB();
    EXPECT_TRUE(player().AllCanPickUp(rock));
}

TEST_F(PickUpTest, TheCountOfACardAddsEveryStackOfItsIdentifierInEveryBackpack) {
    BackpackCardDisplay& a = HoldA();
    Carry(playerPanel(), "YuanTie", 3);
    Carry(playerPanel(), "SuiShi", 6);
    Carry(Panel(a), "SuiShi", 1);
    Carry(Panel(a), "YuanTie", 4);
    // Asked with a record of its own: matched by identifier, not by record.
    EXPECT_EQ(player().GetCardHaveNumber(*Record("YuanTie")), 7);
    EXPECT_EQ(player().GetCardHaveNumber(*Record("SuiShi")), 7);
    EXPECT_EQ(player().GetCardHaveNumber(*Record("YuanNie")), 0);

    // A destroyed interface card no longer counts.
    engine::GameObject& gone = Panel(a).uiCardSlots[1]->cardDisplay->gameObject();
    scene.Destroy(gone);
    Step();
    EXPECT_EQ(player().GetCardHaveNumber(*Record("YuanTie")), 3);
}

TEST_F(PickUpTest, ThereIsAFreeSlotUntilEveryBackpackPanelIsFull) {
    BackpackCardDisplay& a = HoldA();
    EXPECT_TRUE(player().AllHaveSlot());
    Fill(playerPanel());
    EXPECT_TRUE(player().AllHaveSlot()) << "the carriage has room";
    Carry(Panel(a), "SuiShi", 1);
    Fill(Panel(a));
    // A stack with room is not a slot.
    EXPECT_FALSE(player().AllHaveSlot());

    UICardSlot& last = *Panel(a).uiCardSlots[4];
    last.Remove(*last.cardDisplay, true);
    EXPECT_TRUE(player().AllHaveSlot());
}

}  // namespace
}  // namespace game::traintest
