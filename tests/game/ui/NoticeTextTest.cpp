// The notice texts: one stable identifier and a line for every reason, the material and
// count filled into the line that names them, and the pips of a card's wear.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/card/CardWear.h"
#include "game/ui/NoticeReason.h"

namespace {

using game::NoticeReason;

TEST(NoticeText, EveryReasonHasItsOwnIdentifierALineAndATime) {
    std::set<std::string> ids;
    for (int k = 0; k <= static_cast<int>(NoticeReason::DeathLoss); ++k) {
        const auto reason = static_cast<NoticeReason>(k);
        ids.insert(std::string(game::ReasonId(reason)));
        EXPECT_GT(game::NoticeSeconds(reason), 1.0f) << k;
        if (reason != NoticeReason::DeathLoss) {
            EXPECT_FALSE(game::NoticeText(reason).empty()) << k;
        }
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(NoticeReason::DeathLoss) + 1);
}

TEST(NoticeText, TheMissingMaterialIsNamedWithItsCount) {
    EXPECT_EQ(game::NoticeText(NoticeReason::MissingMaterial, "原铁", 3),
              "材料不够：还缺 3 个原铁");
    // The death's line is the list it is given, braces and all.
    EXPECT_EQ(game::NoticeText(NoticeReason::DeathLoss, "失去了：{count}"), "失去了：{count}");
}

TEST(WearPips, ADigAPipAndACountPastFive) {
    EXPECT_EQ(game::WearPips(0), "");
    EXPECT_EQ(game::WearPips(1), "●");
    EXPECT_EQ(game::WearPips(3), "●●●");
    EXPECT_EQ(game::WearPips(5), "●●●●●");
    EXPECT_EQ(game::WearPips(9), "●●●●●×9");
}

}  // namespace
