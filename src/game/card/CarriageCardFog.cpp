// Uncovering the cards in a diamond around a card.

#include <cstdlib>

#include "game/card/CardManager.h"
#include "game/card/CarriageCardDisplay.h"

namespace game {

void CarriageCardDisplay::ClearFog(const CardPtr& targetCard, int num) {
    CardManager* board = CardManager::instance;
    if (board == nullptr || targetCard == nullptr) {
        return;
    }
    // Read once: a redraw may move or remove the target (uncovered air vanishes).
    const engine::Vector2 centre = targetCard->pos;
    for (int i = -num; i <= num; ++i) {
        for (int j = -num; j <= num; ++j) {
            if ((i == 0 && j == 0) || std::abs(i) + std::abs(j) > num) {
                continue;
            }
            // Clamped: beyond the edge the edge card is looked up again.
            const CardPtr found =
                board->GetCard(centre.x + static_cast<float>(i), centre.y + static_cast<float>(j));
            if (found != nullptr) {
                board->UncoverCard(found);
            }
        }
    }
}

}  // namespace game
