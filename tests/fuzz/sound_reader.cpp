// The sound file reader (Ogg Vorbis or WAVE, told apart by the first bytes) on arbitrary
// bytes: it refuses with a reason or gives a clip of whole frames within the size bound.
// The Ogg Vorbis length reader, on the same bytes, refuses or gives a length alone.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzCheck.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/SoundFile.h"

namespace {

void CheckLengthAlone(std::span<const unsigned char> bytes) {
    std::string error;
    const auto length = engine::ParseOggVorbisLength(bytes, "fuzz", error);
    if (!length) {
        fuzz::RequireOneShortLine(error, 200);
        return;
    }
    fuzz::Require(length->channels() == 1 || length->channels() == 2, "mono or stereo");
    fuzz::Require(length->sampleRate() > 0, "a sample rate");
    fuzz::Require(length->silent() && length->samples().empty(), "a length alone");
    fuzz::Require(length->frameCount() * static_cast<std::size_t>(length->channels()) <=
                      engine::kMostDecodedSamples,
                  "within the bound");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckLengthAlone(std::span<const unsigned char>(data, size));
    std::string error;
    const auto clip = engine::ParseSound(std::span<const unsigned char>(data, size), "fuzz", error);
    if (!clip) {
        fuzz::RequireOneShortLine(error, 200);
        return 0;
    }
    fuzz::Require(clip->channels() == 1 || clip->channels() == 2, "mono or stereo");
    fuzz::Require(clip->sampleRate() > 0, "a sample rate");
    fuzz::Require(clip->samples().size() % static_cast<std::size_t>(clip->channels()) == 0,
                  "samples fill whole frames");
    fuzz::Require(clip->samples().size() <= engine::kMostDecodedSamples, "within the bound");
    return 0;
}
