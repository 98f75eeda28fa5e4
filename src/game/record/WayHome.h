#pragma once
// The cheapest way from a cell up to the surface rows, where the tank fills again. Walking
// through empty cells costs nothing; a card in the way costs the paid digs that break it,
// one payment of the engine's consumption each. Cards the drill cannot cut, stations,
// carriages and the train's own members stand in the way.

#include <optional>
#include <vector>

#include "game/record/Card.h"
#include "game/record/CardGrid.h"

namespace game {

struct GridCell {
    int x = 0;
    int y = 0;
};

/// What a dig on the way home can do and costs: the drill's strength and the fuel that one
/// paid dig takes.
struct DiggingPower {
    int strength = 1;
    int fuelPerDig = 5;
};

/// The fuel that clearing `card` out of the way costs, or none when it cannot be cleared.
/// An already broken card costs one free dig.
std::optional<int> ClearingFuel(const Card& card, DiggingPower power);

/// The least fuel that takes the car from `from` into a surface row, walking and digging as
/// a player does, or none when no way leads there. `train` holds the records of the train
/// behind the player: their cells count as blocked, since the train only moves aside once
/// the player has somewhere to turn.
std::optional<int> WayHomeFuel(const CardGrid& grid, GridCell from, DiggingPower power,
                               const std::vector<const Card*>& train);

/// The rows between `row` and the nearest surface row (0 on the surface).
int RowsToSurface(int row);

}  // namespace game
