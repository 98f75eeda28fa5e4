#pragma once
// A part fitted to a carriage. What fitting it does is keyed by `id` (UpgradeEffects).

#include "game/record/ObjectCard.h"
#include "game/record/UpgradeType.h"

namespace game {

class PlayerCard;

class UpgradeCard : public ObjectCard {
public:
    CardPtr Clone() const override { return std::make_shared<UpgradeCard>(*this); }

    /// Applies the effect to the player's statistics. Raises nothing: the panel that fits
    /// the upgrade decides when the bars redraw.
    void OnAdd(PlayerCard& player) const;
    /// Takes the effect back; paired with OnAdd it restores the statistics exactly.
    void OnRemove(PlayerCard& player) const;

    UpgradeType upgradeType = UpgradeType::All;
};

}  // namespace game
