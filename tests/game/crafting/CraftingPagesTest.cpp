// The crafting panel's pages: what each lists and its title, the page buttons wrapping
// round both ways, entries that choose their card, and pages with nothing on them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CraftingFixture.h"
#include "engine/ui/Image.h"
#include "game/carriage/CraftingPages.h"
#include "game/record/ApparatusCard.h"
#include "game/record/BackpackCard.h"
#include "game/record/CraftingCard.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/UpgradeCard.h"

namespace game::craftingtest {
namespace {

// Reduces cards to their identifiers, so a failed comparison prints readable names in place of
// pointers.
std::vector<std::string> Ids(const std::vector<CardPtr>& cards) {
    std::vector<std::string> ids;
    for (const CardPtr& card : cards) {
        ids.push_back(card->id);
    }
    return ids;
}

// One row of the page table. A null title marks a number outside the pages, and such a row expects
// no cards either.
struct PageCase {
    int page;
    const char* title;  ///< null: no page of that number
    std::vector<std::string> ids;
};

class CraftingPageTableTest : public ::testing::TestWithParam<PageCase> {
protected:
    /// A station's list with every kind of record, kinds derived from the page kinds among
    /// them, in an order that mixes the pages.
    static std::vector<CardPtr> Mixed() {
        // Upgrades share one class and are told apart by their kind alone, so the kind has to be
        // set while the pointer still has the concrete type.
        const auto upgrade = [](const char* id, UpgradeType kind) {
            auto card = std::make_shared<UpgradeCard>();
            card->id = id;
            card->upgradeType = kind;
            return card;
        };
        // Takes a pointer of any record type and gives it back as a CardPtr. The object keeps its
        // own class, which is what decides the page of everything but upgrades.
        const auto make = [](auto card, const char* id) {
            card->id = id;
            return CardPtr(card);
        };
        // "Anything" and "Plain" belong to no page and must turn up in none of the lists. "Bit"
        // and "Bit2" stand far apart, so the drill page shows whether the station's order survives
        // the selection; the three carriage kinds do the same for the sixth page.
        return {make(std::make_shared<BackpackCard>(), "Wagon"),
                upgrade("Bit", UpgradeType::Drill),
                upgrade("Anything", UpgradeType::All),
                make(std::make_shared<ApparatusCard>(), "Charge"),
                upgrade("Motor", UpgradeType::Engine),
                make(std::make_shared<Card>(), "Plain"),
                upgrade("Hook", UpgradeType::Attachment),
                upgrade("Dish", UpgradeType::Detector),
                make(std::make_shared<LightFurnaceCard>(), "Furnace"),
                upgrade("Bit2", UpgradeType::Drill),
                make(std::make_shared<CarriageCard>(), "Tank")};
    }
};

TEST_P(CraftingPageTableTest, APageListsItsKindInTheStationsOrder) {
    const PageCase& c = GetParam();
    EXPECT_EQ(Ids(CraftingPageCards(Mixed(), c.page)), c.ids);
    if (c.title == nullptr) {
        EXPECT_EQ(CraftingPageTitle(c.page), nullptr);
    } else {
        ASSERT_NE(CraftingPageTitle(c.page), nullptr);
        // Compares the characters; a plain == would compare the addresses of two literals.
        EXPECT_STREQ(CraftingPageTitle(c.page), c.title);
    }
}

// Besides the six pages the rows try the numbers next to both ends, 0 and 7, and a negative one.
INSTANTIATE_TEST_SUITE_P(
    Pages, CraftingPageTableTest,
    ::testing::Values(PageCase{1, "钻头", {"Bit", "Bit2"}}, PageCase{2, "发动机", {"Motor"}},
                      PageCase{3, "探测器", {"Dish"}}, PageCase{4, "附加装置", {"Hook"}},
                      PageCase{5, "放置装置", {"Charge"}},
                      PageCase{6, "车厢", {"Wagon", "Furnace", "Tank"}}, PageCase{0, nullptr, {}},
                      PageCase{7, nullptr, {}}, PageCase{-1, nullptr, {}}),
    [](const auto& test) {
        // Test names may hold only letters, digits and underscores, so the minus sign is spelled
        // out.
        return test.param.page < 0 ? std::string("minus1") : std::to_string(test.param.page);
    });

// The loader refuses a station's card that CanBeCrafted turns down: exactly the cards no
// page lists.
TEST_F(CraftingPageTableTest, WhatCanBeCraftedIsWhatSomePageLists) {
    for (const CardPtr& card : Mixed()) {
        bool listed = false;
        for (int page = 1; page <= kCraftingPageCount; ++page) {
            // A list of one card comes back non-empty exactly when this page takes that card.
            listed = listed || !CraftingPageCards({card}, page).empty();
        }
        EXPECT_EQ(CanBeCrafted(*card), listed) << card->id;
    }
}

// One row of the turning table: the page to start from, the button to press and the page that must
// follow. The list must not be empty, since the test reads its first entry.
struct TurnCase {
    const char* name;
    int from;
    bool right;  ///< the right page button, else the left
    int to;
    const char* title;
    std::vector<std::string> listed;
};

class CraftingPageTurnTest : public CraftingScene,
                             public ::testing::WithParamInterface<TurnCase> {};

TEST_P(CraftingPageTurnTest, ThePageButtonsTurnAndWrapRound) {
    const TurnCase& c = GetParam();
    panel().SetCarriageActive(true);
    // Setting the number alone draws nothing; RefreshShop builds the list for it, so the tap
    // starts from a fully drawn page.
    panel().pageCount = c.from;
    panel().RefreshShop();

    TapUI(c.right ? panel().rightPageButton->gameObject() : panel().leftPageButton->gameObject());

    EXPECT_EQ(panel().pageCount, c.to);
    EXPECT_EQ(panel().craftTypeText->text(), c.title);
    EXPECT_EQ(Ids(panel().pageCards()), c.listed);
    // Ends the test on a wrong count, as the loop below reaches for one child per expected card.
    ASSERT_EQ(ListedEntries(), c.listed.size());
    // Each entry shows its card's picture, and the page's first card is chosen.
    const engine::GameObject& content = panel().craftingView->content->gameObject();
    // Child 0 of the content is the inactive template, so card i is shown by child i + 1.
    for (std::size_t i = 0; i < c.listed.size(); ++i) {
        EXPECT_EQ(content.child(i + 1)->GetComponent<engine::Image>()->sprite(),
                  Craftable(c.listed[i])->frontSprite)
            << c.listed[i];
    }
    ASSERT_NE(panel().chosenCard(), nullptr);
    EXPECT_EQ(panel().chosenCard()->id, c.listed.front());
    EXPECT_EQ(panel().description->Find("Name")->GetComponent<engine::Text>()->text(),
              Craftable(c.listed.front())->cardName);
}

// The first station's whole drill page in its listed order. RebuildingAPageLeavesOnlyItsOwnEntries
// uses its length too, so a drill added to the station belongs here as well.
const std::vector<std::string> kDrills{"YuanTieZuan", "NieHeZuan",  "DanJinZuan", "ChenShiZuan",
                                       "AnBingZuan",  "HaiShaZuan", "QiuTaiZuan"};
const std::vector<std::string> kCarriages{"HuCang", "RanLiaoShi", "LightFurnaceCard_1"};

// The first two rows cover the ends: one left of page 1 would be 0 and becomes 6, one right of
// page 6 would be 7 and becomes 1. The others are plain steps, which between them reach the four
// middle pages.
INSTANTIATE_TEST_SUITE_P(
    Turns, CraftingPageTurnTest,
    ::testing::Values(TurnCase{"LeftFromTheFirstWrapsToTheLast", 1, false, 6, "车厢", kCarriages},
                      TurnCase{"RightFromTheLastWrapsToTheFirst", 6, true, 1, "钻头", kDrills},
                      TurnCase{"RightToEngines",
                               1,
                               true,
                               2,
                               "发动机",
                               {"Nie2XingFaDongJi", "WeiGuangFaDongJi", "ChenAiFaDongJi",
                                "JinGangFaDongJi", "YunMuFaDongJi", "TaiHeFaDongJi"}},
                      TurnCase{"LeftToDetectors",
                               4,
                               false,
                               3,
                               "探测器",
                               {"WenDingTanCeQi", "WeiGuangTanCeQi", "GuanYuTanCeQi"}},
                      TurnCase{"RightToAttachments",
                               3,
                               true,
                               4,
                               "附加装置",
                               {"YinLiQi", "isWeiGuangFaDongJi", "ChangJuLiZhuaGou"}},
                      TurnCase{"LeftToDevices",
                               6,
                               false,
                               5,
                               "放置装置",
                               {"BaoZhaZhuangZhi", "BaoZhaZhuangZhi2", "ZhongLiZhaDan"}}),
    [](const auto& test) { return std::string(test.param.name); });

class CraftingListTest : public CraftingScene {
protected:
    /// A panel of its own for a station that makes exactly `ids`.
    CraftingDisplay& StationMaking(const std::vector<std::string>& ids) {
        // Only the list of cards is filled in. The cards are the first station's own records, so
        // every identifier has to be one that station makes.
        auto record = std::make_shared<CraftingCard>();
        for (const std::string& id : ids) {
            record->craftableCards.push_back(Craftable(id));
        }
        CraftingDisplay* made = carriages().CreateCrafting(record);
        EXPECT_NE(made, nullptr);
        made->SetCarriageActive(true);
        return *made;
    }

    static std::string Name(const CraftingDisplay& shown) {
        return shown.description->Find("Name")->GetComponent<engine::Text>()->text();
    }
};

// The third child is the second entry after the first, because child 0 is the template; that makes
// it kDrills[2], DanJinZuan. The tap must move the mark, the description and the needs together.
TEST_F(CraftingListTest, TappingAnEntryChoosesItsCard) {
    panel().SetCarriageActive(true);
    const engine::GameObject& content = panel().craftingView->content->gameObject();
    ASSERT_GT(content.childCount(), 3u);
    TapUI(*content.child(3));
    ASSERT_NE(panel().chosenCard(), nullptr);
    EXPECT_EQ(panel().chosenCard()->id, "DanJinZuan");
    for (std::size_t i = 1; i < content.childCount(); ++i) {
        // Checks every entry, so a mark left behind on the first card, chosen when the page
        // opened, fails too.
        EXPECT_EQ(content.child(i)->Find("Chosen")->activeSelf(), i == 3) << "entry " << i;
    }
    EXPECT_EQ(Name(panel()), "淡金钻头");
    const auto* picture = panel().description->Find("Image")->GetComponent<engine::Image>();
    EXPECT_EQ(picture->sprite(), Craftable("DanJinZuan")->frontSprite);
    EXPECT_EQ(panel().description->Find("Text")->GetComponent<engine::Text>()->text(),
              Craftable("DanJinZuan")->description);
    EXPECT_EQ(NeedTexts(), (std::vector<std::string>{"0/3", "0/2", "0/4"}));
}

// No frame passes between the rebuilds, so old entries must be gone at once: seven drills and the
// template make 8 children, however often the page is rebuilt. The needs follow the same rule, as
// going from a card with three needs to one with two must leave two.
TEST_F(CraftingListTest, RebuildingAPageLeavesOnlyItsOwnEntries) {
    for (int i = 0; i < 3; ++i) {
        panel().RefreshShop();
    }
    EXPECT_EQ(panel().craftingView->content->gameObject().childCount(), kDrills.size() + 1);
    panel().ShowNeed(Craftable("TaiHeFaDongJi"));
    panel().ShowNeed(Craftable("YuanTieZuan"));
    EXPECT_EQ(NeedTexts(), (std::vector<std::string>{"0/3", "0/5"}));
    EXPECT_FALSE(panel().craftingView->content->gameObject().child(0)->activeSelf())
        << "the template entry stays inactive";
}

// Turning to a page without cards changes the title and empties the list, but chooses nothing new.
// The description, the needs and the confirm button therefore stay with the drill.
TEST_F(CraftingListTest, AnEmptyPageKeepsWhatWasShownBefore) {
    CraftingDisplay& drillsOnly = StationMaking({"YuanTieZuan"});
    ASSERT_EQ(drillsOnly.chosenCard()->id, "YuanTieZuan");
    TapUI(drillsOnly.rightPageButton->gameObject());

    EXPECT_EQ(drillsOnly.craftTypeText->text(), "发动机");
    EXPECT_EQ(drillsOnly.craftingView->content->gameObject().childCount(), 1u);
    EXPECT_EQ(drillsOnly.chosenCard()->id, "YuanTieZuan");
    EXPECT_EQ(Name(drillsOnly), "原铁钻头");
    // The template and the drill's two needs.
    EXPECT_EQ(drillsOnly.needView->content->gameObject().childCount(), 3u);
    EXPECT_FALSE(drillsOnly.confirmButton->onClick.empty()) << "still bound to the drill";
}

// With no card to show, the confirm button is never bound. The cancel button must not depend on a
// card being shown, or this panel could not be closed by it.
TEST_F(CraftingListTest, APanelThatNeverShowedACardStillClosesByItsCancelButton) {
    CraftingDisplay& nothing = StationMaking({});
    EXPECT_EQ(nothing.chosenCard(), nullptr);
    EXPECT_EQ(Name(nothing), "");
    EXPECT_TRUE(nothing.confirmButton->onClick.empty());

    TapUI(nothing.cancelButton->gameObject());
    EXPECT_FALSE(nothing.IsShown());
}

// Page 9 has no title to set, so the text keeps the first page's, while the drills listed before
// are still cleared away.
TEST_F(CraftingListTest, APageNumberOutsideThePagesListsNothingAndKeepsTheTitle) {
    panel().pageCount = 9;
    panel().RefreshShop();
    EXPECT_EQ(panel().craftTypeText->text(), "钻头");
    EXPECT_EQ(ListedEntries(), 0u);
}

}  // namespace
}  // namespace game::craftingtest
