#include "game/record/LightFurnaceCard.h"

#include "game/record/PlayerCard.h"

namespace game {

void LightFurnaceCard::UseLight(const Card& card, PlayerCard& player) const {
    player.ChangeFuel(card.stackCount * card.producedFuelQuantity);
}

}  // namespace game
