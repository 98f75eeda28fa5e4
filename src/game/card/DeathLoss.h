#pragma once
// What a death cost: the train's cargo counted before and after the way home, and the
// line that names each card lost and how many.

#include <string>
#include <vector>

namespace game {

class CardManager;
class PlayerCardDisplay;

struct CargoCount {
    std::string id;
    std::string name;
    int count = 0;
};

/// Every card the train's backpacks hold, by identifier in the order first met.
std::vector<CargoCount> CountTrainCargo(const PlayerCardDisplay& train);

/// "失去了：碎石 ×3、原铁 ×1", or a line that says nothing was lost.
std::string LossLine(const std::vector<CargoCount>& before, const std::vector<CargoCount>& after);

/// Shows the loss line on the notice line.
void PostDeathLoss(const CardManager& board, const std::vector<CargoCount>& before);

}  // namespace game
