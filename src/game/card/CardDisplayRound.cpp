// The round action of every board card: the board's model applies the round's rules to
// the record, and the board shows what they changed.

#include "game/card/CardDisplay.h"
#include "game/card/CardManager.h"

namespace game {

void CardDisplay::RoundActoin() {
    // A view already destroyed for the game no longer acts, even if its record still does.
    if (destroyed_ || card == nullptr) {
        return;
    }
    if (CardManager* board = CardManager::instance) {
        // Held: a blast ends this view's hold on its record.
        const CardPtr record = card;
        board->ActOnRound(record);
    }
}

}  // namespace game
