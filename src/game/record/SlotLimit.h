#pragma once
// What a slot of a store takes: any card, one kind of upgrade, or one card by identifier.

#include <string>

#include "game/record/Card.h"
#include "game/record/UpgradeCard.h"
#include "game/record/UpgradeType.h"

namespace game {

struct SlotLimit {
    /// `All` puts no limit by kind.
    UpgradeType kind = UpgradeType::All;
    /// "" puts no limit by identifier; set, it alone decides, whatever the kind.
    std::string id;

    /// Whether the slot takes the card, free as it is: none is taken only without limits.
    bool Takes(const Card* card) const {
        if (kind == UpgradeType::All && id.empty()) {
            return true;
        }
        if (card == nullptr) {
            return false;
        }
        if (const auto* upgrade = dynamic_cast<const UpgradeCard*>(card);
            upgrade != nullptr && id.empty()) {
            return kind == upgrade->upgradeType;
        }
        return !id.empty() && id == card->id;
    }
};

}  // namespace game
