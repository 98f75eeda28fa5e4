/*
 * Reads the player's settings from JSON text, writes them back, and ties both to the storage.
 * Loading runs from the storage through ParseJsonText and a FieldReader to a PlayerSettings;
 * saving builds the text and replaces the stored one. The four fields written are exactly the four
 * that reading requires, so a new field has to be added on both sides.
 */
#include "game/content/KeptSettings.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/content/FieldReader.h"
#include "game/content/JsonFile.h"

namespace game {
namespace {

constexpr int kVersion = 1;

/// A volume as written: in hundredths, so that 0.7 reads 0.7 and not its float's digits.
double Written(float volume) {
    // 0.7f widened to double is about 0.69999999; times 100 and rounded it is 70, which is written
    // as 0.7. Finer steps are lost: 0.456 comes back as 0.46.
    return static_cast<double>(std::lround(volume * 100.0f)) / 100.0;
}

}  // namespace

LoadResult<PlayerSettings> ReadPlayerSettings(std::string_view text, const std::string& name) {
    LoadResult<nlohmann::json> document = ParseJsonText(text, name);
    if (!document) {
        return LoadError{document.error()};
    }
    Problem problem;
    FieldReader reader(document.value(), name, problem);
    PlayerSettings settings;
    int version = 0;
    if (reader.Required("version", version)) {
        // Equal bounds accept this one version and refuse older and newer texts alike.
        reader.CheckRange("version", version, kVersion, kVersion);
    }
    std::string language;
    if (reader.Required("language", language) && !reader.failed()) {
        if (const auto parsed = ParseLanguage(language)) {
            settings.language = *parsed;
        } else {
            reader.Fail("language must be \"zh\" or \"en\", not " + ShowText(language));
        }
    }
    if (reader.Required("musicVolume", settings.musicVolume)) {
        reader.CheckRange("musicVolume", settings.musicVolume, 0.0f, 1.0f);
    }
    if (reader.Required("effectsVolume", settings.effectsVolume)) {
        reader.CheckRange("effectsVolume", settings.effectsVolume, 0.0f, 1.0f);
    }
    reader.RejectUnknown();
    // One test covers all the reads above, since they share this Problem. Settings filled in
    // before a failure are dropped.
    if (problem.found()) {
        return LoadError{problem.message()};
    }
    return settings;
}

std::string PlayerSettingsText(const PlayerSettings& settings) {
    // The ordered variant keeps the fields in this order; plain nlohmann::json would sort them by
    // key.
    nlohmann::ordered_json text{{"version", kVersion},
                                {"language", LanguageCode(settings.language)},
                                {"musicVolume", Written(settings.musicVolume)},
                                {"effectsVolume", Written(settings.effectsVolume)}};
    return text.dump(2) + "\n";
}

PlayerSettings LoadKeptSettings(engine::Storage& storage) {
    const std::optional<std::string> text = storage.Read(kSettingsName);
    // Nothing kept is a normal start, so it is not logged.
    if (!text) {
        return {};
    }
    LoadResult<PlayerSettings> read = ReadPlayerSettings(*text, kSettingsName);
    if (read) {
        return read.value();
    }
    engine::Debug::LogError(read.error() + " (kept as " + kSettingsName + ".bad; defaults used)");
    storage.MoveAside(kSettingsName, std::string(kSettingsName) + ".bad");
    return {};
}

bool KeepSettings(engine::Storage& storage, const PlayerSettings& settings) {
    return storage.Write(kSettingsName, PlayerSettingsText(settings));
}

}  // namespace game
