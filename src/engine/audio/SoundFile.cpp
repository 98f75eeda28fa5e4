#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::optional<AudioClip> clip =
        ParseSound(bytes, std::filesystem::path(path).stem().string(), error);
    if (!clip) {
        error = path + ": " + error;
    }
    return clip;
}

}  // namespace engine
