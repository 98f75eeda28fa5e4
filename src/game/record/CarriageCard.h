#pragma once
// A card that can join the player's train and carry upgrades.

#include <memory>
#include <string_view>
#include <vector>

#include "game/record/Card.h"
#include "game/record/UpgradeCard.h"

namespace game {

class CarriageCard : public Card {
public:
    CardPtr Clone() const override { return std::make_shared<CarriageCard>(*this); }

    /// Whether an upgrade with exactly this identifier is fitted.
    bool HaveUpgrade(std::string_view upgradeId) const;

    std::vector<std::shared_ptr<UpgradeCard>> upgrades;  ///< in the order they were fitted
    int slotMax = 5;
    bool canUpgrade = false;
};

}  // namespace game
