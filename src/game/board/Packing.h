#pragma once
// Packing a carriage: a carriage of the train, long pressed, becomes a card in one of the
// train's backpacks. The rules (only an empty carriage, only a member of the train, only
// where a backpack has room) and the card's way into its backpack are here; the train's
// own order (the member leaving it, the others closing up) is the train's verb. A refusal
// changes nothing; a pack lists what it changed for the views to show.

#include <memory>
#include <vector>

#include "game/board/Holdings.h"
#include "game/board/TrainRoom.h"
#include "game/record/Card.h"
#include "game/record/CarriageCard.h"
#include "game/record/PlayerCard.h"

namespace game {

/// Why a carriage is not packed; None when it is.
enum class PackRefusal {
    None,
    NotEmpty,    ///< a backpack still holds cards: they would have nowhere to go
    NotInTrain,  ///< none of the train's carriages (the player's own card is none either)
    NoRoom,      ///< no other backpack of the train takes the card
};

/// One carriage packed: its record and where it went.
struct PackEvent {
    std::shared_ptr<CarriageCard> carriage;
    const CarriageCard* holder = nullptr;
    int slot = 0;
    bool stacked = false;
};

class Packing {
public:
    explicit Packing(Holdings& holdings) : holdings_(holdings) {}

    /// Whether the carriage carries nothing (a carriage without a backpack always).
    static bool IsEmpty(const CarriageCard& carriage);
    /// The first backpack of the train, in train order and never the card itself, that
    /// takes the card in: onto a stack of its name, else into a free slot. Air never goes.
    PackPlace PlaceFor(const Card& card, const PlayerCard& player) const;
    /// Why a long press does not pack the carriage now: not empty, then not a member,
    /// then no room.
    PackRefusal Refusal(const CarriageCard& carriage, const PlayerCard& player) const;

    /// Puts the carriage's card into the first backpack of the train with room, once it
    /// has left the train (a member is never packed into its own train). Refused when it
    /// is not empty, still rides in the train or finds no room.
    PackRefusal Pack(const std::shared_ptr<CarriageCard>& carriage, const PlayerCard& player);

    /// The packs since the last call, oldest first; the list is left empty.
    std::vector<PackEvent> TakeEvents();

private:
    static bool InTrain(const Card& card, const PlayerCard& player);

    Holdings& holdings_;
    std::vector<PackEvent> events_;
};

}  // namespace game
