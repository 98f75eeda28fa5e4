#pragma once
// A furnace carriage that burns light stones dropped on it into fuel.

#include <memory>

#include "game/card/CarriageCardDisplay.h"
#include "game/record/LightFurnaceCard.h"

namespace game {

class LightFurnaceCardDisplay
    : public engine::Clonable<LightFurnaceCardDisplay, CarriageCardDisplay> {
public:
    void Init() override;
    bool UseCard() override;
    bool CanUseCard(const CardPtr& newCard) override;
    /// Says why it did not burn a card released over it (see LightFurnaceRefusal.cpp).
    void RefuseCard(const UICardDisplay& card) override;

    std::shared_ptr<LightFurnaceCard> furnaceCard;

private:
    /// Whether the furnace takes this card now: idle, and the card is one of its lights.
    bool Burns(const CardPtr& newCard) const;
    /// Whether the card is one of the lights it burns, busy or not.
    bool IsItsLight(const Card& offered) const;
    /// Whether the player's tank is full (see LightFurnaceRefusal.cpp).
    static bool TankFull();
    /// The furnace opening, the burn's sound and the pick effect.
    void ShowBurn();
};

}  // namespace game
