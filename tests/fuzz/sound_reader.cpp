// The sound file reader (Ogg Vorbis or WAVE, told apart by the first bytes) on arbitrary
// bytes: it refuses with a reason or gives a clip of whole frames within the size bound.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzCheck.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
