#pragma once
// Loads the sounds file: the music ("BGM") and sound effects ("SE") by name, each with its
// sound file (Ogg Vorbis or WAVE, a path from the sounds file's folder) and its base volume.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "game/content/LoadResult.h"

namespace game {

struct SoundEntry {
    std::string name;
    float volume = 1.0f;  ///< 0..1
    engine::AudioClipPtr clip;
};

/// Whether the sounds' samples are read. A run that plays nothing aloud (no window, no
/// sound device) takes each sound's length alone, so that its sounds still end on time.
enum class SoundData { Samples, LengthsOnly };

struct AudioContent {
    std::vector<SoundEntry> music;    ///< the "BGM" group, in file order
    std::vector<SoundEntry> effects;  ///< the "SE" group, in file order
};

LoadResult<AudioContent> LoadAudio(const std::filesystem::path& file,
                                   SoundData data = SoundData::Samples);

/// The same from a parsed document; `fileName` names it in messages and the sound files
/// are read from `folder`.
LoadResult<AudioContent> ReadAudio(const nlohmann::json& document, const std::string& fileName,
                                   const std::filesystem::path& folder,
                                   SoundData data = SoundData::Samples);

}  // namespace game
