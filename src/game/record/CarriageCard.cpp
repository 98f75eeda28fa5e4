/*
 * Searches a carriage's fitted upgrades by identifier, skipping null entries and stopping at the
 * first match.
 */
#include "game/record/CarriageCard.h"

namespace game {

bool CarriageCard::HaveUpgrade(std::string_view upgradeId) const {
    for (const auto& upgrade : upgrades) {
        if (upgrade != nullptr && upgrade->id == upgradeId) {
            return true;
        }
    }
    return false;
}

}  // namespace game
