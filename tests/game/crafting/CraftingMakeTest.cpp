// Making a card at a station: the carried counts and the confirm button, the materials
// taken from the train's backpacks in train order, the made card in the first free slot,
// creative mode, the two one-time stories, and a press of confirm after the backpacks
// changed under the open panel.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CraftingFixture.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/dialog/DialogManager.h"

namespace game::craftingtest {
namespace {

/// A stack carried in a backpack: the card's identifier and its count.
using Carried = std::pair<std::string, int>;

class CraftingMakeTest : public CraftingScene {
protected:
    explicit CraftingMakeTest(GameScene::Switches switches = {}) : CraftingScene(switches) {}

    /// A cargo hold behind the player, its panel made with it.
    BackpackDisplay& Hold(Vector2 cell = {24.0f, 16.0f}) {
        return *Join<BackpackCardDisplay>("HuCang", cell).backpackDisplay;
    }

    // Carries each entry as a stack of its own, in order from the first free slot. Equal
    // identifiers are not merged, so {"SuiShi", 2}, {"SuiShi", 1} takes two slots; the cases rely
    // on that to lay out slots exactly.
    void Load(BackpackDisplay& backpack, const std::vector<Carried>& stacks) {
        for (const auto& [id, count] : stacks) {
            Carry(backpack, id, count);
        }
    }

    // Goes through the event system, so the panel must be open with nothing in front of the
    // button. A direct call of the handler would miss both conditions.
    void Confirm() { TapUI(panel().confirmButton->gameObject()); }
};

// One row of the needs table: what both backpacks carry, and what the panel must then show. The
// texts stand in the order of the card's needs, as "carried/needed".
struct NeedCase {
    const char* name;
    const char* card;
    std::vector<Carried> player;
    std::vector<Carried> hold;
    bool fillTheRest;  ///< every slot left free in both backpacks gets a card
    std::vector<std::string> texts;
    bool canMake;
};

class CraftingNeedTest : public CraftingMakeTest, public ::testing::WithParamInterface<NeedCase> {};

TEST_P(CraftingNeedTest, NeedsShowCarriedOverNeededAndConfirmFollowsCanMake) {
    const NeedCase& c = GetParam();
    // Joined in every case, even when it carries nothing, so the train has ten slots: five with
    // the player and five here.
    BackpackDisplay& hold = Hold();
    Load(playerPanel(), c.player);
    Load(hold, c.hold);
    // Filling comes after loading because it takes whatever slots are left; the other way round
    // the materials would find no room. Both come before Choose, so the panel is drawn from the
    // final contents.
    if (c.fillTheRest) {
        Fill(playerPanel());
        Fill(hold);
    }
    Choose(c.card);
    EXPECT_EQ(NeedTexts(), c.texts);
    // The button holds the answer from the last drawing, while CanMake works it out when called.
    // Checking both catches a panel that draws one thing and decides another.
    EXPECT_EQ(ConfirmEnabled(), c.canMake);
    EXPECT_EQ(panel().CanMake(*Craftable(c.card)), c.canMake);
}

// Carried counts are sums over the whole train: in CountedOverStacksAndBackpacks iron is 1 + 2 = 3
// and gravel 2 + 2 + 1 = 5. EverySlotFull has exactly the materials needed, and taking them would
// free two slots, yet it must be refused: the free slot has to exist before anything is taken.
INSTANTIATE_TEST_SUITE_P(
    Needs, CraftingNeedTest,
    ::testing::Values(
        NeedCase{"NothingCarried", "YuanTieZuan", {}, {}, false, {"0/3", "0/5"}, false},
        NeedCase{"OneShort",
                 "YuanTieZuan",
                 {{"YuanTie", 3}, {"SuiShi", 4}},
                 {},
                 false,
                 {"3/3", "4/5"},
                 false},
        NeedCase{"MoreThanNeeded",
                 "YuanTieZuan",
                 {{"YuanTie", 9}, {"SuiShi", 10}},
                 {},
                 false,
                 {"9/3", "10/5"},
                 true},
        NeedCase{"CountedOverStacksAndBackpacks",
                 "YuanTieZuan",
                 {{"YuanTie", 1}, {"SuiShi", 2}},
                 {{"YuanTie", 2}, {"SuiShi", 2}, {"SuiShi", 1}},
                 false,
                 {"3/3", "5/5"},
                 true},
        NeedCase{"EverySlotFull",
                 "YuanTieZuan",
                 {{"YuanTie", 3}, {"SuiShi", 5}},
                 {},
                 true,
                 {"3/3", "5/5"},
                 false},
        NeedCase{"OnlyTheHoldHasRoom",
                 "YuanTieZuan",
                 {{"YuanTie", 3}, {"SuiShi", 5}},
                 {},
                 false,
                 {"3/3", "5/5"},
                 true},
        NeedCase{"ThreeMaterials",
                 "TaiHeFaDongJi",
                 {{"QiuTai", 2}, {"SkullLightStone", 1}},
                 {},
                 false,
                 {"2/2", "0/2", "1/1"},
                 false}),
    [](const auto& test) { return std::string(test.param.name); });

// With no needs the material check passes trivially, which leaves the free slot as the sole
// condition. No hold is joined, so filling the player's five slots fills the train.
TEST_F(CraftingMakeTest, ACardWithNoMaterialsCanBeMadeWhileASlotIsFree) {
    // A clone, because clearing the needs on the station's own record would change the recipe
    // itself. The two lists describe the same needs and are emptied together.
    auto free = CloneAs<Card>(*Craftable("YuanTieZuan"));
    free->needCards.clear();
    free->needNumber.clear();
    EXPECT_TRUE(panel().CanMake(*free));
    Fill(playerPanel());
    EXPECT_FALSE(panel().CanMake(*free));
}

// One row of the taking table. Both "after" lists name all five slots, so a stack that moved to
// another slot fails the comparison as surely as a wrong count.
struct TakeCase {
    const char* name;
    std::vector<Carried> player;
    std::vector<Carried> hold;
    std::vector<std::string> playerAfter;  ///< "id×stack" by slot, "" for a free slot
    std::vector<std::string> holdAfter;
};

class CraftingTakeTest : public CraftingMakeTest, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(CraftingTakeTest, MaterialsComeFromTheTrainsBackpacksInTrainOrder) {
    const TakeCase& c = GetParam();
    BackpackDisplay& hold = Hold();
    Load(playerPanel(), c.player);
    Load(hold, c.hold);
    Choose("YuanTieZuan");  // YuanTie 3, SuiShi 5
    // Stops here if the case lacks materials or room; otherwise the tap would do nothing and the
    // slot comparisons below would fail for a misleading reason.
    ASSERT_TRUE(ConfirmEnabled());

    Confirm();

    EXPECT_EQ(Stacks(playerPanel()), c.playerAfter);
    EXPECT_EQ(Stacks(hold), c.holdAfter);
    // The records follow the slots: one per occupied slot, in each backpack.
    EXPECT_EQ(playerPanel().backpackCard->SlotNum(),
              5 - std::count(c.playerAfter.begin(), c.playerAfter.end(), ""));
    // In the first case each backpack ends with four free slots, so each record must count 5 - 4 =
    // 1. A stack removed from its slot but left in the record would show up here.
    EXPECT_EQ(hold.backpackCard->SlotNum(),
              5 - std::count(c.holdAfter.begin(), c.holdAfter.end(), ""));
    // Exactly one line: a single press makes a single card.
    EXPECT_EQ(LogLinesStartingWith("制作了:原铁钻头"), 1);
}

// Materials are taken before the made card is placed, so slots emptied by the make count as free.
// In StacksInSlotOrderWithinABackpack gravel goes 2 + 2 + 1 and iron 1 + 2, which empties the
// first three slots, and the drill lands in the first. In AFullPlayerBackpackPutsTheDrillInTheHold
// gravel drops from 9 to 4 and frees nothing with the player, so the drill takes the hold's first
// slot, just left by the iron.
INSTANTIATE_TEST_SUITE_P(
    Takes, CraftingTakeTest,
    ::testing::Values(
        // 5 gravel needed: the player's 3 go whole and leave their slot, the hold's 4 keep 2.
        // The made drill takes the first slot freed.
        TakeCase{"AStackTakenWholeAndOneLeftWithTheRest",
                 {{"SuiShi", 3}, {"YuanTie", 3}},
                 {{"SuiShi", 4}},
                 {"YuanTieZuanx1", "", "", "", ""},
                 {"SuiShix2", "", "", "", ""}},
        TakeCase{"ThePlayersBackpackFirstAndTheHoldUntouched",
                 {{"YuanTie", 4}, {"SuiShi", 6}},
                 {{"YuanTie", 5}, {"SuiShi", 5}},
                 {"YuanTiex1", "SuiShix1", "YuanTieZuanx1", "", ""},
                 {"YuanTiex5", "SuiShix5", "", "", ""}},
        TakeCase{"StacksInSlotOrderWithinABackpack",
                 {{"SuiShi", 2}, {"YuanTie", 1}, {"SuiShi", 2}, {"YuanTie", 5}, {"SuiShi", 2}},
                 {},
                 {"YuanTieZuanx1", "", "", "YuanTiex3", "SuiShix1"},
                 {"", "", "", "", ""}},
        TakeCase{"AllFromTheHold",
                 {},
                 {{"YuanTie", 3}, {"SuiShi", 5}},
                 {"YuanTieZuanx1", "", "", "", ""},
                 {"", "", "", "", ""}},
        TakeCase{"AFullPlayerBackpackPutsTheDrillInTheHold",
                 {{"YuanTieZuan", 1},
                  {"YuanTieZuan", 1},
                  {"YuanTieZuan", 1},
                  {"SuiShi", 9},
                  {"YuanTieZuan", 1}},
                 {{"YuanTie", 3}},
                 {"YuanTieZuanx1", "YuanTieZuanx1", "YuanTieZuanx1", "SuiShix4", "YuanTieZuanx1"},
                 {"YuanTieZuanx1", "", "", "", ""}}),
    [](const auto& test) { return std::string(test.param.name); });

// The first make leaves 3 gravel and 1 stone in their slots, so its device goes to the third slot.
// Two devices of the same kind must stay two stacks of one.
TEST_F(CraftingMakeTest, TheMadeCardIsANewRecordWithItsOwnStackCount) {
    Load(playerPanel(), {{"SuiShi", 6}, {"DarkLightStone", 2}});
    Choose("BaoZhaZhuangZhi");  // SuiShi 3, DarkLightStone 1
    Confirm();
    // The first make hid the panel. Opening it again keeps the chosen card, so the next press
    // makes the same device without another Choose.
    panel().SetCarriageActive(true);
    Confirm();

    const CardPtr authored = Craftable("BaoZhaZhuangZhi");
    std::vector<CardPtr> made;
    for (const CardPtr& record : playerRecord().cards) {
        if (record->id == "BaoZhaZhuangZhi") {
            made.push_back(record);
        }
    }
    ASSERT_EQ(made.size(), 2u) << "each make goes into a free slot of its own";
    // These compare pointers, not contents: a record shared with the other device or with the
    // station would let a change to one stack alter the rest.
    EXPECT_NE(made[0], made[1]);
    EXPECT_NE(made[0], authored);
    EXPECT_EQ(made[0]->stackCount, authored->stackCount);
    // The second make took the last 3 gravel and the last stone, so the second device
    // went into the first slot that freed.
    EXPECT_EQ(Stacks(playerPanel()),
              (std::vector<std::string>{"BaoZhaZhuangZhix1", "", "BaoZhaZhuangZhix1", "", ""}));
}

// One drill takes 3 of the 6 iron and 5 of the 7 gravel, leaving 3 and 2. Iron would still do for
// another, gravel would not, so the reopened panel must show "3/3", "2/5" and a disabled button.
TEST_F(CraftingMakeTest, AMakeHidesThePanelAndReopeningShowsThePageWithNewCounts) {
    Load(playerPanel(), {{"YuanTie", 6}, {"SuiShi", 7}});
    station().OnClick();
    ASSERT_TRUE(panel().IsShown());
    // Right and then left again leads back to the first page by way of a rebuild, which chooses
    // that page's first card, the drill.
    TapUI(panel().rightPageButton->gameObject());
    TapUI(panel().leftPageButton->gameObject());
    ASSERT_EQ(panel().chosenCard()->id, "YuanTieZuan");
    Confirm();
    EXPECT_FALSE(panel().IsShown());

    station().OnClick();
    EXPECT_TRUE(panel().IsShown());
    EXPECT_EQ(panel().craftTypeText->text(), "钻头");
    EXPECT_EQ(NeedTexts(), (std::vector<std::string>{"3/3", "2/5"}));
    EXPECT_FALSE(ConfirmEnabled());
}

// The tap is aimed at a point on the screen, so a panel lying in front of the button would take it
// and leave the crafting panel open.
TEST_F(CraftingMakeTest, NoOtherPanelCoversTheCancelButton) {
    // A hold joined now has its panel made after the stations' panels, so drawn above
    // them; the upgrade panel is opened over the crafting panel's area.
    BackpackDisplay& hold = Hold();
    hold.SwitchCarriageActive();
    station().OnClick();
    ASSERT_TRUE(panel().IsShown());
    player().upgradeDisplay->SetCarriageActive(true);

    TapUI(panel().cancelButton->gameObject());

    EXPECT_FALSE(panel().IsShown());
    EXPECT_TRUE(hold.IsShown()) << "the tap closed only the crafting panel";
}

TEST_F(CraftingMakeTest, OpeningAStationsPanelClosesAnotherStationsPanel) {
    // The panels of the five stations lie in one place; two open would cover each other.
    std::vector<CraftingCardDisplay*> stations;
    for (const auto& root : scene.roots()) {
        if (auto* view = root->GetComponent<CraftingCardDisplay>()) {
            stations.push_back(view);
        }
    }
    ASSERT_GE(stations.size(), 2u);
    CraftingDisplay& first = *stations[0]->craftingDisplay.Get();
    CraftingDisplay& second = *stations[1]->craftingDisplay.Get();

    stations[0]->OnClick();
    stations[1]->OnClick();
    EXPECT_FALSE(first.IsShown());
    EXPECT_TRUE(second.IsShown());

    // Closing the other stations' panels must not disturb the toggle: a click on the station whose
    // panel is open closes it rather than opening it afresh.
    stations[1]->OnClick();
    EXPECT_FALSE(second.IsShown()) << "a second click still closes the panel";
}

// One row of the story table: the cards made one after another, the story names expected in the
// log, and the two flags of the story manager afterwards.
struct StoryCase {
    const char* name;
    std::vector<std::string> makes;  ///< in order
    std::vector<std::string> stories;
    bool madeDrill;
    bool madeCarriage;
};

class CraftingStoryTest : public CraftingMakeTest,
                          public ::testing::WithParamInterface<StoryCase> {};

TEST_P(CraftingStoryTest, TheFirstMakeAndTheFirstCarriageEachStartTheirStoryOnce) {
    const StoryCase& c = GetParam();
    BackpackDisplay& hold = Hold();
    // Enough of everything the cases make, in the hold; the player's backpack takes them.
    Load(hold,
         {{"YuanTie", 10}, {"SuiShi", 10}, {"ZhiNi", 10}, {"ChenShi", 6}, {"DarkLightStone", 6}});
    // Drops whatever was logged while the scene was set up, so the story lines counted below come
    // from the makes alone.
    engine::Debug::Clear();
    for (const std::string& id : c.makes) {
        // Chosen anew for every make, since the make before it hid the panel.
        Choose(id);
        ASSERT_TRUE(ConfirmEnabled()) << id;
        Confirm();
    }
    EXPECT_EQ(StoriesPlayed(), c.stories);
    EXPECT_EQ(story().isMakeDill(), c.madeDrill);
    EXPECT_EQ(story().isMakeCarriage(), c.madeCarriage);
}

// The first make of any kind starts MakeDrill, and the first carriage starts MarkCarriage. A hold
// made first is both, so it starts both, in that order. In ADrillThenTwoCarriages the drill uses
// up the first story and RanLiaoShi the second, so HuCang starts nothing.
INSTANTIATE_TEST_SUITE_P(
    Stories, CraftingStoryTest,
    ::testing::Values(
        StoryCase{"NothingMade", {}, {}, false, false},
        StoryCase{"ADrill", {"YuanTieZuan"}, {"MakeDrill"}, true, false},
        StoryCase{"TwoDrills", {"YuanTieZuan", "YuanTieZuan"}, {"MakeDrill"}, true, false},
        StoryCase{"ADeviceFirst", {"BaoZhaZhuangZhi"}, {"MakeDrill"}, true, false},
        StoryCase{
            "ACarriageFirstStartsBoth", {"HuCang"}, {"MakeDrill", "MarkCarriage"}, true, true},
        StoryCase{"ADrillThenTwoCarriages",
                  {"YuanTieZuan", "RanLiaoShi", "HuCang"},
                  {"MakeDrill", "MarkCarriage"},
                  true,
                  true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CraftingMakeTest, TheFirstMakeStartsItsChatOverTheBoard) {
    // The fixture skips stories and only logs their names; switched back on before the make, the
    // story must arrive as a real chat in the dialog manager.
    refs().storyManager->skipStory = false;
    Load(playerPanel(), {{"YuanTie", 3}, {"SuiShi", 5}});
    Choose("YuanTieZuan");
    Confirm();
    const DialogManager& dialogs = *DialogManager::instance;
    EXPECT_TRUE(dialogs.isChating);
    ASSERT_NE(dialogs.nowChatRecord(), nullptr);
    EXPECT_EQ(dialogs.nowChatRecord()->chatID, "MakeDrill");
}

// The materials still suffice here and just the slot is missing. The button was enabled when the
// panel was drawn, so the press has to check the train again before it takes anything.
TEST_F(CraftingMakeTest, ConfirmAfterAPickUpFilledTheLastSlotTakesNothingAndRedraws) {
    Load(playerPanel(), {{"YuanTie", 3}, {"SuiShi", 5}});
    Choose("YuanTieZuan");
    ASSERT_TRUE(ConfirmEnabled());
    // While the panel stands open a pick-up lands in the last free slots.
    Fill(playerPanel());
    // Read after the filling, so the comparison covers the added cards as well as the materials.
    const std::vector<std::string> before = Stacks(playerPanel());

    Confirm();

    EXPECT_EQ(Stacks(playerPanel()), before) << "no material was taken";
    EXPECT_EQ(LogLinesStartingWith("制作了:"), 0);
    EXPECT_FALSE(ConfirmEnabled()) << "the panel was redrawn";
    EXPECT_TRUE(panel().IsShown());
    EXPECT_FALSE(story().isMakeDill());
}

// The counterpart with room to spare but iron down from 3 to 2. A make that took materials before
// checking all of them would already have used up gravel; both stacks must stay whole.
TEST_F(CraftingMakeTest, ConfirmAfterMaterialsLeftTakesNothingAndShowsTheNewCounts) {
    UICardDisplay& iron = Carry(playerPanel(), "YuanTie", 3);
    Carry(playerPanel(), "SuiShi", 5);
    Choose("YuanTieZuan");
    ASSERT_TRUE(ConfirmEnabled());
    iron.AddStack(-1);  // one dragged out onto the board meanwhile

    Confirm();

    EXPECT_EQ(Stacks(playerPanel()),
              (std::vector<std::string>{"YuanTiex2", "SuiShix5", "", "", ""}));
    EXPECT_EQ(NeedTexts(), (std::vector<std::string>{"2/3", "5/5"}));
    EXPECT_FALSE(ConfirmEnabled());
}

class CreativeCraftingTest : public CraftingMakeTest {
protected:
    CreativeCraftingTest() : CraftingMakeTest(Creative()) {}
    // Static because it is called to build the base class's argument, before this object exists.
    // The switch has to be set by then, since the base constructor receives it for starting the
    // game.
    static GameScene::Switches Creative() {
        GameScene::Switches switches;
        switches.createMode = true;
        return switches;
    }
};

// The needs are still counted and shown, here 2 of 2 and 0 of 4, but do not hold the button back
// or get used up: the iron stays at 2.
TEST_F(CreativeCraftingTest, MakesWithoutMaterialsStartsNoStoryAndStaysOpen) {
    Load(playerPanel(), {{"YuanTie", 2}});
    Choose("HuCang");
    EXPECT_EQ(NeedTexts(), (std::vector<std::string>{"2/2", "0/4"}));
    EXPECT_TRUE(ConfirmEnabled());

    Confirm();
    // Pressed again without reopening, which works because a creative make leaves the panel open.
    Confirm();

    EXPECT_EQ(Stacks(playerPanel()),
              (std::vector<std::string>{"YuanTiex2", "HuCangx1", "HuCangx1", "", ""}));
    EXPECT_EQ(LogLinesStartingWith("创造模式下，制作了:货舱"), 2);
    // The prefix is matched at the very start of a line, so the creative lines, which contain
    // these words further on, do not count as ordinary makes.
    EXPECT_EQ(LogLinesStartingWith("制作了:"), 0);
    EXPECT_EQ(StoriesPlayed(), std::vector<std::string>{});
    EXPECT_FALSE(story().isMakeDill());
    EXPECT_FALSE(story().isMakeCarriage());
    EXPECT_TRUE(panel().IsShown());
}

// In creative mode the button stays enabled even without a free slot, unlike in a normal game, so
// the make itself has to notice that there is no room and leave both slots and log alone.
TEST_F(CreativeCraftingTest, WithEverySlotTakenNothingIsMade) {
    Fill(playerPanel());
    const std::vector<std::string> before = Stacks(playerPanel());
    Choose("YuanTieZuan");
    EXPECT_TRUE(ConfirmEnabled());
    Confirm();
    EXPECT_EQ(Stacks(playerPanel()), before);
    EXPECT_EQ(LogLinesStartingWith("创造模式下，制作了:"), 0);
}

}  // namespace
}  // namespace game::craftingtest
