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

/// The looping tunes, as against the short effects.
bool IsMusic(const Sound& sound);
/// The Vorbis quality a sound is written at: 0.2 for the tunes (about 25 kbit/s at 16 kHz
/// mono), which carry the bytes; 0.5 for the effects, mostly noise, which a lossy codec
/// keeps only roughly and which cost a few kilobytes whatever the quality.
float VorbisQualityOf(const Sound& sound);

Buffer CoreBgm();
Buffer TheEndBgm();

}  // namespace synth
