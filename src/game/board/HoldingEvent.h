#pragma once
// One change to what a backpack or an upgrade panel holds, for the views to show.

#include "game/record/Card.h"

namespace game {

class CarriageCard;

/// The two stores a train member can have: its backpack and its upgrade slots.
enum class HoldingKind { Backpack, Upgrades };

enum class HoldingChange {
    Stored,     ///< the record went into the slot
    Taken,      ///< the record left the slot
    Restacked,  ///< the record in the slot has a new stack count
};

struct HoldingEvent {
    HoldingChange change;
    HoldingKind kind;
    const CarriageCard* holder;
    int slot;
    CardPtr card;
};

}  // namespace game
