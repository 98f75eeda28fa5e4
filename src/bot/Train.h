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
    /// One round's gravity: the board is swept row by row from home, and each member with
    /// nothing under it drops a row, a carriage alone, the player pulling the train after
    /// it as in a step.
    void RoundGravity(const Holds& holds);
    /// What follows a step or a dig: a round's gravity, then falls row by row (each a
    /// round) while the train must fall; returns the number of falls.
    int Settle(const Holds& holds);
    /// A key that tells train layouts apart (for searches).
    std::size_t Hash() const;

    friend bool operator==(const Train&, const Train&) = default;
};

}  // namespace bot
