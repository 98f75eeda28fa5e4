/*
 * Tells by runtime type whether a station can offer a card; an upgrade is decided by its kind
 * alone.
 */
#include "game/record/CraftingCard.h"

#include "game/record/ApparatusCard.h"
#include "game/record/UpgradeCard.h"

namespace game {

bool CanBeCrafted(const Card& card) {
    if (const auto* upgrade = dynamic_cast<const UpgradeCard*>(&card)) {
        return upgrade->upgradeType != UpgradeType::All;
    }
    return Is<ApparatusCard>(card) || Is<CarriageCard>(card);
}

}  // namespace game
