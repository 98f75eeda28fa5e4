#pragma once
// The player's train as the bot simulates it: the cells of the player and its carriages,
// player first. A step moves the player into a cell and each member into the cell of the
// one ahead; in the gravity zone an unsupported train falls one row a round towards home.

#include <functional>
#include <vector>

#include "bot/Pos.h"

namespace bot {

/// Whether a cell holds a card that is not part of the train.
using Holds = std::function<bool(Pos)>;

struct Train {
    std::vector<Pos> cells;

    Pos head() const { return cells.front(); }
    bool Has(Pos p) const;
    /// The player steps to head + dir; the members follow cell by cell.
    void Step(Pos dir);
    /// The game's fall test: deeper than the gravity bound, no member rests on a card.
    bool MustFall(const Holds& holds) const;
    /// Falls row by row while it must; returns the number of fall rounds.
    int Settle(const Holds& holds);
    /// A key that tells train layouts apart (for searches).
    std::size_t Hash() const;

    friend bool operator==(const Train&, const Train&) = default;
};

}  // namespace bot
