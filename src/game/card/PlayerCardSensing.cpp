// The sensing button's action: pay fuel to uncover a wider diamond around the player.

#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/card/TapRefusals.h"
#include "game/record/CardIds.h"

namespace game {

void PlayerCardDisplay::Sensing() {
    CardManager* board = CardManager::instance;
    if (playerCard == nullptr || board == nullptr) {
        return;
    }
    // The wide-area detector pays double for a larger reach.
    if (playerCard->HaveUpgrade(ids::kGuanYuTanCeQi)) {
        board->model().ChangeFuel(-10);
        ClearFog(card, 5);
    } else {
        board->model().ChangeFuel(-5);
        ClearFog(card, 3);
    }
    WarnIfTankDry(*board, *playerCard);
    // The opening story waits for the first sensing.
    if (board->storyCues.sensed) {
        board->storyCues.sensed();
    }
}

}  // namespace game
