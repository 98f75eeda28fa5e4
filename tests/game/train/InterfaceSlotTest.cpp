// Interface slots and cards: which slot takes which card, the records kept as cards come
// and go (one entry per occupied slot), the stack count, the glide into place, and the
// ways an interface card is made.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TrainFixture.h"
#include "engine/core/Log.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/record/UpgradeCard.h"

namespace game::traintest {
namespace {

// Checks that slots, cards and records agree as interface cards enter, leave and move between
// panels. Cards arrive in two ways: Loose makes one under the canvas for a test to Add itself,
// while Carry puts one straight into a backpack's first free slot. After a change the tests
// compare playerRecord().cards with Held, which reads the slots back in order, so a missing,
// doubled or misplaced entry fails. The parameterised fixtures build on this class and share its
// helpers. Destroyed cards leave their slot and record first, and their objects go at the end of
// the frame, so a Step comes before checks on engine::Ref handles.
class InterfaceSlotTest : public TrainScene {
protected:
    UpgradeDisplay& upgradePanel() const { return *player().upgradeDisplay; }
    engine::GameObject& canvasObject() const { return carriages().canvas->gameObject(); }

    /// A free interface card for a copy of `id`, made for `panel`, under the canvas.
    UICardDisplay& Loose(const std::string& id, CarriageDisplay* panel = nullptr) {
        UICardDisplay* uiCard = carriages().CreateUICard(Record(id), {}, canvasObject(), panel);
        // Not ASSERT_NE: that macro returns without a value, which does not compile in a function
        // returning a reference.
        EXPECT_NE(uiCard, nullptr);
        return *uiCard;
    }

    /// Cards held by the player's backpack slots, in slot order.
    std::vector<CardPtr> Held() const {
        std::vector<CardPtr> held;
        for (const auto& slot : playerPanel().uiCardSlots) {
            // Free slots are skipped, so with cards in slots 0 and 2 the result has two entries.
            // The entries are the shared records themselves, so two cards of one identifier still
            // compare as different.
            if (slot->HasCard()) {
                held.push_back(slot->cardDisplay->card);
            }
        }
        return held;
    }

    // The index is not checked and must be below the panel's slot count. The slot is looked up on
    // each call, so it stays right after RefreshSlot changes the row.
    UICardSlot& BackpackSlot(std::size_t i) const { return *playerPanel().uiCardSlots[i]; }
    UICardSlot& UpgradeSlot(std::size_t i) const { return *upgradePanel().uiCardSlots[i]; }
};

// One question to a slot: slotKind and slotId become its limits, taken puts a "SuiShi" in it
// first, and takes is the answer expected for a copy of cardId.
struct AcceptCase {
    const char* name;
    UpgradeType slotKind;
    const char* slotId;
    bool taken;
    const char* cardId;  ///< from the catalogue: "SuiShi" plain, "YuanTieZuan" a drill, ...
    bool takes;
};

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class AcceptanceTest : public InterfaceSlotTest,
                       public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(AcceptanceTest, ASlotTakesCardsByItsKindOrItsIdentifier) {
    const AcceptCase& c = GetParam();
    UICardSlot& slot = BackpackSlot(0);
    slot.canUseUpgrade = c.slotKind;
    slot.canUseCardID = c.slotId;
    // The occupant goes in after the limits are set, and Add must still succeed. In TakenDrillSlot
    // a plain "SuiShi" enters a Drill slot, although DrillSlotPlainCard shows CanUseCardType
    // refusing that pair. Add therefore does not apply the kind limit; code that needs it has to
    // ask CanUseCardType first.
    if (c.taken) {
        ASSERT_TRUE(slot.Add(Loose("SuiShi", &playerPanel())));
    }
    EXPECT_EQ(slot.CanUseCardType(Loose(c.cardId)), c.takes);
}

// Each taken case repeats one that is accepted while the slot is free, so only the occupant can
// explain the refusal: TakenSlot mirrors PlainSlotPlainCard, and TakenDrillSlot mirrors
// DrillSlotDrill.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptanceTest,
    ::testing::Values(
        AcceptCase{"PlainSlotPlainCard", UpgradeType::All, "", false, "SuiShi", true},
        AcceptCase{"PlainSlotUpgrade", UpgradeType::All, "", false, "YuanTieZuan", true},
        AcceptCase{"TakenSlot", UpgradeType::All, "", true, "SuiShi", false},
        AcceptCase{"DrillSlotDrill", UpgradeType::Drill, "", false, "YuanTieZuan", true},
        AcceptCase{"DrillSlotEngine", UpgradeType::Drill, "", false, "Nie2XingFaDongJi", false},
        AcceptCase{"DrillSlotPlainCard", UpgradeType::Drill, "", false, "SuiShi", false},
        AcceptCase{"TakenDrillSlot", UpgradeType::Drill, "", true, "YuanTieZuan", false},
        AcceptCase{"IdentifierSlotThatCard", UpgradeType::All, "SuiShi", false, "SuiShi", true},
        AcceptCase{"IdentifierSlotOtherCard", UpgradeType::All, "SuiShi", false, "YuanTie", false},
        // With an identifier set, the identifier alone decides, whatever the kind.
        AcceptCase{"IdentifierOverKind", UpgradeType::Engine, "YuanTieZuan", false, "YuanTieZuan",
                   true},
        AcceptCase{"IdentifierRefusesItsKind", UpgradeType::Drill, "SuiShi", false, "NieHeZuan",
                   false}),
    [](const ::testing::TestParamInfo<AcceptCase>& param) {
        // The name becomes the last part of the test's name, so it must be unique in the list and
        // hold only letters, digits and underscores.
        return std::string(param.param.name);
    });

TEST_F(InterfaceSlotTest, AddingLinksBothWaysPlacesTheCardAndRecordsIt) {
    UICardDisplay& card = Loose("SuiShi", &playerPanel());
    // Moved away from the origin first; otherwise the check for (0, 0) below would pass even if
    // Add left the position alone.
    card.rectTransform->SetAnchoredPosition({300.0f, -200.0f});
    UICardSlot& slot = BackpackSlot(2);
    ASSERT_TRUE(slot.Add(card));
    EXPECT_EQ(slot.cardDisplay.Get(), &card);
    EXPECT_EQ(card.uiCardSlot.Get(), &slot);
    EXPECT_EQ(card.gameObject().parent(), &slot.gameObject());
    EXPECT_EQ(card.rectTransform->anchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(playerRecord().cards, (std::vector<CardPtr>{card.card}));
}

TEST_F(InterfaceSlotTest, ATakenSlotRefusesWithALogLineAndChangesNothing) {
    UICardSlot& slot = BackpackSlot(0);
    UICardDisplay& first = Loose("SuiShi", &playerPanel());
    ASSERT_TRUE(slot.Add(first));
    UICardDisplay& second = Loose("YuanTie", &playerPanel());
    // Neither the slot's (0, 0) nor the place where Loose puts a card, so a refused Add that still
    // moved the card would show.
    second.rectTransform->SetAnchoredPosition({50.0f, 60.0f});

    EXPECT_FALSE(slot.Add(second));
    // The fixture clears the log once the game has started, so this line comes from the refused
    // Add and not from the scene's start.
    EXPECT_TRUE(engine::Debug::Contains("槽位重复"));
    EXPECT_EQ(slot.cardDisplay.Get(), &first);
    EXPECT_FALSE(second.uiCardSlot);
    EXPECT_EQ(second.gameObject().parent(), &canvasObject());
    EXPECT_EQ(second.rectTransform->anchoredPosition(), Vector2(50.0f, 60.0f));
    EXPECT_EQ(playerRecord().cards, (std::vector<CardPtr>{first.card}));
}

TEST_F(InterfaceSlotTest, TheRecordsKeepOneEntryPerOccupiedSlot) {
    std::vector<UICardDisplay*> cards;
    // The second "SuiShi" gets a slot and a record of its own: Carry does not merge it into the
    // first, so four cards give four entries.
    for (const char* id : {"SuiShi", "YuanTie", "YuanNie", "SuiShi"}) {
        cards.push_back(&Carry(playerPanel(), id));
        EXPECT_EQ(playerRecord().cards, Held());
    }
    // Taken out without being destroyed: the card lives on and remembers its slot.
    const engine::Ref<UICardDisplay> second(cards[1]);
    BackpackSlot(1).Remove(*cards[1], false);
    EXPECT_EQ(playerRecord().cards, Held());
    EXPECT_FALSE(BackpackSlot(1).HasCard());
    // The link back to the slot outlives the removal. To learn whether a card is held, ask the
    // slot's cardDisplay; the card's uiCardSlot only names the slot it was last added to.
    EXPECT_EQ(cards[1]->uiCardSlot.Get(), &BackpackSlot(1));
    // Lets a frame end, since a wrongly requested destruction would only take effect then.
    Step();
    ASSERT_TRUE(second) << "still alive";

    // Into another panel's slot: the record moves from one backpack's list to the other's.
    auto& hold = Join<BackpackCardDisplay>("HuCang", {24.0f, 16.0f});
    // The card was made for the player's panel, yet its record goes to the hold's list: the panel
    // of the receiving slot decides.
    ASSERT_TRUE(hold.backpackDisplay->uiCardSlots[0]->Add(*cards[1]));
    EXPECT_EQ(hold.backpackCard->cards, (std::vector<CardPtr>{cards[1]->card}));
    EXPECT_EQ(playerRecord().cards, Held());

    const engine::Ref<UICardDisplay> first(cards[0]);
    BackpackSlot(0).Remove(*cards[0], true);
    EXPECT_EQ(playerRecord().cards, Held());
    // Four were carried, one moved to the hold and one was destroyed, which leaves two.
    EXPECT_EQ(playerRecord().SlotNum(), 2);
    Step();
    EXPECT_FALSE(first) << "destroyed at the end of the frame";
}

TEST_F(InterfaceSlotTest, ADestroyedInterfaceCardFreesItsSlotAndItsRecord) {
    Fill(playerPanel());
    UICardDisplay& gone = *BackpackSlot(3).cardDisplay;
    // Holding the record keeps it alive after its card is gone, so the count below searches for a
    // record that still exists.
    const CardPtr record = gone.card;
    CardDisplay& rock = Place("SuiShi", {26.0f, 16.0f});
    // Fill uses cards that do not stack with the rock, so the rock could only go into a free slot
    // and there is none yet.
    ASSERT_FALSE(player().CanPickUp(rock));

    // Destroys the object directly, without a call to the slot's Remove; the slot and the record
    // still have to be cleared.
    scene.Destroy(gone.gameObject());
    Step();
    EXPECT_FALSE(BackpackSlot(3).HasCard());
    EXPECT_EQ(playerPanel().GetLastSlot(), &BackpackSlot(3));
    EXPECT_EQ(std::count(playerRecord().cards.begin(), playerRecord().cards.end(), record), 0);
    EXPECT_EQ(playerRecord().cards, Held());
    EXPECT_TRUE(player().CanPickUp(rock));
}

TEST_F(InterfaceSlotTest, UpgradeSlotsRecordFittedUpgradesOnly) {
    UICardDisplay& drill = Loose("YuanTieZuan", &upgradePanel());
    EXPECT_FALSE(drill.backpackDisplay) << "made for another kind of panel";
    ASSERT_TRUE(UpgradeSlot(0).Add(drill));
    ASSERT_EQ(playerRecord().upgrades.size(), 1u);
    EXPECT_EQ(playerRecord().upgrades[0], drill.card);
    EXPECT_TRUE(playerRecord().cards.empty()) << "an upgrade panel is not a backpack";

    // A plain card in a slot without limits is held, never fitted.
    UpgradeSlot(4).canUseUpgrade = UpgradeType::All;
    UICardDisplay& rock = Loose("SuiShi", &upgradePanel());
    ASSERT_TRUE(UpgradeSlot(4).Add(rock));
    EXPECT_EQ(playerRecord().upgrades.size(), 1u);
    // Frees slot 4 for the hook further down. The fitted list stays at one entry because the rock
    // never entered it.
    UpgradeSlot(4).Remove(rock, false);
    EXPECT_EQ(playerRecord().upgrades.size(), 1u);

    // Moved to another upgrade slot, the upgrade ends at the end of the list.
    UICardDisplay& hook = Loose("YinLiQi", &upgradePanel());
    ASSERT_TRUE(UpgradeSlot(3).Add(hook));
    UICardDisplay& engineCard = Loose("Nie2XingFaDongJi", &upgradePanel());
    ASSERT_TRUE(UpgradeSlot(1).Add(engineCard));
    // The upgrades were fitted in the order drill, hook, engineCard. Taking the hook out and
    // adding it again puts it last: drill, engineCard, hook.
    UpgradeSlot(3).Remove(hook, false);
    ASSERT_TRUE(UpgradeSlot(4).Add(hook));
    EXPECT_EQ(playerRecord().upgrades,
              (std::vector<std::shared_ptr<UpgradeCard>>{As<UpgradeCard>(drill.card),
                                                         As<UpgradeCard>(engineCard.card),
                                                         As<UpgradeCard>(hook.card)}));
    EXPECT_TRUE(playerRecord().HaveUpgrade("YuanTieZuan"));

    // Into a backpack slot: carried, not fitted.
    UpgradeSlot(0).Remove(drill, false);
    // The drill was made for the upgrade panel, but in a backpack slot it counts as cargo:
    // HaveUpgrade no longer finds it and cards lists it.
    ASSERT_TRUE(BackpackSlot(0).Add(drill));
    EXPECT_FALSE(playerRecord().HaveUpgrade("YuanTieZuan"));
    EXPECT_EQ(playerRecord().cards, (std::vector<CardPtr>{drill.card}));
}

TEST_F(InterfaceSlotTest, ASlotWithoutAPanelIsStillEmptiedWithALogLine) {
    UICardSlot& slot = BackpackSlot(0);
    UICardDisplay& card = Loose("SuiShi");
    ASSERT_TRUE(slot.Add(card));
    // Cleared only after Add, so the card goes in normally and Remove alone meets the missing
    // panel.
    slot.carriageDisplay = nullptr;
    slot.Remove(card, false);
    EXPECT_TRUE(engine::Debug::Contains("未知类型容器"));
    EXPECT_FALSE(slot.HasCard());
}

TEST_F(InterfaceSlotTest, ThePanelsLinkTheirSlotsAndTheUpgradeRowIsTypedByTheLayout) {
    for (const auto& slot : playerPanel().uiCardSlots) {
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->carriageDisplay.Get(), &playerPanel());
        EXPECT_EQ(slot->canUseUpgrade, UpgradeType::All);
    }
    const std::vector<UpgradeType>& kinds = upgradePanel().slotKinds;
    // The upgrade row has slotMax slots, which need not match the length of slotKinds; slots
    // beyond that list fall back to UpgradeType::All.
    ASSERT_EQ(upgradePanel().uiCardSlots.size(), static_cast<std::size_t>(playerRecord().slotMax));
    for (std::size_t i = 0; i < upgradePanel().uiCardSlots.size(); ++i) {
        EXPECT_EQ(UpgradeSlot(i).carriageDisplay.Get(), &upgradePanel());
        EXPECT_EQ(UpgradeSlot(i).canUseUpgrade, i < kinds.size() ? kinds[i] : UpgradeType::All);
    }

    // Slots past the layout's list take any card.
    playerRecord().slotMax = static_cast<int>(kinds.size()) + 2;
    // A new slotMax reaches the row only through RefreshSlot. With n kinds in the layout the row
    // now has n + 2 slots, and slots n and n + 1 are the untyped ones.
    upgradePanel().RefreshSlot();
    ASSERT_EQ(upgradePanel().uiCardSlots.size(), kinds.size() + 2);
    EXPECT_EQ(UpgradeSlot(kinds.size()).canUseUpgrade, UpgradeType::All);
    EXPECT_EQ(UpgradeSlot(kinds.size() + 1).carriageDisplay.Get(), &upgradePanel());
}

// The final count is start plus add, and text and badge depend on that sum alone: {5, -4} ends at
// 1 and shows neither, while {1, 1} ends at 2 and shows both.
struct CountCase {
    int start;
    int add;
    const char* text;
    bool badge;
};

class StackCountTest : public InterfaceSlotTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(StackCountTest, TheCountIsShownAboveOne) {
    const CountCase& c = GetParam();
    UICardDisplay& card = Carry(playerPanel(), "SuiShi", c.start);
    card.AddStack(c.add);
    // AddStack does not cap the count: 9 plus 2 is kept as 11.
    EXPECT_EQ(card.card->stackCount, c.start + c.add);
    EXPECT_EQ(card.stackText->text(), c.text);
    EXPECT_EQ(card.gameObject().Find("TextBG")->activeSelf(), c.badge);
    EXPECT_TRUE(BackpackSlot(0).HasCard());
}

INSTANTIATE_TEST_SUITE_P(Counts, StackCountTest,
                         ::testing::Values(CountCase{1, 0, "", false}, CountCase{1, 1, "2", true},
                                           CountCase{5, 0, "5", true}, CountCase{5, -4, "", false},
                                           CountCase{9, 2, "11", true}));

TEST_F(InterfaceSlotTest, TakingTheWholeStackRemovesTheCardAndItsRecord) {
    // A neighbour in slot 0 that must keep its slot and record when the stack in slot 1 is used
    // up.
    Carry(playerPanel(), "YuanTie", 2);
    UICardDisplay& card = Carry(playerPanel(), "SuiShi", 5);
    const engine::Ref<UICardDisplay> held(&card);
    // 5 - 5 = 0 removes the card. Slot and record are cleared within the call, while the object
    // itself lives until the next Step.
    card.AddStack(-5);
    EXPECT_FALSE(BackpackSlot(1).HasCard());
    EXPECT_EQ(playerRecord().cards, Held());
    EXPECT_EQ(playerRecord().SlotNum(), 1);
    Step();
    EXPECT_FALSE(held);
}

/// How a card split off a stack is used up while the rest of the stack sits in its slot.
struct UsedUpCase {
    const char* name;
    // A plain function pointer, so the lambdas in the list below must not capture anything.
    void (*useUp)(UICardDisplay& split);
};

// GoogleTest finds this by argument lookup and prints the name; without it a failure would show
// the struct's raw bytes.
void PrintTo(const UsedUpCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitCardUsedUpTest : public InterfaceSlotTest,
                            public ::testing::WithParamInterface<UsedUpCase> {};

TEST_P(SplitCardUsedUpTest, TheRestOfTheStackKeepsItsSlot) {
    Carry(playerPanel(), "YuanTie", 2);
    UICardDisplay& split = Carry(playerPanel(), "SuiShi", 3);
    // A drag splits one card off: it leaves its slot, which takes the rest under a record
    // of its own, and still names that slot as the one it was last added to.
    BackpackSlot(1).Remove(split, false);
    // Carry takes the first free slot. Slot 0 holds the "YuanTie" and slot 1 has just been
    // emptied, so the rest lands in slot 1: 3 cards become 1 split off and 2 kept.
    UICardDisplay& rest = Carry(playerPanel(), "SuiShi", 2);
    split.card->stackCount = 1;
    // The state under test: the split card still names slot 1, while slot 1 holds another card.
    ASSERT_EQ(split.uiCardSlot.Get(), &BackpackSlot(1));
    ASSERT_EQ(BackpackSlot(1).cardDisplay.Get(), &rest);
    const engine::Ref<UICardDisplay> gone(&split);

    // Both ways reach slot 1 through the split card's old link, so the slot must compare the card
    // it is given with the one it holds. Clearing it regardless would drop the rest of the stack
    // and its record.
    GetParam().useUp(split);
    EXPECT_EQ(BackpackSlot(1).cardDisplay.Get(), &rest);
    EXPECT_EQ(playerRecord().cards, Held());
    EXPECT_EQ(playerRecord().SlotNum(), 2);
    Step();
    EXPECT_FALSE(gone);
    // Slots 0 and 1 are still taken, so the first free one is slot 2.
    EXPECT_EQ(playerPanel().GetLastSlot(), &BackpackSlot(2));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SplitCardUsedUpTest,
    ::testing::Values(
        // Burnt: taken out of the slot it names, and destroyed.
        UsedUpCase{"Burnt", [](UICardDisplay& split) { split.uiCardSlot->Remove(split, true); }},
        UsedUpCase{"CountedDown", [](UICardDisplay& split) { split.AddStack(-1); }}),
    [](const ::testing::TestParamInfo<UsedUpCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(InterfaceSlotTest, AnInterfaceCardGlidesByItsAnchoredPosition) {
    UICardDisplay& card = Carry(playerPanel(), "SuiShi");
    ASSERT_TRUE(card.moveEffect);
    card.rectTransform->SetAnchoredPosition({-120.0f, 40.0f});
    card.MoveTo({0.0f, 0.0f});
    EXPECT_TRUE(card.moveEffect->enabled());
    // Few enough frames to catch the card strictly between start and target, which rules out a
    // jump straight to the end.
    Step(3);
    const Vector2 onTheWay = card.rectTransform->anchoredPosition();
    EXPECT_GT(onTheWay.x, -120.0f);
    EXPECT_LT(onTheWay.x, 0.0f);
    Step(kEffectFrames);
    // The effect switches itself off on arrival, and the card ends exactly on the target.
    EXPECT_FALSE(card.moveEffect->enabled());
    EXPECT_EQ(card.rectTransform->anchoredPosition(), Vector2(0.0f, 0.0f));
}

TEST_F(InterfaceSlotTest, MadeCardsGetRecordsOfTheirOwnAndPickedCardsShareTheBoards) {
    // The catalogue's own record. CreateNewUICard must copy it, or changing one card's stack would
    // change every later copy made from it.
    CardPtr authored = board().GetCardSO("YuanTieZuan");
    UICardDisplay* one = carriages().CreateNewUICard(authored, BackpackSlot(0), &playerPanel());
    UICardDisplay* two = carriages().CreateNewUICard(authored, BackpackSlot(1), &playerPanel());
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one->card, authored);
    EXPECT_NE(one->card, two->card);
    EXPECT_TRUE(Is<UpgradeCard>(one->card)) << "a copy keeps its class";
    EXPECT_EQ(one->card->id, "YuanTieZuan");
    EXPECT_EQ(one->front->sprite(), authored->frontSprite);

    CardDisplay& rock = Place("SuiShi", {26.0f, 16.0f});
    // CreateUICard, unlike CreateNewUICard, keeps the record it is given, so the board card and
    // the interface card share one stack count: 1 + 3 = 4 is seen from both.
    UICardDisplay* picked = carriages().CreateUICard(rock.card, BackpackSlot(2), &playerPanel());
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->card, rock.card);
    picked->AddStack(3);
    EXPECT_EQ(rock.card->stackCount, 4) << "one record";
    EXPECT_EQ(playerRecord().cards, (std::vector<CardPtr>{one->card, two->card, rock.card}));

    // A card made free stays out of every slot, where it was put.
    UICardDisplay* loose =
        carriages().CreateUICard(rock.card, {70.0f, -30.0f}, canvasObject(), &playerPanel());
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->gameObject().parent(), &canvasObject());
    EXPECT_EQ(loose->rectTransform->anchoredPosition(), Vector2(70.0f, -30.0f));
    EXPECT_FALSE(loose->uiCardSlot);
    // The panel is linked even though no slot holds the card, and the record gains no entry:
    // SlotNum stays at 3.
    EXPECT_EQ(loose->backpackDisplay.Get(), &playerPanel());
    EXPECT_EQ(playerRecord().SlotNum(), 3);
}

TEST_F(InterfaceSlotTest, MakingACardIntoATakenSlotLeavesItUnlinked) {
    ASSERT_NE(carriages().CreateNewUICard(Record("SuiShi"), BackpackSlot(0), &playerPanel()),
              nullptr);
    UICardDisplay* extra =
        carriages().CreateNewUICard(Record("YuanTie"), BackpackSlot(0), &playerPanel());
    // A non-null result does not mean the card was placed. The slot refused it and kept its first
    // card, so a caller has to make sure the slot is free beforehand.
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(engine::Debug::Contains("槽位重复"));
    EXPECT_NE(BackpackSlot(0).cardDisplay.Get(), extra);
    EXPECT_EQ(playerRecord().SlotNum(), 1);
}

}  // namespace
}  // namespace game::traintest
