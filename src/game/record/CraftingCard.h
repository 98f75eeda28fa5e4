#pragma once
// A crafting station.

#include <vector>

#include "game/record/CarriageCard.h"

namespace game {

class CraftingCard : public CarriageCard {
public:
    CardPtr Clone() const override { return std::make_shared<CraftingCard>(*this); }

    std::vector<CardPtr> craftableCards;  ///< in the order of the crafting panel
};

}  // namespace game
