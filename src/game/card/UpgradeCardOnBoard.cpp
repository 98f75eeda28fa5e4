// Fitting an upgrade changes the board's player, whatever carriage carries the upgrade.

#include "game/card/CardManager.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

namespace game {

void UpgradeCard::OnAdd() const {
    if (CardManager* board = CardManager::instance; board != nullptr && board->player) {
        OnAdd(*board->player);
    }
}

void UpgradeCard::OnRemove() const {
    if (CardManager* board = CardManager::instance; board != nullptr && board->player) {
        OnRemove(*board->player);
    }
}

}  // namespace game
