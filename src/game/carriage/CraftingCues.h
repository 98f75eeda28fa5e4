#pragma once
// What crafting tells the story. The story stands above the panels and sets this when it
// wakes; while it is unset, nobody hears it.

#include <functional>

namespace game {

class Card;

struct CraftingCues {
    /// A card was made at a station in normal mode (never in creative mode): the first
    /// make and the first carriage made each start a story once.
    std::function<void(const Card& made)> cardMade;
};

}  // namespace game
