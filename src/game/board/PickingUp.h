#pragma once
// A dig's pick-up: a broken card goes up into the train, into the first backpack in train
// order that takes it (onto a stack of its name, else into a free slot). The train's
// questions about what its backpacks hold for a make are here too. A card without room
// changes nothing; a pick-up lists where it went for the views to show.

#include <string>
#include <vector>

#include "game/board/Holdings.h"
#include "game/board/TrainRoom.h"
#include "game/record/Card.h"
#include "game/record/PlayerCard.h"

namespace game {

/// One card picked up: its record and where it went.
struct PickUpEvent {
    CardPtr card;
    const CarriageCard* holder = nullptr;
    int slot = 0;
    bool stacked = false;
};

class PickingUp {
public:
    explicit PickingUp(Holdings& holdings) : holdings_(holdings) {}

    /// Whether this backpack of the train takes the card in. Air never goes.
    bool HasRoom(const CarriageCard& holder, const Card& card) const;
    /// The first backpack of the train, in train order, that takes the card in.
    PackPlace PlaceFor(const Card& card, const PlayerCard& player) const;
    /// Whether any backpack of the train has a free slot (a stack's room aside).
    bool AnyFreeSlot(const PlayerCard& player) const;
    /// How many cards with the identifier the train's backpacks hold, stacks counted.
    int CountHeld(const std::string& id, const PlayerCard& player) const;

    /// Takes the card into the first backpack of the train with room. None, and nothing
    /// changed, without room.
    PackPlace PickUp(const CardPtr& card, const PlayerCard& player);

    /// The pick-ups since the last call, oldest first; the list is left empty.
    std::vector<PickUpEvent> TakeEvents();

private:
    Holdings& holdings_;
    std::vector<PickUpEvent> events_;
};

}  // namespace game
