#include "game/content/Settings.h"

#include <cmath>

#include "game/content/FieldReader.h"
#include "game/content/JsonFile.h"

namespace game {
namespace {

bool IsWholeNumber(float value) {
    return std::floor(value) == value;
}

}  // namespace

LoadResult<Settings> ReadSettings(const nlohmann::json& document, const std::string& fileName) {
    Problem problem;
    FieldReader reader(document, fileName, problem);
    Settings settings;
    // Every value is required: a settings file that leaves one out is more likely broken
    // than meant to fall back on a default.
    if (reader.Required("mapSize", settings.mapSize) &&
        (!IsWholeNumber(settings.mapSize.x) || !IsWholeNumber(settings.mapSize.y) ||
         settings.mapSize.x < 1.0f || settings.mapSize.y < 1.0f)) {
        reader.Fail("mapSize must be two whole numbers of at least 1, not " +
                    ShowJson(document["mapSize"]));
    }
    reader.Required("cardSize", settings.cardSize);
    reader.Required("spacing", settings.spacing);
    if (reader.Required("targetWidth", settings.targetWidth) && !(settings.targetWidth > 0.0f)) {
        reader.Fail("targetWidth must be above 0, not " + ShowJson(document["targetWidth"]));
    }
    reader.Required("showAllMap", settings.showAllMap);
    reader.Required("createMode", settings.createMode);
    reader.Required("skipStory", settings.skipStory);
    reader.Required("privacyLink", settings.privacyLink);
    reader.Required("upgradeSlots", settings.upgradeSlots);
    reader.RejectUnknown();
    if (problem.found()) {
        return LoadError{problem.message()};
    }
    return settings;
}

LoadResult<Settings> LoadSettings(const std::filesystem::path& file) {
    LoadResult<nlohmann::json> document = ReadJsonFile(file);
    if (!document) {
        return LoadError{document.error()};
    }
    return ReadSettings(document.value(), DisplayName(file));
}

}  // namespace game
