#pragma once
// The light furnace's burn: which cards a furnace takes, and the verb that burns one (the
// stone leaves its slot, its fuel goes to the player's tank within the limit). A refusal
// changes nothing; a burn lists what it changed for the views to show and sound.

#include <vector>

#include "game/board/Holdings.h"
#include "game/record/Card.h"
#include "game/record/CarriageCard.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/PlayerCard.h"

namespace game {

/// Why a furnace does not burn a card offered to it; None when it burns it.
enum class BurnRefusal {
    None,
    Busy,         ///< still processing: it takes nothing now
    NotItsLight,  ///< the card is none of the lights it burns
    TankFull,     ///< the stone would be lost for no fuel
};

/// One stone burnt: the furnace, the stone and the fuel before and after.
struct BurnEvent {
    const LightFurnaceCard* furnace;
    CardPtr stone;
    int fuelBefore;
    int fuelAfter;
};

class Furnace {
public:
    explicit Furnace(Holdings& holdings) : holdings_(holdings) {}

    /// Whether the card is one of the lights the furnace burns, busy or not (by
    /// identifier, whatever the card's name or kind).
    static bool IsItsLight(const LightFurnaceCard& furnace, const Card& offered);
    /// Whether the furnace takes this card now: idle, and the card is one of its lights.
    static bool Burns(const LightFurnaceCard& furnace, const Card& offered);
    static bool TankFull(const PlayerCard& player);
    /// Why the furnace would not burn the card for this player now; None when it would.
    static BurnRefusal Refusal(const LightFurnaceCard& furnace, const Card& offered,
                               const PlayerCard& player);

    /// Burns the stone whole: it leaves the holder's backpack when that holds it (a stone
    /// split off a stack is in no slot), and the player gains its stack count times its
    /// fuel value, capped at the fuel limit. `holder` may be none.
    BurnRefusal Burn(const LightFurnaceCard& furnace, const CarriageCard* holder,
                     const CardPtr& stone, PlayerCard& player);

    /// The burns since the last call, oldest first; the list is left empty.
    std::vector<BurnEvent> TakeEvents();

private:
    Holdings& holdings_;
    std::vector<BurnEvent> events_;
};

}  // namespace game
