// The WAVE reader on arbitrary bytes: it refuses with a reason or gives a clip whose
// samples fill whole frames.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzCheck.h"
#include "engine/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto clip = engine::ParseWav(std::span<const unsigned char>(data, size), "fuzz", error);
    if (!clip) {
        fuzz::RequireOneShortLine(error, 200);
        return 0;
    }
    fuzz::Require(clip->channels() >= 1, "a clip has a channel");
    fuzz::Require(clip->samples().size() % static_cast<std::size_t>(clip->channels()) == 0,
                  "samples fill whole frames");
    return 0;
}
