/*
 * Turns a whole stack into one saturating fuel payment; the stack itself is left unchanged.
 */
#include "game/record/LightFurnaceCard.h"

#include "game/record/PlayerCard.h"
#include "game/record/Saturating.h"

namespace game {

void LightFurnaceCard::UseLight(const Card& card, PlayerCard& player) const {
    player.ChangeFuel(SaturatingMul(card.stackCount, card.producedFuelQuantity));
}

}  // namespace game
