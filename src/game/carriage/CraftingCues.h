#pragma once
// What a crafting panel asks of the player's train and tells the story. The board and the
// story stand above the panels: the board sets the train's cues when the game starts, the
// story its own when it wakes. While one is unset the panel goes without it (no train, no
// creative mode, nobody told of a make).

#include <functional>
#include <vector>

#include "game/record/Card.h"

namespace game {

class BackpackDisplay;

struct CraftingCues {
    /// The backpack panels of the train, in train order: the player's own first.
    std::function<std::vector<BackpackDisplay*>()> trainBackpacks;
    /// How many of a card, by identifier, the train's backpacks hold, stacks summed.
    std::function<int(const Card& card)> carried;
    /// Some backpack of the train has a free slot.
    std::function<bool()> haveSlot;
    /// Creative mode: every card is made without materials.
    std::function<bool()> creative;
    /// A card was made at a station in normal mode (never in creative mode): the first
    /// make and the first carriage made each start a story once.
    std::function<void(const Card& made)> cardMade;
};

}  // namespace game
