#pragma once
// What a death cost: the train's cargo counted before and after the way home, and the
// line that names each card lost and how many.

#include <string>
#include <vector>

#include "game/ui/NoticeReason.h"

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

/// Each card of `before` that `after` holds fewer of, with how many fewer, in the order of
/// `before`.
std::vector<NoticeItem> LostCards(const std::vector<CargoCount>& before,
                                  const std::vector<CargoCount>& after);

/// Shows the loss line on the notice line.
void PostDeathLoss(const CardManager& board, const std::vector<CargoCount>& before);

}  // namespace game
