#pragma once
// The player's statistics as one value: what a saved game or a hand-made board sets.

namespace game {

struct PlayerStatistics {
    int fuel = 0;
    int fuelLimit = 0;
    int fuelConsumption = 0;
    int hp = 0;
    int hpLimit = 0;
    int excavationDepth = 0;
    int detectionRange = 0;

    bool operator==(const PlayerStatistics&) const = default;
};

}  // namespace game
