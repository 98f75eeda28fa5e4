#pragma once
// Reads a sound file of either format the engine knows, told apart by its first bytes:
// Ogg Vorbis (what the game ships) or RIFF/WAVE of 16-bit PCM.

#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The clip in the file at `path` (named after the file's stem), or nullopt with `error`
/// telling why.
std::optional<AudioClip> LoadSound(const std::string& path, std::string& error);
/// The same from bytes already in memory.
std::optional<AudioClip> ParseSound(std::span<const unsigned char> bytes, std::string name,
                                    std::string& error);

/// The clip's length alone, decoding nothing: a silent clip with no samples. A WAVE file's
/// headers are read, an Ogg Vorbis file's page headers.
std::optional<AudioClip> LoadSoundLength(const std::string& path, std::string& error);

}  // namespace engine
