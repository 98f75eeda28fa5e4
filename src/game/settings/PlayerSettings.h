#pragma once
// What the player chose in the settings panel, kept between runs.

#include "game/settings/Language.h"

namespace game {

struct PlayerSettings {
    Language language = Language::Chinese;
    float musicVolume = 1.0f;    ///< 0..1, the music group's master volume
    float effectsVolume = 1.0f;  ///< 0..1, the effects group's master volume

    bool operator==(const PlayerSettings&) const = default;
};

/// How far one tap on a volume button moves it.
inline constexpr int kVolumeSteps = 10;

/// `volume` moved by `steps` steps and held to 0..1, landing on a whole step so that taps
/// up and down come back to the same value.
float StepVolume(float volume, int steps);

}  // namespace game
