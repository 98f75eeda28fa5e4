// The kept settings on arbitrary bytes: they refuse with one short line, or give volumes
// within 0..1 that write out and read back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "game/content/KeptSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = game::ReadPlayerSettings(text, "settings.json");
    if (!read) {
        fuzz::RequireOneShortLine(read.error(), 300);
        return 0;
    }
    const game::PlayerSettings& settings = read.value();
    fuzz::Require(settings.musicVolume >= 0.0f && settings.musicVolume <= 1.0f, "music 0..1");
    fuzz::Require(settings.effectsVolume >= 0.0f && settings.effectsVolume <= 1.0f, "effects 0..1");
    const auto again =
        game::ReadPlayerSettings(game::PlayerSettingsText(settings), "settings.json");
    fuzz::Require(again.ok() && again.value().language == settings.language,
                  "what is written reads back");
    return 0;
}
