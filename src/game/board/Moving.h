#pragma once
// Cards moving between the stores' slots as the panels' drags move them. A card dragged
// from its slot into another goes there when that slot is free and takes it (by its kind
// or identifier); a slot is never merged onto nor swapped with. A card split off
// a stack whose drag put it nowhere comes back: into its own backpack (onto a stack, else
// into a free slot), else into the first free slot of the train's backpacks, else onto
// the stack it came from whatever its limit, so that it is never lost. A move that cannot be
// made changes nothing; a move lists where the card went for the views to show.

#include <vector>

#include "game/board/HoldingEvent.h"
#include "game/board/Holdings.h"
#include "game/record/Card.h"
#include "game/record/PlayerCard.h"
#include "game/record/SlotLimit.h"

namespace game {

/// Which way a split card came back.
enum class ReturnWay {
    OwnBackpack,    ///< into the backpack it was split off in
    TrainBackpack,  ///< that backpack had no room: the first free slot of the train's
    BackHome,       ///< onto the stack it came from, or into that slot when it was emptied
};

/// One split card taken back: its record and where it went.
struct ReturnEvent {
    CardPtr card;
    ReturnWay way = ReturnWay::BackHome;
    const CarriageCard* holder = nullptr;
    HoldingKind kind = HoldingKind::Backpack;
    int slot = -1;
    /// It went onto the stack in the slot rather than into the slot itself.
    bool stacked = false;
};

/// Why a card is not moved into the slot; None when it is.
enum class MoveRefusal {
    None,
    NoCard,     ///< nothing to move
    NotHeld,    ///< the slot it is moved from does not hold it
    NoSlot,     ///< the slot it is moved to is none of an open store
    SlotTaken,  ///< that slot holds a card (the one moved, too)
    WrongKind,  ///< that slot takes another kind of card
};

/// One card moved from a slot to another.
struct MoveEvent {
    CardPtr card;
    Holdings::Spot from;
    Holdings::Spot to;
};

class Moving {
public:
    explicit Moving(Holdings& holdings) : holdings_(holdings) {}

    /// Takes back `card`, split off the stack in `home` and in no slot now. Split off in a
    /// backpack, it goes into that backpack where it has room (a stack first), else into
    /// the first free slot of a backpack of `player`'s train (none without a player; a
    /// stack elsewhere is not asked: its own is the place then); split off in an
    /// upgrade slot, or where no backpack has room, it goes onto the stack in `home`
    /// whatever its limit, or into that slot when it holds nothing. False, and nothing
    /// changed, for no card, a card a slot holds, a `home` that is no slot of an open
    /// store, or one that holds a card that does not stack.
    bool ReturnSplit(const CardPtr& card, const Holdings::Spot& home, PlayerCard* player);

    /// Why `card` is not moved from `from` into `to`, which takes what `limit` says: no
    /// card, then not held there, then no slot, a slot taken, then the wrong kind.
    MoveRefusal Refusal(const Card* card, const Holdings::Spot& from, const Holdings::Spot& to,
                        const SlotLimit& limit) const;
    /// Moves the card: out of its slot (a fitted upgrade's effect taken back), then into
    /// the other (an upgrade fitted there), as any card that leaves and comes. Refused as
    /// Refusal says, with nothing changed.
    MoveRefusal Move(const CardPtr& card, const Holdings::Spot& from, const Holdings::Spot& to,
                     const SlotLimit& limit, PlayerCard* player);

    /// The split cards taken back since the last call, oldest first; the list is left
    /// empty.
    std::vector<ReturnEvent> TakeReturns();
    /// The moves since the last call, oldest first; the list is left empty.
    std::vector<MoveEvent> TakeMoves();

private:
    /// Whether the spot is a slot of an open store.
    bool IsSlot(const Holdings::Spot& home) const;
    CardPtr HeldAt(const Holdings::Spot& home) const;
    /// Into the backpack at the room found there; false when it does not take it.
    bool IntoBackpack(const CardPtr& card, const CarriageCard& holder, ReturnWay way,
                      const Holdings::Intake& room);
    bool BackHome(const CardPtr& card, const Holdings::Spot& home, PlayerCard* player);

    Holdings& holdings_;
    std::vector<ReturnEvent> returns_;
    std::vector<MoveEvent> moves_;
};

}  // namespace game
