// The backpack panel: where a card can go (a stack of the same name with room, or the
// first free slot), taking board cards and free interface cards in, and opening one
// backpack panel at a time from the carriages' clicks.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TrainFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/record/ObjectCard.h"

namespace game::traintest {
namespace {

// Checks where the player's panel puts a card and which backpack panel is open, using the scene
// helpers of TrainScene. Hold places a given record in a slot so that a test controls its name,
// count and limit, and IndexOf turns a slot pointer into an index that can be compared. The
// stacking rule is run from a table of cases, then CardIntoBackpack is tried with board cards and
// with free interface cards. Outcomes are read from both sides, the panel's slots and the player's
// record, which have to agree.
class BackpackPanelTest : public TrainScene {
protected:
    /// Puts `card` itself into the first free slot of the player's panel.
    UICardDisplay& Hold(const CardPtr& card) {
        // GetLastSlot gives nullptr when the panel is full, so a free slot must exist before Hold
        // is called.
        UICardSlot& slot = *playerPanel().GetLastSlot();
        UICardDisplay* uiCard =
            carriages().CreateUICard(card, {}, slot.gameObject(), &playerPanel());
        EXPECT_TRUE(slot.Add(*uiCard));
        return *uiCard;
    }

    /// The index of a slot of the player's panel, or none.
    std::optional<std::size_t> IndexOf(const UICardSlot* slot) const {
        const auto& slots = playerPanel().uiCardSlots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // The null check keeps "no slot" apart from an entry whose reference is empty: without
            // it the two would compare equal and nullptr would yield an index.
            if (slots[i].Get() == slot && slot != nullptr) {
                return i;
            }
        }
        return std::nullopt;
    }
};

// One row of the stacking table: the cards held beforehand, the card offered, and the index of the
// slot that should take it, or nullopt when no stack may.
struct StackCase {
    const char* name;
    std::vector<CardPtr> held;  ///< in slot order
    CardPtr incoming;
    std::optional<std::size_t> slot;
};

// The parameter is an index into StackCases(), not the case itself, so each test builds its own
// card records and cannot see counts changed by another.
class StackTableTest : public BackpackPanelTest, public ::testing::WithParamInterface<int> {};

// Builds new records on each call. It runs while the tests are being registered, for their number
// and names, and again inside each test, so it must not depend on a scene.
std::vector<StackCase> StackCases() {
    // Identifier and name are set separately because stacks match by name: "Rock" and "Rock2",
    // both named "rock", share a stack, while "Rock" named "stone" does not join it.
    const auto S = [](const char* id, const char* name, bool canStack, int count, int limit = 10) {
        auto card = std::make_shared<ObjectCard>();
        card->id = id;
        card->cardName = name;
        card->canStack = canStack;
        card->stackCount = count;
        card->stackLimit = limit;
        return CardPtr(card);
    };
    return {
        {"BelowTheLimit", {S("Rock", "rock", true, 9)}, S("Rock", "rock", true, 1), 0},
        {"AtTheLimit", {S("Rock", "rock", true, 10)}, S("Rock", "rock", true, 1), std::nullopt},
        {"SameNameOtherIdentifier", {S("Rock", "rock", true, 3)}, S("Rock2", "rock", true, 1), 0},
        {"SameIdentifierOtherName",
         {S("Rock", "rock", true, 3)},
         S("Rock", "stone", true, 1),
         std::nullopt},
        {"IncomingCannotStack",
         {S("Rock", "rock", true, 3)},
         S("Rock", "rock", false, 1),
         std::nullopt},
        // Only the incoming card's flag is asked.
        {"HeldCannotStack", {S("Rock", "rock", false, 1)}, S("Rock", "rock", true, 1), 0},
        {"FirstFullSecondNot",
         {S("Rock", "rock", true, 10), S("Ore", "ore", true, 1), S("Rock", "rock", true, 4)},
         S("Rock", "rock", true, 1),
         2},
        // The held record's own limit counts, not the incoming one's.
        {"HeldLimitCounts",
         {S("Rock", "rock", true, 5, 5)},
         S("Rock", "rock", true, 1, 10),
         std::nullopt},
        {"AboveTheLimitIsFull",
         {S("Rock", "rock", true, 11)},
         S("Rock", "rock", true, 1),
         std::nullopt},
    };
}

TEST_P(StackTableTest, AStackTakesACardOfTheSameNameWhileItIsBelowItsLimit) {
    // Taken by value on purpose: the vector is a temporary that is gone after this statement, and
    // a reference into it would dangle.
    const StackCase c = StackCases()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    // Each card goes into the first free slot, so the position in `held` is also the slot index.
    // In FirstFullSecondNot the full rock in slot 0 and the ore in slot 1 are passed over, and
    // slot 2 is the answer.
    for (const CardPtr& card : c.held) {
        Hold(card);
    }
    EXPECT_EQ(IndexOf(playerPanel().CanStackSlot(*c.incoming)), c.slot);
}

// The end of Range is exclusive, so nine cases give the indices 0 to 8. A row added to the table
// becomes a test by itself; its name must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StackTableTest,
                         ::testing::Range(0, static_cast<int>(StackCases().size())),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(
                                 StackCases()[static_cast<std::size_t>(param.param)].name);
                         });

// Despite its name, GetLastSlot answers with the lowest free index: with slots 1 and 3 emptied it
// gives 1. With no slot free it gives nullptr.
TEST_F(BackpackPanelTest, TheLastSlotIsTheFirstFreeOne) {
    std::vector<UICardDisplay*> held;
    for (int i = 0; i < 5; ++i) {
        held.push_back(&Carry(playerPanel(), "YuanTieZuan"));
    }
    EXPECT_EQ(playerPanel().GetLastSlot(), nullptr) << "full";
    playerPanel().uiCardSlots[3]->Remove(*held[3], true);
    playerPanel().uiCardSlots[1]->Remove(*held[1], true);
    EXPECT_EQ(IndexOf(playerPanel().GetLastSlot()), 1u);
}

// The limit is asked before adding, not after: 9 is below 10, so the board's 2 are added whole and
// the stack ends at 11. Nothing is split off into a second slot.
TEST_F(BackpackPanelTest, AStackCheckedBelowItsLimitTakesTheWholeBoardStack) {
    UICardDisplay& stack = Carry(playerPanel(), "SuiShi", 9);
    CardDisplay& rocks = Place("SuiShi", {26.0f, 16.0f}, 2);
    playerPanel().CardIntoBackpack(rocks.card);
    EXPECT_EQ(stack.card->stackCount, 11);
    EXPECT_EQ(stack.stackText->text(), "11");
    EXPECT_EQ(playerRecord().SlotNum(), 1) << "the board record is not kept";

    // Full now: the next one goes into a free slot, as an interface card for its own record.
    CardDisplay& more = Place("SuiShi", {26.0f, 17.0f});
    playerPanel().CardIntoBackpack(more.card);
    EXPECT_EQ(stack.card->stackCount, 11);
    ASSERT_TRUE(playerPanel().uiCardSlots[1]->HasCard());
    UICardDisplay& made = *playerPanel().uiCardSlots[1]->cardDisplay;
    // The interface card points at the very record the board card had, not a copy, so a change to
    // the count is seen through both.
    EXPECT_EQ(made.card, more.card);
    EXPECT_EQ(made.backpackDisplay.Get(), &playerPanel());
    EXPECT_EQ(made.stackText->text(), "") << "a single card shows no count";
    EXPECT_EQ(made.front->sprite(), more.card->frontSprite);
    EXPECT_EQ(playerRecord().cards, (std::vector<CardPtr>{stack.card, more.card}));
    // The new card needs some frames to reach its place; its position is compared after they have
    // passed.
    Step(kEffectFrames);
    EXPECT_EQ(made.rectTransform->anchoredPosition(), Vector2(0.0f, 0.0f)) << "in its slot";
}

TEST_F(BackpackPanelTest, AFullBackpackWithoutAStackTakesNothing) {
    Fill(playerPanel());
    // A copy, taken before the attempt. Comparing the vectors compares pointers, so the same
    // records must still stand in the same order.
    const std::vector<CardPtr> before = playerRecord().cards;
    CardDisplay& rock = Place("SuiShi", {26.0f, 16.0f});
    playerPanel().CardIntoBackpack(rock.card);
    EXPECT_EQ(playerRecord().cards, before);
}

// The cards are created directly under the canvas, outside any slot. With 4 in the stack the first
// merges and makes 5, and its slot reference stays empty. Once the stack is full, the second takes
// slot 1 itself and is moved under that slot's object, with no new interface card made in its
// stead.
TEST_F(BackpackPanelTest, AFreeInterfaceCardMergesIntoAStackOrTakesAFreeSlot) {
    UICardDisplay& stack = Carry(playerPanel(), "SuiShi", 4);
    engine::GameObject& canvas = carriages().canvas->gameObject();
    UICardDisplay* single = carriages().CreateUICard(Record("SuiShi"), {}, canvas, &playerPanel());
    ASSERT_NE(single, nullptr);
    playerPanel().CardIntoBackpack(*single);
    EXPECT_EQ(stack.card->stackCount, 5);
    EXPECT_FALSE(single->uiCardSlot) << "merged: left for its caller to destroy";

    // Sets the stack to its limit directly, so the next card of the same name has to find a free
    // slot.
    stack.card->stackCount = 10;
    UICardDisplay* another = carriages().CreateUICard(Record("SuiShi"), {}, canvas, &playerPanel());
    playerPanel().CardIntoBackpack(*another);
    EXPECT_EQ(stack.card->stackCount, 10);
    EXPECT_EQ(playerPanel().uiCardSlots[1]->cardDisplay.Get(), another);
    EXPECT_EQ(another->gameObject().parent(), &playerPanel().uiCardSlots[1]->gameObject());
    EXPECT_EQ(playerRecord().cards, (std::vector<CardPtr>{stack.card, another->card}));
}

TEST_F(BackpackPanelTest, ClickingABackpackCarriageOpensItsPanelAndClosesTheOthers) {
    auto& a = Join<BackpackCardDisplay>("HuCang", {24.0f, 16.0f});
    auto& b = Join<BackpackCardDisplay>("HuCang", {23.0f, 16.0f});
    BackpackDisplay& panelA = *a.backpackDisplay;
    BackpackDisplay& panelB = *b.backpackDisplay;

    // Opens the player's own panel first, so that the click on a carriage has something to close.
    player().OnClick();
    EXPECT_TRUE(playerPanel().IsShown());
    a.OnClick();
    EXPECT_TRUE(panelA.IsShown());
    EXPECT_FALSE(playerPanel().IsShown());
    EXPECT_FALSE(panelB.IsShown());
    // Drawn above the other panels.
    const engine::GameObject& area = *panelA.gameObject().parent();
    // Siblings are drawn in order, so the last child of the shared area lies on top; opening a
    // panel has to move it there.
    EXPECT_EQ(area.child(area.childCount() - 1), &panelA.gameObject());

    b.OnClick();
    EXPECT_FALSE(panelA.IsShown());
    EXPECT_TRUE(panelB.IsShown());
    // A second click on the carriage whose panel is open closes it, and no panel closed earlier
    // comes back.
    b.OnClick();
    EXPECT_FALSE(panelB.IsShown());
    EXPECT_FALSE(panelA.IsShown());
    EXPECT_FALSE(playerPanel().IsShown());
}

}  // namespace
}  // namespace game::traintest
