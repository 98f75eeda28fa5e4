/*
 * Lays down a compile-time table that pairs an identifier with a class name for messages and a
 * predicate that tests a card's class. Three helpers fill in the name and predicate for the
 * classes that occur often, and the remaining rows spell out both. RequiredCards() hands the table
 * out as a read-only view, so a caller can look up a card by id and pass it to the row's isKind.
 */
#include "game/content/RequiredCards.h"

#include <array>

#include "game/record/ApparatusCard.h"
#include "game/record/BackpackCard.h"
#include "game/record/CardIds.h"
#include "game/record/CarriageCard.h"
#include "game/record/CraftingCard.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/UpgradeCard.h"

namespace game {
namespace {

// The quoted name and the template argument have to name the same class. The predicate decides
// whether a card fits, while the text merely tells the reader what was expected.
constexpr RequiredCard Object(std::string_view id) {
    return {id, "ObjectCard", &Is<ObjectCard>};
}
constexpr RequiredCard Upgrade(std::string_view id) {
    return {id, "UpgradeCard", &Is<UpgradeCard>};
}
constexpr RequiredCard Apparatus(std::string_view id) {
    return {id, "ApparatusCard", &Is<ApparatusCard>};
}

// The array's type and length are deduced from the rows, so adding one needs no count changed.
// Deduction works because each row is a RequiredCard, which is why rows without a helper write the
// type out.
constexpr std::array kRequired = {
    // The row bands of map generation.
    Object(ids::kAir),
    Object(ids::kSuiShi),
    Object(ids::kYuanTie),
    Object(ids::kYuanNie),
    Object(ids::kDarkLightStone),
    Object(ids::kZhiNi),
    Object(ids::kDanJin),
    Object(ids::kChenShi),
    Object(ids::kLittleLightStone),
    Object(ids::kJinGangShi),
    Object(ids::kBingShi),
    Object(ids::kAnBing),
    Object(ids::kYeZuan),
    Object(ids::kWhiteLightStone),
    Object(ids::kJuanShi),
    Object(ids::kYunMu),
    Object(ids::kHaiSha),
    Object(ids::kSkullLightStone),
    Object(ids::kNingTu),
    Object(ids::kQiuTai),
    // Devices: the fixed placements copy the first two; the third is the gravity bomb.
    Apparatus(ids::kBaoZhaZhuangZhi),
    Apparatus(ids::kBaoZhaZhuangZhi2),
    Apparatus(ids::kZhongLiZhaDan),
    // Carriages spawned by kind, and the fuel tank the train counts.
    RequiredCard{ids::kHuCang, "BackpackCard", &Is<BackpackCard>},
    RequiredCard{ids::kCrafting, "CraftingCard", &Is<CraftingCard>},
    RequiredCard{ids::kLightFurnaceCard_1, "LightFurnaceCard", &Is<LightFurnaceCard>},
    RequiredCard{ids::kRanLiaoShi, "CarriageCard", &Is<CarriageCard>},
    // Upgrades with a statistic effect, then those that switch on a rule.
    Upgrade(ids::kYuanTieZuan),
    Upgrade(ids::kNieHeZuan),
    Upgrade(ids::kDanJinZuan),
    Upgrade(ids::kChenShiZuan),
    Upgrade(ids::kAnBingZuan),
    Upgrade(ids::kHaiShaZuan),
    Upgrade(ids::kQiuTaiZuan),
    Upgrade(ids::kNie2XingFaDongJi),
    Upgrade(ids::kWeiGuangFaDongJi),
    Upgrade(ids::kChenAiFaDongJi),
    Upgrade(ids::kJinGangFaDongJi),
    Upgrade(ids::kYunMuFaDongJi),
    Upgrade(ids::kTaiHeFaDongJi),
    Upgrade(ids::kWenDingTanCeQi),
    Upgrade(ids::kYinLiQi),
    Upgrade(ids::kWeiGuangTanCeQi),
    Upgrade(ids::kisWeiGuangFaDongJi),
    Upgrade(ids::kGuanYuTanCeQi),
    Upgrade(ids::kChangJuLiZhuaGou),
};

}  // namespace

// The view points at static storage, so it stays valid for the whole run and nothing is copied.
std::span<const RequiredCard> RequiredCards() {
    return kRequired;
}

}  // namespace game
