#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/WavFile.h"

namespace engine {
namespace {

bool StartsWith(std::span<const unsigned char> bytes, std::string_view magic) {
    return bytes.size() >= magic.size() &&
           std::equal(magic.begin(), magic.end(), bytes.begin(),
                      [](char m, unsigned char b) { return static_cast<unsigned char>(m) == b; });
}

}  // namespace

std::optional<AudioClip> ParseSound(std::span<const unsigned char> bytes, std::string name,
                                    std::string& error) {
    if (StartsWith(bytes, "OggS")) {
        return ParseOggVorbis(bytes, std::move(name), error);
    }
    if (StartsWith(bytes, "RIFF")) {
        return ParseWav(bytes, std::move(name), error);
    }
    error = "neither an Ogg Vorbis nor a RIFF/WAVE file";
    return std::nullopt;
}

std::optional<AudioClip> LoadSound(const std::string& path, std::string& error) {
    return LoadClipFile(path, &ParseSound, error);
}

}  // namespace engine
