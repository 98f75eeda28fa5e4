// A furnace carriage that burns light stones into fuel.

#include "game/card/LightFurnaceCardDisplay.h"

namespace game {

void LightFurnaceCardDisplay::Init() {
    CarriageCardDisplay::Init();
    furnaceCard = As<LightFurnaceCard>(card);
}

bool LightFurnaceCardDisplay::CanUseCard(const CardPtr& newCard) {
    // Burning dragged stones is not built yet: until it is, the furnace accepts nothing,
    // like any other carriage.
    (void)newCard;
    return false;
}

bool LightFurnaceCardDisplay::UseCard() {
    // See CanUseCard: nothing is offered to the furnace yet, so nothing is burnt.
    return false;
}

}  // namespace game
