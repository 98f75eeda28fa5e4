#pragma once
// What a dig costs and what it yields, as the board's model works them out.

namespace game {

struct DigPrice {
    /// Nothing is paid: the card is worn out already, or too hard for the drill.
    bool isFree = false;
    /// A paid dig of a light stone with the glimmer detector fitted clears more fog.
    bool clearsWideFog = false;
    /// A paid dig with the glimmer amplifier fitted yields one more of a card that stacks.
    bool bonusStack = false;
};

struct DigCut {
    /// How much the drill took off the card's wear.
    int cut = 0;
    /// The card is worn out: it leaves for the train's backpacks.
    bool broken = false;
    /// The card was air: uncovered, it left the board, and nothing is picked up.
    bool vanished = false;
};

}  // namespace game
