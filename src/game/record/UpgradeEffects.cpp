#include "game/record/UpgradeEffects.h"

#include <array>

#include "game/record/PlayerCard.h"

namespace game {
namespace {

constexpr std::array kEffects = {
    UpgradeEffect{"YuanTieZuan", &PlayerCard::excavationDepth, 1},
    UpgradeEffect{"NieHeZuan", &PlayerCard::excavationDepth, 2},
    UpgradeEffect{"DanJinZuan", &PlayerCard::excavationDepth, 3},
    UpgradeEffect{"ChenShiZuan", &PlayerCard::excavationDepth, 4},
    UpgradeEffect{"AnBingZuan", &PlayerCard::excavationDepth, 5},
    UpgradeEffect{"HaiShaZuan", &PlayerCard::excavationDepth, 6},
    UpgradeEffect{"QiuTaiZuan", &PlayerCard::excavationDepth, 7},
    UpgradeEffect{"Nie2XingFaDongJi", &PlayerCard::fuelConsumption, -1},
    UpgradeEffect{"WeiGuangFaDongJi", &PlayerCard::fuelConsumption, -1},
    UpgradeEffect{"ChenAiFaDongJi", &PlayerCard::fuelConsumption, -1},
    UpgradeEffect{"JinGangFaDongJi", &PlayerCard::fuelConsumption, -2},
    UpgradeEffect{"YunMuFaDongJi", &PlayerCard::fuelConsumption, -2},
    UpgradeEffect{"TaiHeFaDongJi", &PlayerCard::fuelConsumption, -3},
    UpgradeEffect{"WenDingTanCeQi", &PlayerCard::detectionRange, 1},
};

}  // namespace

std::span<const UpgradeEffect> UpgradeEffects() {
    return kEffects;
}

const UpgradeEffect* FindUpgradeEffect(std::string_view id) {
    for (const UpgradeEffect& effect : kEffects) {
        if (effect.id == id) {
            return &effect;
        }
    }
    return nullptr;
}

}  // namespace game
