#pragma once
// One change a verb of the board's model made, for the views to show and animate.

#include "engine/core/Math.h"
#include "game/record/Card.h"

namespace game {

enum class BoardChange {
    Moved,      ///< the record went from one cell to another
    Carried,    ///< the same at once, with no glide (a death carries the train home)
    Vanished,   ///< uncovered air: the record left the board, nothing is picked up
    Blasted,    ///< a device went off and left its cell
    Coupled,    ///< the carriage joined the player's train at its tail
    Uncoupled,  ///< the carriage left the player's train
};

struct BoardEvent {
    BoardChange change;
    CardPtr card;
    engine::Vector2 from;
    engine::Vector2 to;
};

}  // namespace game
