#pragma once
// A card that can be dug: rock, ore, light stones, air, and the upgrades and devices.

#include "game/record/Card.h"

namespace game {

class ObjectCard : public Card {
public:
    CardPtr Clone() const override { return std::make_shared<ObjectCard>(*this); }

    /// One dig of strength `excavationDepth`: lowers `excavationCount` by the cut and
    /// returns it. The cut is 0 while the strength is below `requiredExcavation`.
    int Excavation(int excavationDepth);

    int requiredExcavation = 0;
};

}  // namespace game
