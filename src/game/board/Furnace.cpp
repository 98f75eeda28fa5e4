// The light furnace's rules and its burn.

#include "game/board/Furnace.h"

#include <algorithm>
#include <utility>

namespace game {

// Empty entries in the list are skipped, and a furnace with no lights listed takes nothing.
bool Furnace::IsItsLight(const LightFurnaceCard& furnace, const Card& offered) {
    const auto& usable = furnace.usableLight;
    return std::any_of(usable.begin(), usable.end(), [&offered](const CardPtr& light) {
        return light != nullptr && light->id == offered.id;
    });
}

bool Furnace::Burns(const LightFurnaceCard& furnace, const Card& offered) {
    return furnace.processTime <= 0.0f && IsItsLight(furnace, offered);
}

bool Furnace::TankFull(const PlayerCard& player) {
    // Not a test for equality: uncoupling a fuel tank lowers the limit but leaves the fuel, so 120
    // may stand against a limit of 100.
    return player.fuel >= player.fuelLimit;
}

BurnRefusal Furnace::Refusal(const LightFurnaceCard& furnace, const Card& offered,
                             const PlayerCard& player) {
    // Asked before the furnace's state, so a wrong card gets NotItsLight even while the furnace is
    // busy.
    if (!IsItsLight(furnace, offered)) {
        return BurnRefusal::NotItsLight;
    }
    if (furnace.processTime > 0.0f) {
        return BurnRefusal::Busy;
    }
    return TankFull(player) ? BurnRefusal::TankFull : BurnRefusal::None;
}

BurnRefusal Furnace::Burn(const LightFurnaceCard& furnace, const CarriageCard* holder,
                          const CardPtr& stone, PlayerCard& player) {
    if (stone == nullptr) {
        return BurnRefusal::NotItsLight;
    }
    const BurnRefusal refusal = Refusal(furnace, *stone, player);
    // Must come before the stone is taken, or a refused stone would be lost.
    if (refusal != BurnRefusal::None) {
        return refusal;
    }
    if (holder != nullptr) {
        holdings_.Take(*holder, HoldingKind::Backpack, stone, nullptr);
    }
    // Read before UseLight changes the fuel; the event needs both values to show the gain.
    const int before = player.fuel;
    furnace.UseLight(*stone, player);
    // The event shares ownership of the stone, which may have left its slot, but only points to
    // the furnace.
    events_.push_back({&furnace, stone, before, player.fuel});
    return BurnRefusal::None;
}

std::vector<BurnEvent> Furnace::TakeEvents() {
    return std::exchange(events_, {});
}

}  // namespace game
