#pragma once
// Laying a card from a panel onto the board, the way back of a pick-up and of packing: the
// dragged card leaves the slot that holds it and takes a free cell face up. A carriage
// goes only onto a cell next to the train's last member, and couples at the tail there,
// so that every member stands next to the one before it. Another card goes near the
// train: within one cell of a member, two with the long-reach grapple fitted. The cells
// offered and the refusals are here.
// A refusal changes nothing; a lay lists what it changed for the views to show.

#include <vector>

#include "engine/core/Math.h"
#include "game/board/HoldingEvent.h"
#include "game/record/Card.h"

namespace game {

class BoardModel;

/// Why a card is not laid on the cell; None when it is.
enum class LayRefusal {
    None,
    NoCard,     ///< nothing to lay
    InTrain,    ///< a carriage that rides in the train already (the player's own card too)
    CellTaken,  ///< the cell is off the board or holds a card
    NotAtTail,  ///< a carriage, and the cell is not next to the train's last member
};

/// One card laid: its record, the slot it left and the cell it took.
struct LayEvent {
    CardPtr card;
    /// The store it left; none for a card that was in no slot (one split off a stack).
    const CarriageCard* holder = nullptr;
    HoldingKind kind = HoldingKind::Backpack;
    int slot = -1;
    engine::Vector2 cell;
    /// A carriage coupled at the train's tail.
    bool coupled = false;
};

class Laying {
public:
    explicit Laying(BoardModel& model) : model_(model) {}

    /// The cells a carriage may be laid on now: the free cells of the board next to the
    /// train's last member, by column offset and then by row offset (-1 before +1). None
    /// without a train.
    std::vector<engine::Vector2> CarriageCells() const;
    /// How far from a member of the train another card may be laid: two cells with the
    /// long-reach grapple fitted to the player, else one.
    int DropReach() const;
    /// The free cells of the board within `reach` steps (rows and columns added) of each
    /// member of the train, member by member in train order, each diamond by column offset
    /// and then by row offset: a cell two members reach is offered twice. None without a
    /// train.
    std::vector<engine::Vector2> DropCells(int reach) const;
    /// Why the card is not laid on the cell now: no card, a carriage of the train, a cell
    /// not free, then a carriage's cell away from the tail.
    LayRefusal Refusal(const Card* card, engine::Vector2 cell) const;

    /// Lays the card: it takes the cell face up, a carriage couples at the train's tail,
    /// and the card leaves the slot that held it (a fitted upgrade's effect is taken back).
    /// Refused as Refusal says, with nothing changed.
    LayRefusal Lay(const CardPtr& card, engine::Vector2 cell);

    /// The lays since the last call, oldest first; the list is left empty.
    std::vector<LayEvent> TakeEvents();

private:
    /// The train's last member's cell; false without a train.
    bool TailCell(engine::Vector2& tail) const;

    BoardModel& model_;
    std::vector<LayEvent> events_;
};

}  // namespace game
