#pragma once
// A carriage with a store of cards, one entry per occupied slot.

#include <vector>

#include "game/record/CarriageCard.h"

namespace game {

class BackpackCard : public CarriageCard {
public:
    CardPtr Clone() const override { return std::make_shared<BackpackCard>(*this); }

    /// Occupied slots: a stack counts once.
    int SlotNum() const { return static_cast<int>(cards.size()); }

    std::vector<CardPtr> cards;
};

}  // namespace game
