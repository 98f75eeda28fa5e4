// Why the furnace did not burn a card released over it.

#include "game/board/Furnace.h"
#include "game/card/CardManager.h"
#include "game/card/LightFurnaceCardDisplay.h"
#include "game/ui/NoticeLine.h"
#include "game/ui/UICardDisplay.h"

namespace game {

bool LightFurnaceCardDisplay::TankFull() {
    const CardManager* board = CardManager::instance;
    return board != nullptr && board->player() != nullptr && Furnace::TankFull(*board->player());
}

void LightFurnaceCardDisplay::RefuseCard(const UICardDisplay& offered) {
    if (furnaceCard == nullptr || offered.card == nullptr) {
        return;
    }
    if (!IsItsLight(*offered.card)) {
        PostNotice(scene(), NoticeReason::FurnaceTakesLightStones);
        return;
    }
    if (useCard.Get() == &offered && TankFull()) {
        // The offer ends with the refusal: the stone goes back and the furnace closes.
        SetUseCard(nullptr);
        PostNotice(scene(), NoticeReason::FuelTankFull);
    }
}

}  // namespace game
