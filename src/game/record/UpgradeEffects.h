#pragma once
// The statistics each upgrade changes while fitted. Upgrades whose effect is a rule
// elsewhere (tested with HaveUpgrade) have no entry here.

#include <span>
#include <string_view>

namespace game {

class PlayerCard;

struct UpgradeEffect {
    std::string_view id;
    int PlayerCard::*statistic;
    int onAdd;  ///< added when fitted, subtracted when removed
};

/// Every entry of the table, in a fixed order.
std::span<const UpgradeEffect> UpgradeEffects();

/// The entry for `id`, or null when fitting it changes no statistic.
const UpgradeEffect* FindUpgradeEffect(std::string_view id);

/// Whether `id` is an upgrade the rules know: one of the table or one that switches on a
/// rule.
bool IsKnownUpgrade(std::string_view id);

}  // namespace game
