#include "game/record/PlayerCard.h"

#include <algorithm>

#include "game/record/Saturating.h"

namespace game {

void PlayerCard::ChangeFuelLimit(int num) {
    fuelLimit = SaturatingAdd(fuelLimit, num);
    StatusUpdate.Raise();
}

void PlayerCard::ChangeFuel(int num) {
    if (num >= 0) {
        // Also pulls fuel left above a lowered limit back down to it.
        fuel = std::min(SaturatingAdd(fuel, num), fuelLimit);
    } else if (fuel <= 0) {
        // Running dry costs health, doubled and unbounded; death is checked by the board.
        hp = SaturatingAdd(hp, SaturatingMul(2, num));
    } else {
        // The last payment may overdraw: fuel runs out one payment late.
        fuel = SaturatingAdd(fuel, num);
    }
    StatusUpdate.Raise();
}

void PlayerCard::ChangeHP(int num) {
    // Not std::clamp: a limit below 0 must not make the bounds invalid.
    const int value = SaturatingAdd(hp, num);
    hp = value < 0 ? 0 : std::min(value, hpLimit);
    StatusUpdate.Raise();
}

void PlayerCard::Excavation() {
    ChangeFuel(SaturatingSub(0, fuelConsumption));
    StatusUpdate.Raise();
}

}  // namespace game
