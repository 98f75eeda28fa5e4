#pragma once
// Reads Ogg Vorbis streams (the game's shipped sound format), mono or stereo, into 16-bit
// PCM. Broken, cut-short or implausibly long streams are refused with a readable error.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The most samples a stream may decode to: as many as the largest WAVE file read holds
/// (64 MiB of 16-bit samples), so that a small file cannot fill the memory.
inline constexpr std::size_t kMostDecodedSamples = 32 * 1024 * 1024;

/// The clip the Ogg Vorbis stream in `bytes` decodes to, or nullopt with `error` telling
/// why.
std::optional<AudioClip> ParseOggVorbis(std::span<const unsigned char> bytes, std::string name,
                                        std::string& error);

/// The clip's length alone, from the stream's headers and the last page's granule position,
/// decoding nothing: a silent clip with no samples. Broken headers or pages are refused;
/// a fault inside the audio packets shows only when the stream is decoded.
std::optional<AudioClip> ParseOggVorbisLength(std::span<const unsigned char> bytes,
                                              std::string name, std::string& error);

}  // namespace engine
