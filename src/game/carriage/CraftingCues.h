#pragma once
// What a crafting panel asks of the board and tells the story. The board and the story
// stand above the panels: the board sets its cue when the game starts, the story its own
// when it wakes. While one is unset the panel goes without it (no creative mode, nobody
// told of a make). What the train carries and where a made card goes, the panel asks
// the board's model.

#include <functional>

#include "game/record/Card.h"

namespace game {

struct CraftingCues {
    /// Creative mode: every card is made without materials.
    std::function<bool()> creative;
    /// A card was made at a station in normal mode (never in creative mode): the first
    /// make and the first carriage made each start a story once.
    std::function<void(const Card& made)> cardMade;
};

}  // namespace game
