#pragma once
// Reads and writes RIFF/WAVE files of 16-bit PCM, mono or stereo. Anything else (other
// sample formats, broken or cut-short files) is refused with a readable error.

#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The clip in the file at `path` (named after the file's stem), or nullopt with `error`
/// telling why.
std::optional<AudioClip> LoadWav(const std::string& path, std::string& error);

/// Reads the whole file at `path` and hands its bytes to `parse`, named after the file's
/// stem; an error names the path.
using ClipParser = std::optional<AudioClip> (*)(std::span<const unsigned char> bytes,
                                                std::string name, std::string& error);
std::optional<AudioClip> LoadClipFile(const std::string& path, ClipParser parse,
                                      std::string& error);
/// The clip's length alone, read from the file's headers: a silent clip with no samples.
/// A file that LoadWav would refuse is refused the same way.
std::optional<AudioClip> LoadWavLength(const std::string& path, std::string& error);
/// The same as LoadWav from bytes already in memory.
std::optional<AudioClip> ParseWav(std::span<const unsigned char> bytes, std::string name,
                                  std::string& error);
/// Writes `clip` as a 16-bit PCM WAVE file; false with `error` when it cannot.
bool SaveWav(const AudioClip& clip, const std::string& path, std::string& error);

}  // namespace engine
