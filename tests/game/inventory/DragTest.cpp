// Dragging interface cards: a tap's info popup, splitting one card off a stack or taking
// the whole stack, the drop slots laid around the train, putting cards on the board, into
// typed upgrade slots and across panels, and a split card that finds no place coming back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerFixture.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/AnchoredPositionFeedback.h"
#include "engine/ui/Text.h"
#include "game/carriage/CardInfo.h"

namespace game::inventorytest {
namespace {

constexpr Vector2 kPlayer{25.0f, 16.0f};
constexpr Vector2 kBelow{25.0f, 17.0f};
/// Empty board away from the train and its drop slots.
constexpr Vector2 kAway{29.0f, 19.0f};

class DragTest : public PointerScene {
protected:
    DragTest() { OpenPlayerPanel(); }

    std::vector<CardInfo*> Popups() const {
        std::vector<CardInfo*> popups;
        carriages().canvas->gameObject().GetComponentsInChildren(popups, false);
        return popups;
    }

    /// The upgrade panel open beside the backpack panel, as the upgrade button opens it.
    void OpenUpgradePanel() {
        player().SwitchUpgragePanel();
        Step();
    }
};

TEST_F(DragTest, ATapShowsTheInfoPopupAboveTheCardAndTheNextPressTakesItAway) {
    UICardDisplay& stones = Carry(playerPanel(), "LittleLightStone", 3);
    const float cardHeight = [&] {
        // Where the card stands in the canvas while it is held, as the popup reads it.
        return stones.rectTransform->CanvasPosition().y - carriages().canvas->rect().center().y;
    }();
    Tap(UiPoint(stones));
    const std::vector<CardInfo*> popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->nameText->text(), stones.card->cardName);
    EXPECT_EQ(popups[0]->descriptionText->text(), stones.card->description);
    const auto* rise = popups[0]->showEffect->GetFeedback<engine::AnchoredPositionFeedback>();
    ASSERT_NE(rise, nullptr);
    EXPECT_NEAR(rise->start.y, cardHeight + 300.0f, 0.5f);
    EXPECT_NEAR(rise->end.y, cardHeight + 400.0f, 0.5f);
    EXPECT_EQ(rise->end.x, 0.0f);
    // The card is back in its slot, whole, and nothing was laid on the board.
    EXPECT_EQ(Held(playerPanel(), 0), &stones);
    EXPECT_EQ(stones.card->stackCount, 3);
    EXPECT_TRUE(board().slotList.empty());

    Tap(CellPoint(kAway));
    Step();
    EXPECT_TRUE(Popups().empty());
}

TEST_F(DragTest, ADragSplitsOneCardOffAndALongPressFirstTakesTheWholeStack) {
    UICardDisplay& rocks = Carry(playerPanel(), "SuiShi", 5);
    const CardPtr record = rocks.card;
    DragAndHold(UiPoint(rocks), CellPoint(kAway));
    // One card travels with the old record; the rest stays in the slot under a new one.
    EXPECT_EQ(record->stackCount, 1);
    EXPECT_EQ(rocks.stackText->text(), "");
    UICardDisplay* rest = Held(playerPanel(), 0);
    ASSERT_NE(rest, nullptr);
    EXPECT_NE(rest, &rocks);
    EXPECT_NE(rest->card, record);
    EXPECT_EQ(rest->card->stackCount, 4);
    EXPECT_EQ(playerRecord().cards, (std::vector<CardPtr>{rest->card}));
    // Released where nothing takes it, the card goes back onto its stack.
    Release(CellPoint(kAway));
    Step(kEffectFrames);
    ASSERT_NE(Held(playerPanel(), 0), nullptr);
    EXPECT_EQ(Held(playerPanel(), 0)->card->stackCount, 5);
    EXPECT_EQ(Contents(playerPanel()), (std::vector<std::string>{"SuiShi", "", "", "", ""}));

    UICardDisplay& stack = *Held(playerPanel(), 0);
    Hold(UiPoint(stack), 0.4f);
    EXPECT_EQ(stack.stackText->text(), "5");  // a long press alone changes nothing
    DragAndHold(UiPoint(stack), CellPoint(kAway));
    EXPECT_EQ(stack.card->stackCount, 5);
    EXPECT_EQ(Held(playerPanel(), 0), &stack);  // the whole stack: no card left behind
    Release(CellPoint(kAway));
}

TEST_F(DragTest, APutDownCardLiesFaceUpOnTheHighlightedCellAndLeavesItsSlot) {
    UICardDisplay& rocks = Carry(playerPanel(), "SuiShi", 5);
    const Vector2 from = UiPoint(rocks);
    Hold(from, 0.4f);
    DragAndHold(from, CellPoint(kBelow));
    ASSERT_FALSE(board().slotList.empty());
    // The slot under the finger is highlighted, and only it.
    int highlighted = 0;
    for (const auto& slot : board().slotList) {
        highlighted += slot->isOverlap ? 1 : 0;
        EXPECT_EQ(slot->isOverlap, slot->pos == kBelow);
    }
    EXPECT_EQ(highlighted, 1);
    Release(CellPoint(kBelow));
    Step();
    const CardPtr put = board().GetCard(kBelow);
    ASSERT_NE(put, nullptr);
    EXPECT_EQ(put->id, "SuiShi");
    EXPECT_EQ(put->stackCount, 5);
    EXPECT_EQ(put->status, CardStatus::Front);
    EXPECT_EQ(Held(playerPanel(), 0), nullptr);
    EXPECT_TRUE(playerRecord().cards.empty());
    EXPECT_TRUE(board().slotList.empty());
}

struct SlotsCase {
    const char* name;
    const char* dragged;
    bool claw;           ///< "ChangJuLiZhuaGou" fitted
    std::size_t slots;   ///< laid around a train of the player and one carriage below
    bool onlyAtTheTail;  ///< every slot next to the last member
};

class DropSlotsTest : public DragTest, public ::testing::WithParamInterface<SlotsCase> {};

TEST_P(DropSlotsTest, DropSlotsAreLaidInTheDiamondsAroundTheTrain) {
    const SlotsCase& c = GetParam();
    Join("RanLiaoShi", kBelow);
    if (c.claw) {
        UICardDisplay& claw = Carry(playerPanel(), "ChangJuLiZhuaGou");
        OpenUpgradePanel();
        playerPanel().uiCardSlots[0]->Remove(claw, false);
        ASSERT_TRUE(upgradePanel().uiCardSlots[3]->Add(claw));  // the first attachment slot
        ASSERT_TRUE(playerRecord().HaveUpgrade("ChangJuLiZhuaGou"));
    }
    UICardDisplay& dragged = Carry(playerPanel(), c.dragged);
    DragAndHold(UiPoint(dragged), CellPoint(kAway));
    const std::vector<Vector2> cells = DropCells();
    EXPECT_EQ(cells.size(), c.slots);
    const Vector2 tail = player().carriageCardDisplays().back()->card->pos;
    for (const Vector2& cell : cells) {
        EXPECT_EQ(board().GetCard(cell), nullptr);
        if (c.onlyAtTheTail) {
            EXPECT_EQ(std::abs(cell.x - tail.x) + std::abs(cell.y - tail.y), 1.0f);
        }
    }
    Release(CellPoint(kAway));
    EXPECT_TRUE(board().slotList.empty());
}

// Player at (25, 16), carriage at (25, 17): each offers its free neighbours (3 each), and
// with the claw the 11 free cells of its diamond of two; a cell both reach gets a slot
// from each.
INSTANTIATE_TEST_SUITE_P(
    Diamonds, DropSlotsTest,
    ::testing::Values(SlotsCase{"ACardNextToEveryMember", "SuiShi", false, 6, false},
                      SlotsCase{"WithTheClawTwoCellsAway", "SuiShi", true, 22, false},
                      SlotsCase{"ACarriageOnlyAtTheTail", "HuCang", false, 3, true},
                      SlotsCase{"ACarriageWithTheClawStillOnlyAtTheTail", "HuCang", true, 3, true}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_F(DragTest, ACarriagePutOnTheBoardJoinsTheTrainAtItsTail) {
    UICardDisplay& hold = Carry(playerPanel(), "HuCang");
    const CardPtr record = hold.card;
    Drag(UiPoint(hold), CellPoint(kBelow));
    Step();
    ASSERT_EQ(player().carriageCardDisplays().size(), 2u);
    CarriageCardDisplay* tail = player().carriageCardDisplays().back().Get();
    EXPECT_EQ(tail->card, record);
    EXPECT_EQ(board().GetCard(kBelow), record);
    // Its view was made with its own backpack panel and initialised.
    auto* backpack = dynamic_cast<BackpackCardDisplay*>(tail);
    ASSERT_NE(backpack, nullptr);
    EXPECT_NE(backpack->backpackDisplay.Get(), nullptr);
    EXPECT_EQ(backpack->backpackCard, record);
    EXPECT_EQ(Contents(playerPanel())[0], "");
}

TEST_F(DragTest, ALaidCarriageLeavesItsSlotAtOnceAndItsCardLastsUntilTheFrameEnds) {
    UICardDisplay& hold = Carry(playerPanel(), "HuCang");
    const CardPtr record = hold.card;
    const engine::Ref<UICardDisplay> dragged(&hold);
    DragAndHold(UiPoint(hold), CellPoint(kBelow));
    engine::PointerEventData release;
    hold.OnPointerUp(release);  // within the frame, as the event system lets go

    EXPECT_EQ(board().GetCard(kBelow), record);
    EXPECT_EQ(playerRecord().carriages.back(), record);
    EXPECT_EQ(board().model().holdings().SpotOf(*record).holder, nullptr);
    EXPECT_EQ(Held(playerPanel(), 0), nullptr);
    EXPECT_TRUE(playerRecord().cards.empty());
    EXPECT_TRUE(static_cast<bool>(dragged)) << "gone before its release was over";
    Step();
    EXPECT_FALSE(static_cast<bool>(dragged));
    EXPECT_TRUE(board().slotList.empty());
}

TEST_F(DragTest, ACarriageReleasedWhereTheTailNoLongerIsGoesBackToItsSlot) {
    UICardDisplay& hold = Carry(playerPanel(), "HuCang");
    const CardPtr record = hold.card;
    DragAndHold(UiPoint(hold), CellPoint(kBelow));
    // The train moves on while the finger is down: the slot laid below it is left behind.
    const Vector2 above{kPlayer.x, kPlayer.y - 1.0f};
    board().MoveCard(board().model().player(), above);
    Release(CellPoint(kBelow));
    Step(kEffectFrames);

    EXPECT_EQ(board().GetCard(kBelow), nullptr);
    EXPECT_EQ(playerRecord().carriages.size(), 1u);
    EXPECT_EQ(Held(playerPanel(), 0), &hold);
    EXPECT_EQ(playerRecord().cards, (std::vector<CardPtr>{record}));
    EXPECT_TRUE(board().slotList.empty());
}

struct FitCase {
    const char* name;
    const char* upgrade;
    std::size_t slot;  ///< of the upgrade panel: Drill, Engine, Detector, Attachment, Attachment
    bool fits;
};

class FitTest : public DragTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitTest, ATypedUpgradeSlotTakesOnlyItsKindAndTheStatisticsFollow) {
    const FitCase& c = GetParam();
    OpenUpgradePanel();
    const PlayerCard before = playerRecord();
    UICardDisplay& upgrade = Carry(playerPanel(), c.upgrade);
    Drag(UiPoint(upgrade), UiPoint(*upgradePanel().uiCardSlots[c.slot]));
    Step(kEffectFrames);
    EXPECT_EQ(Held(upgradePanel(), c.slot) == &upgrade, c.fits);
    EXPECT_EQ(Held(playerPanel(), 0) == &upgrade, !c.fits);
    EXPECT_EQ(playerRecord().upgrades.size(), c.fits ? 1u : 0u);
    const bool changed = playerRecord().excavationDepth != before.excavationDepth ||
                         playerRecord().fuelConsumption != before.fuelConsumption;
    EXPECT_EQ(changed, c.fits);

    // Dragged back into the backpack, the effect is taken back exactly.
    Drag(UiPoint(upgrade), UiPoint(*playerPanel().uiCardSlots[2]));
    Step(kEffectFrames);
    EXPECT_EQ(Held(playerPanel(), 2), &upgrade);
    EXPECT_TRUE(playerRecord().upgrades.empty());
    EXPECT_EQ(playerRecord().excavationDepth, before.excavationDepth);
    EXPECT_EQ(playerRecord().fuelConsumption, before.fuelConsumption);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, FitTest,
    ::testing::Values(FitCase{"ADrillInTheDrillSlot", "YuanTieZuan", 0, true},
                      FitCase{"AnEngineInTheEngineSlot", "Nie2XingFaDongJi", 1, true},
                      FitCase{"AnEngineInTheDrillSlot", "Nie2XingFaDongJi", 0, false},
                      FitCase{"ARockInTheDrillSlot", "SuiShi", 0, false}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_F(DragTest, AFittedUpgradePutOnTheBoardTakesItsEffectBack) {
    OpenUpgradePanel();
    const int depth = playerRecord().excavationDepth;
    UICardDisplay& drill = Carry(playerPanel(), "NieHeZuan");
    Drag(UiPoint(drill), UiPoint(*upgradePanel().uiCardSlots[0]));
    Step(kEffectFrames);
    ASSERT_EQ(playerRecord().excavationDepth, depth + 2);
    Drag(UiPoint(drill), CellPoint(kBelow));
    Step();
    EXPECT_EQ(playerRecord().excavationDepth, depth);
    EXPECT_TRUE(playerRecord().upgrades.empty());
    ASSERT_NE(board().GetCard(kBelow), nullptr);
    EXPECT_EQ(board().GetCard(kBelow)->id, "NieHeZuan");
}

TEST_F(DragTest, AWholeCardMovesBetweenTwoOpenBackpacksAndItsRecordWithIt) {
    auto& hold = Join<BackpackCardDisplay>("HuCang", kBelow);
    BackpackDisplay& other = *hold.backpackDisplay;
    // Both open at once: the second one shown by hand, above the first (backpack panels
    // share their place, as only one opens at a time).
    other.SetCarriageActive(true);
    auto* place = other.gameObject().GetComponent<engine::RectTransform>();
    place->SetAnchoredPosition(place->anchoredPosition() + Vector2{0.0f, 700.0f});
    Step();
    UICardDisplay& ore = Carry(playerPanel(), "YuanTie");
    const CardPtr record = ore.card;
    Drag(UiPoint(ore), UiPoint(*other.uiCardSlots[1]));
    Step(kEffectFrames);
    EXPECT_EQ(Held(other, 1), &ore);
    EXPECT_TRUE(playerRecord().cards.empty());
    EXPECT_EQ(hold.backpackCard->cards, (std::vector<CardPtr>{record}));
}

TEST_F(DragTest, AStackDroppedOnATakenSlotIsNeitherMergedNorSwappedAndTheModelHoldsWhatIsShown) {
    UICardDisplay& rocks = Carry(playerPanel(), "SuiShi", 3);
    UICardDisplay& more = Carry(playerPanel(), "SuiShi", 2);
    const Holdings& holdings = board().model().holdings();
    const auto& slots = holdings.SlotsOf(playerRecord(), HoldingKind::Backpack);
    // Held long enough to take the whole stack, then dropped onto the other.
    Hold(UiPoint(more), 0.4f);
    Drag(UiPoint(more), UiPoint(rocks));
    Step(kEffectFrames);
    EXPECT_EQ(Held(playerPanel(), 0), &rocks);
    EXPECT_EQ(Held(playerPanel(), 1), &more);
    EXPECT_EQ(rocks.card->stackCount, 3);
    EXPECT_EQ(more.card->stackCount, 2);

    // Into a free slot: the model's slot is the panel's.
    Hold(UiPoint(more), 0.4f);
    Drag(UiPoint(more), UiPoint(*playerPanel().uiCardSlots[3]));
    Step(kEffectFrames);
    EXPECT_EQ(Held(playerPanel(), 3), &more);
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(slots[3], more.card);
    EXPECT_EQ(playerRecord().cards, (std::vector<CardPtr>{rocks.card, more.card}));
}

TEST_F(DragTest, ASplitCardWithNoRoomLeftGoesToAnotherBackpackOfTheTrainElseAboveItsLimit) {
    auto& hold = Join<BackpackCardDisplay>("HuCang", kBelow);
    // A stack one above its limit (stacks take cards in uncapped) in a full backpack: once
    // a card is split off, the rest is full and the backpack has no slot for it.
    UICardDisplay& rocks = Carry(playerPanel(), "SuiShi", 11);
    Fill(playerPanel());
    Drag(UiPoint(rocks), CellPoint(kAway));
    Step(kEffectFrames);
    EXPECT_EQ(Contents(*hold.backpackDisplay)[0], "SuiShi");
    EXPECT_EQ(Held(*hold.backpackDisplay, 0)->card->stackCount, 1);
    EXPECT_EQ(Held(playerPanel(), 0)->card->stackCount, 10);

    // With every backpack full it goes back onto its stack, above the limit: never lost.
    Fill(*hold.backpackDisplay);
    UICardDisplay& stack = *Held(playerPanel(), 0);
    stack.AddStack(1);
    Drag(UiPoint(stack), CellPoint(kAway));
    Step(kEffectFrames);
    ASSERT_NE(Held(playerPanel(), 0), nullptr);
    EXPECT_EQ(Held(playerPanel(), 0)->card->stackCount, 11);
    EXPECT_EQ(playerRecord().cards.size(), 5u);
}

TEST_F(DragTest, ASplitCardFromAnUpgradeSlotGoesBackIntoItsSlot) {
    OpenUpgradePanel();
    // Upgrades do not stack; this one is made to, to have a stack to split.
    UICardDisplay& drills = Carry(playerPanel(), "YuanTieZuan", 3);
    drills.card->canStack = true;
    ASSERT_TRUE(playerPanel().uiCardSlots[0]->cardDisplay.Get() == &drills);
    playerPanel().uiCardSlots[0]->Remove(drills, false);
    ASSERT_TRUE(upgradePanel().uiCardSlots[0]->Add(drills));
    const int depth = playerRecord().excavationDepth;

    Drag(UiPoint(drills), CellPoint(kAway));
    Step(kEffectFrames);
    UICardDisplay* back = Held(upgradePanel(), 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->card->stackCount, 3);
    // Fitted once, as before.
    EXPECT_EQ(playerRecord().upgrades.size(), 1u);
    EXPECT_EQ(playerRecord().excavationDepth, depth);
}

}  // namespace
}  // namespace game::inventorytest
