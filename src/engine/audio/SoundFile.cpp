#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <array>
#include <fstream>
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

std::optional<AudioClip> ParseSoundLength(std::span<const unsigned char> bytes, std::string name,
                                          std::string& error) {
    if (StartsWith(bytes, "OggS")) {
        return ParseOggVorbisLength(bytes, std::move(name), error);
    }
    error = "neither an Ogg Vorbis nor a RIFF/WAVE file";
    return std::nullopt;
}

/// Whether the file at `path` begins as a RIFF/WAVE file does.
bool IsWaveFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 4> magic{};
    file.read(reinterpret_cast<char*>(magic.data()), magic.size());
    return file && StartsWith(magic, "RIFF");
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

std::optional<AudioClip> LoadSoundLength(const std::string& path, std::string& error) {
    // A WAVE file's length is in its headers; an Ogg stream's in its last page, found by
    // walking the page headers of the whole (small) file.
    return IsWaveFile(path) ? LoadWavLength(path, error)
                            : LoadClipFile(path, &ParseSoundLength, error);
}

}  // namespace engine
