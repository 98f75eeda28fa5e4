// Whether the player's carriage could take one more upgrade of a kind: two attachments,
// one of every other kind (asked of the upgrade panel; no drop path enforces it).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerFixture.h"

namespace game::inventorytest {
namespace {

// The test fits the cards in fitted one by one through upgrade slots that take them, then asks the
// upgrade panel about candidate, which is carried but never fitted. fits is the answer expected.
struct LimitCase {
    const char* name;
    std::vector<const char*> fitted;
    const char* candidate;
    bool fits;
};

class UpgradeLimitTest : public PointerScene, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(UpgradeLimitTest, TwoAttachmentsAndOneOfEveryOtherKind) {
    const LimitCase& c = GetParam();
    for (const char* id : c.fitted) {
        UICardDisplay& card = Carry(playerPanel(), id);
        // The card leaves the backpack slot before an upgrade slot takes it. This relies on Carry
        // having put it in slot 0.
        playerPanel().uiCardSlots[0]->Remove(card, false);
        UICardSlot* free = nullptr;
        for (const auto& slot : upgradePanel().uiCardSlots) {
            if (slot->CanUseCardType(card)) {
                free = slot.Get();
                break;
            }
        }
        ASSERT_NE(free, nullptr) << id;
        ASSERT_TRUE(free->Add(card));
    }
    // If a fitted card did not reach the player's record, the answer below would be about a
    // smaller set than the row describes.
    ASSERT_EQ(playerRecord().upgrades.size(), c.fitted.size());
    // With one attachment fitted a second is accepted; with two fitted, a third is refused.
    EXPECT_EQ(upgradePanel().CanGetUpgrade(Carry(playerPanel(), c.candidate)), c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, UpgradeLimitTest,
    ::testing::Values(
        LimitCase{"AFirstDrill", {}, "YuanTieZuan", true},
        LimitCase{"ASecondDrill", {"YuanTieZuan"}, "NieHeZuan", false},
        LimitCase{"AnEngineBesideADrill", {"YuanTieZuan"}, "Nie2XingFaDongJi", true},
        LimitCase{"ASecondAttachment", {"ChangJuLiZhuaGou"}, "YinLiQi", true},
        LimitCase{"AThirdAttachment", {"ChangJuLiZhuaGou", "YinLiQi"}, "isWeiGuangFaDongJi", false},
        LimitCase{"NotAnUpgradeAtAll", {}, "SuiShi", false}),
    [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace game::inventorytest
