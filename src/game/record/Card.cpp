/*
 * Writes the flag first, then notifies, even when the value is unchanged.
 */
#include "game/record/Card.h"

namespace game {

void Card::SetCardActon(bool active) {
    cardAction = active;
    VisableAction.Raise();
}

}  // namespace game
