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

/// Whether a station can offer `card`: an upgrade of a kind other than All, a device or a
/// carriage, the kinds the crafting panel has pages for.
bool CanBeCrafted(const Card& card);

}  // namespace game
