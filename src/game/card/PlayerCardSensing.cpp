// The sensing button's action: pay fuel to uncover a wider diamond around the player.

#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/card/TapRefusals.h"
#include "game/record/CardIds.h"

namespace game {

void PlayerCardDisplay::Sensing() {
    if (playerCard == nullptr) {
        return;
    }
    // The wide-area detector pays double for a larger reach.
    if (playerCard->HaveUpgrade(ids::kGuanYuTanCeQi)) {
        playerCard->ChangeFuel(-10);
        ClearFog(card, 5);
    } else {
        playerCard->ChangeFuel(-5);
        ClearFog(card, 3);
    }
    if (const CardManager* board = CardManager::instance) {
        WarnIfTankDry(*board, *playerCard);
    }
    // The opening story waits for the first sensing.
    if (CardManager* board = CardManager::instance; board != nullptr && board->storyCues.sensed) {
        board->storyCues.sensed();
    }
}

}  // namespace game
