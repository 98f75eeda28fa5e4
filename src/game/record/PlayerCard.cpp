#include "game/record/PlayerCard.h"

#include <algorithm>

namespace game {

void PlayerCard::ChangeFuelLimit(int num) {
    fuelLimit += num;
    StatusUpdate.Raise();
}

void PlayerCard::ChangeFuel(int num) {
    if (num >= 0) {
        // Also pulls fuel left above a lowered limit back down to it.
        fuel = std::min(fuel + num, fuelLimit);
    } else if (fuel <= 0) {
        // Running dry costs health, doubled and unbounded; death is checked by the board.
        hp += 2 * num;
    } else {
        // The last payment may overdraw: fuel runs out one payment late.
        fuel += num;
    }
    StatusUpdate.Raise();
}

void PlayerCard::ChangeHP(int num) {
    // Not std::clamp: a limit below 0 must not make the bounds invalid.
    const int value = hp + num;
    hp = value < 0 ? 0 : std::min(value, hpLimit);
    StatusUpdate.Raise();
}

void PlayerCard::Excavation() {
    ChangeFuel(-fuelConsumption);
    StatusUpdate.Raise();
}

}  // namespace game
