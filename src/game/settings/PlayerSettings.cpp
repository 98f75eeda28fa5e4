/*
 * Moves a volume along a scale of tenths.
 */
#include "game/settings/PlayerSettings.h"

#include <algorithm>
#include <cmath>

namespace game {

float StepVolume(float volume, int steps) {
    // 0.68 with one step rounds to 7, becomes 8 and returns 0.8.
    const long at = std::lround(volume * static_cast<float>(kVolumeSteps)) + steps;
    return static_cast<float>(std::clamp(at, 0L, static_cast<long>(kVolumeSteps))) /
           static_cast<float>(kVolumeSteps);
}

}  // namespace game
