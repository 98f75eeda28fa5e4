#pragma once
// What a crafting panel asks of the player's train and tells of a make. The board stands
// above the panels and sets these (passing a make on to the story); while one is unset,
// the panel goes without it (no train, no creative mode, nobody told).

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
    /// A card was made in normal mode.
    std::function<void(const Card& card)> made;
};

}  // namespace game
