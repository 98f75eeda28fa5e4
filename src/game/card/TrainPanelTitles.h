#pragma once
// Each backpack panel names its owner: 车头 for the player's, 车厢 1, 车厢 2 … by the
// carriage's place in the train.

#include <string>

namespace game {

class PlayerCardDisplay;

/// The owner's name of train member `place` (0 is the player).
std::string TrainMemberTitle(int place);

/// Writes the titles of every backpack panel of the train, in train order.
void TitleTrainPanels(const PlayerCardDisplay& train);

}  // namespace game
