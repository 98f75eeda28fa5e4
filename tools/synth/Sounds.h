#pragma once
// Every sound of the game, by the name the game plays it under.

#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace synth {

struct Sound {
    std::string name;
    std::function<Buffer()> render;
};

/// The momentary loudness every sound effect is made at, in dB of full scale.
inline constexpr double kEffectLoudness = -11.0;

/// The music ("CoreBgm", "TheEndBgm") and the sound effects.
const std::vector<Sound>& AllSounds();

Buffer CoreBgm();
Buffer TheEndBgm();

}  // namespace synth
