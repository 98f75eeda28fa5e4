// The sounds file's loader on arbitrary bytes, with a folder that holds one short sound:
// it refuses with one short line or gives sounds with clips and volumes from 0 to 1.

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "engine/audio/WavFile.h"
#include "game/content/AudioLoader.h"
#include "game/content/JsonFile.h"

namespace {

/// A folder of this process with "beep.wav" in it, made once.
const std::filesystem::path& SoundFolder() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("drilltrain-fuzz-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        const engine::AudioClip clip("beep", 8000, 1, std::vector<std::int16_t>(16, 100));
        std::string error;
        fuzz::Require(engine::SaveWav(clip, (path / "beep.wav").string(), error),
                      "the fuzz folder has its sound");
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = ParseJsonText(text, "audio.json");
    if (!document) {
        fuzz::RequireOneShortLine(document.error(), 300);
        return 0;
    }
    const auto audio = ReadAudio(document.value(), "audio.json", SoundFolder());
    if (!audio) {
        // The folder's path comes into a message about a file it cannot read.
        fuzz::RequireOneShortLine(audio.error(), 600);
        return 0;
    }
    for (const auto* group : {&audio.value().music, &audio.value().effects}) {
        for (const SoundEntry& sound : *group) {
            fuzz::Require(sound.clip != nullptr, "every sound has its clip");
            fuzz::Require(sound.volume >= 0.0f && sound.volume <= 1.0f, "volumes are 0 to 1");
        }
    }
    return 0;
}
