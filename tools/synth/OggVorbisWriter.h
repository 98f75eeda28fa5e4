#pragma once
// Encodes mono 16-bit PCM as Ogg Vorbis with libvorbis. The same samples always give the
// same bytes (a fixed stream serial number, no tags), so the committed files can be
// checked against what the synthesiser makes.

#include <cstdint>
#include <vector>

namespace synth {

/// Vorbis's variable bit rate quality, -0.1..1; 0.2 is about 30 kbit/s for 16 kHz mono.
inline constexpr float kVorbisQuality = 0.2f;

/// The Ogg Vorbis file of `samples` at `sampleRate`; empty when libvorbis refuses the
/// settings.
std::vector<unsigned char> EncodeOggVorbis(const std::vector<std::int16_t>& samples, int sampleRate,
                                           float quality = kVorbisQuality);

}  // namespace synth
