#pragma once
// A furnace that burns light stones into the player's fuel.

#include <vector>

#include "game/record/CarriageCard.h"

namespace game {

class PlayerCard;

class LightFurnaceCard : public CarriageCard {
public:
    CardPtr Clone() const override { return std::make_shared<LightFurnaceCard>(*this); }

    /// Burns `card` whole: the player gains its stack count times its fuel value, capped
    /// at the fuel limit by ChangeFuel.
    void UseLight(const Card& card, PlayerCard& player) const;

    std::vector<CardPtr> usableLight;  ///< accepted cards, matched by id
    // The next two come with the data; no rule reads them.
    std::vector<CardPtr> processableLight;
    std::vector<float> processableTime;
    float processTime = 0.0f;  ///< the furnace accepts cards only while this is 0 or less
};

}  // namespace game
