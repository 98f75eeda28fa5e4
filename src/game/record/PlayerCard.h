#pragma once
// The player: a backpack that also holds the player's statistics and the train.

#include <memory>
#include <vector>

#include "engine/base/Notification.h"
#include "game/record/BackpackCard.h"
#include "game/record/CarriageCard.h"

namespace game {

class PlayerCard : public BackpackCard {
public:
    CardPtr Clone() const override { return std::make_shared<PlayerCard>(*this); }

    /// Adds to the limit only; fuel above a lowered limit stays until the next ChangeFuel.
    void ChangeFuelLimit(int num);
    /// Fills up to the limit; a payment that finds the tank empty is taken from the hit
    /// points, doubled.
    void ChangeFuel(int num);
    /// Adds and keeps the hit points within 0 … hpLimit.
    void ChangeHP(int num);
    /// Pays for one dig. Notifies twice: once for the fuel, once for the dig.
    void Excavation();

    int excavationDepth = 1;
    int fuelLimit = 100;
    int fuelConsumption = 5;
    int fuel = 100;
    std::vector<std::shared_ptr<CarriageCard>> carriages;  ///< in train order
    int detectionRange = 1;
    int hp = 100;
    int hpLimit = 100;
    engine::Notification StatusUpdate;
};

}  // namespace game
