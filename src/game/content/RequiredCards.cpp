#include "game/content/RequiredCards.h"

#include <array>

#include "game/record/ApparatusCard.h"
#include "game/record/BackpackCard.h"
#include "game/record/CarriageCard.h"
#include "game/record/CraftingCard.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/UpgradeCard.h"

namespace game {
namespace {

constexpr RequiredCard Object(std::string_view id) {
    return {id, "ObjectCard", &Is<ObjectCard>};
}
constexpr RequiredCard Upgrade(std::string_view id) {
    return {id, "UpgradeCard", &Is<UpgradeCard>};
}
constexpr RequiredCard Apparatus(std::string_view id) {
    return {id, "ApparatusCard", &Is<ApparatusCard>};
}

constexpr std::array kRequired = {
    // The row bands of map generation.
    Object("Air"),
    Object("SuiShi"),
    Object("YuanTie"),
    Object("YuanNie"),
    Object("DarkLightStone"),
    Object("ZhiNi"),
    Object("DanJin"),
    Object("ChenShi"),
    Object("LittleLightStone"),
    Object("JinGangShi"),
    Object("BingShi"),
    Object("AnBing"),
    Object("YeZuan"),
    Object("WhiteLightStone"),
    Object("JuanShi"),
    Object("YunMu"),
    Object("HaiSha"),
    Object("SkullLightStone"),
    Object("NingTu"),
    Object("QiuTai"),
    // Devices: the fixed placements copy the first two; the third is the gravity bomb.
    Apparatus("BaoZhaZhuangZhi"),
    Apparatus("BaoZhaZhuangZhi2"),
    Apparatus("ZhongLiZhaDan"),
    // Carriages spawned by kind, and the fuel tank the train counts.
    RequiredCard{"HuCang", "BackpackCard", &Is<BackpackCard>},
    RequiredCard{"Crafting", "CraftingCard", &Is<CraftingCard>},
    RequiredCard{"LightFurnaceCard_1", "LightFurnaceCard", &Is<LightFurnaceCard>},
    RequiredCard{"RanLiaoShi", "CarriageCard", &Is<CarriageCard>},
    // Upgrades with a statistic effect, then those that switch on a rule.
    Upgrade("YuanTieZuan"),
    Upgrade("NieHeZuan"),
    Upgrade("DanJinZuan"),
    Upgrade("ChenShiZuan"),
    Upgrade("AnBingZuan"),
    Upgrade("HaiShaZuan"),
    Upgrade("QiuTaiZuan"),
    Upgrade("Nie2XingFaDongJi"),
    Upgrade("WeiGuangFaDongJi"),
    Upgrade("ChenAiFaDongJi"),
    Upgrade("JinGangFaDongJi"),
    Upgrade("YunMuFaDongJi"),
    Upgrade("TaiHeFaDongJi"),
    Upgrade("WenDingTanCeQi"),
    Upgrade("YinLiQi"),
    Upgrade("WeiGuangTanCeQi"),
    Upgrade("isWeiGuangFaDongJi"),
    Upgrade("GuanYuTanCeQi"),
    Upgrade("ChangJuLiZhuaGou"),
};

}  // namespace

std::span<const RequiredCard> RequiredCards() {
    return kRequired;
}

}  // namespace game
