#pragma once
// The one search for the backpack of the train that takes a card in, shared by a dig's
// pick-up, packing a carriage and a split card that finds no room in its own backpack
// (which asks for a free slot alone: its own stack is where it goes when none is free).

#include "game/board/Holdings.h"
#include "game/record/Card.h"
#include "game/record/PlayerCard.h"

namespace game {

/// Where a card goes into the train: the backpack and its slot, onto a stack or not.
struct PackPlace {
    const CarriageCard* holder = nullptr;
    Holdings::Intake intake;
    explicit operator bool() const { return holder != nullptr && static_cast<bool>(intake); }
};

/// What room a backpack is asked for.
enum class TrainRoom {
    StackFirst,  ///< onto a stack of the card's name below its limit, else a free slot
    FreeSlot,    ///< a free slot only
};

/// The first backpack of the train, in train order and never the card itself, that takes
/// the card in as `room` asks. Air never goes.
PackPlace FirstRoomInTrain(const Holdings& holdings, const Card& card, const PlayerCard& player,
                           TrainRoom room = TrainRoom::StackFirst);

}  // namespace game
