/*
 * Holds the fixed table that ties an upgrade identifier to one player statistic and the amount
 * that fitting adds, next to a list of upgrades that only switch on a rule. UpgradeCard looks
 * entries up to apply or undo them, while IsKnownUpgrade consults both lists.
 */
#include "game/record/UpgradeEffects.h"

#include <algorithm>
#include <array>

#include "game/record/CardIds.h"
#include "game/record/PlayerCard.h"

namespace game {
namespace {

// A negative amount lowers the statistic: a fuelConsumption of 5 becomes 2 with a -3 entry fitted.
constexpr std::array kEffects = {
    UpgradeEffect{ids::kYuanTieZuan, &PlayerCard::excavationDepth, 1},
    UpgradeEffect{ids::kNieHeZuan, &PlayerCard::excavationDepth, 2},
    UpgradeEffect{ids::kDanJinZuan, &PlayerCard::excavationDepth, 3},
    UpgradeEffect{ids::kChenShiZuan, &PlayerCard::excavationDepth, 4},
    UpgradeEffect{ids::kAnBingZuan, &PlayerCard::excavationDepth, 5},
    UpgradeEffect{ids::kHaiShaZuan, &PlayerCard::excavationDepth, 6},
    UpgradeEffect{ids::kQiuTaiZuan, &PlayerCard::excavationDepth, 7},
    UpgradeEffect{ids::kNie2XingFaDongJi, &PlayerCard::fuelConsumption, -1},
    UpgradeEffect{ids::kWeiGuangFaDongJi, &PlayerCard::fuelConsumption, -1},
    UpgradeEffect{ids::kChenAiFaDongJi, &PlayerCard::fuelConsumption, -1},
    UpgradeEffect{ids::kJinGangFaDongJi, &PlayerCard::fuelConsumption, -2},
    UpgradeEffect{ids::kYunMuFaDongJi, &PlayerCard::fuelConsumption, -2},
    UpgradeEffect{ids::kTaiHeFaDongJi, &PlayerCard::fuelConsumption, -3},
    UpgradeEffect{ids::kWenDingTanCeQi, &PlayerCard::detectionRange, 1},
};

// Their effect is a rule elsewhere, asked for with HaveUpgrade.
constexpr std::array kRuleUpgrades = {
    std::string_view(ids::kYinLiQi),
    std::string_view(ids::kWeiGuangTanCeQi),
    std::string_view(ids::kisWeiGuangFaDongJi),
    std::string_view(ids::kGuanYuTanCeQi),
    std::string_view(ids::kChangJuLiZhuaGou),
};

}  // namespace

// The span views static storage, so it stays valid for the whole run, as do the pointers from
// FindUpgradeEffect.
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

// An identifier in neither list makes UpgradeCard::OnRemove log an error, so a new rule upgrade
// needs a place in kRuleUpgrades.
bool IsKnownUpgrade(std::string_view id) {
    return FindUpgradeEffect(id) != nullptr ||
           std::find(kRuleUpgrades.begin(), kRuleUpgrades.end(), id) != kRuleUpgrades.end();
}

}  // namespace game
