/*
 * Applies and takes back an upgrade's effect on one player statistic, reached through the table
 * entry's pointer to member.
 */
#include "game/record/UpgradeCard.h"

#include "engine/core/Log.h"
#include "game/record/PlayerCard.h"
#include "game/record/Saturating.h"
#include "game/record/UpgradeEffects.h"

namespace game {

void UpgradeCard::OnAdd(PlayerCard& player) const {
    if (const UpgradeEffect* effect = FindUpgradeEffect(id)) {
        int& statistic = player.*(effect->statistic);
        statistic = SaturatingAdd(statistic, effect->onAdd);
    } else {
        engine::Debug::Log("未找到升级卡牌ID：" + id);
    }
}

void UpgradeCard::OnRemove(PlayerCard& player) const {
    // With an onAdd of -2, a fuelConsumption of 3 goes back to 5. Upgrades that only switch on a
    // rule have no entry and pass silently.
    if (const UpgradeEffect* effect = FindUpgradeEffect(id)) {
        int& statistic = player.*(effect->statistic);
        statistic = SaturatingSub(statistic, effect->onAdd);
    } else if (!IsKnownUpgrade(id)) {
        engine::Debug::LogError("未找到升级卡牌ID：" + id);
    }
}

}  // namespace game
