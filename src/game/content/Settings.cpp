/*
 * Turns a JSON settings document into a Settings value or one error message. LoadSettings parses
 * the file and passes the document to ReadSettings, which reads the fields through a FieldReader
 * tied to a single Problem. Reading does not stop at a failure: the Problem keeps the first
 * message, and the outcome is decided once at the end. ReadBoard handles the three board sizes,
 * whose order matters because spacing is judged against cardSize.
 */
#include "game/content/Settings.h"

#include <cmath>
#include <string_view>

#include "game/content/ContentLimits.h"
#include "game/content/FieldReader.h"
#include "game/content/JsonFile.h"

namespace game {
namespace {

// A fraction fails because floor changes it: 50.5 becomes 50. NaN fails too, since it never equals
// itself, and an infinity falls outside the bounds.
bool IsWholeIn(float value, int low, int high) {
    return std::floor(value) == value && value >= static_cast<float>(low) &&
           value <= static_cast<float>(high);
}

// The sign gives the direction the cells run in, so the size alone is tested: -0.56 is checked as
// 0.56.
bool CardSideFits(float side) {
    const float across = std::fabs(side);
    return across >= limits::kSmallestCard && across <= limits::kLargestCard;
}

/// A gap that runs against its card would fold the board's cells onto each other.
bool GapFits(float gap, float side) {
    // Zero suits either direction. Otherwise the signs must agree: with a side of -0.56, a gap of
    // -0.05 fits and 0.05 does not.
    return std::fabs(gap) <= limits::kLargestSpacing &&
           (gap == 0.0f || (gap > 0.0f) == (side > 0.0f));
}

bool IsWebAddress(std::string_view text) {
    return text.starts_with("https://") || text.starts_with("http://");
}

void ReadBoard(FieldReader& reader, const nlohmann::json& document, Settings& settings) {
    if (reader.Required("mapSize", settings.mapSize) &&
        (!IsWholeIn(settings.mapSize.x, limits::kFewestColumns, limits::kMostColumns) ||
         !IsWholeIn(settings.mapSize.y, limits::kFewestRows, limits::kMostRows))) {
        // The bad value is looked up with operator[] on a const document, which needs the key to
        // exist. The && above keeps this from running when Required returns false.
        reader.Fail("mapSize must be two whole numbers from [" +
                    std::to_string(limits::kFewestColumns) + ", " +
                    std::to_string(limits::kFewestRows) + "] to [" +
                    std::to_string(limits::kMostColumns) + ", " +
                    std::to_string(limits::kMostRows) + "], not " + ShowJson(document["mapSize"]));
    }
    if (reader.Required("cardSize", settings.cardSize) &&
        (!CardSideFits(settings.cardSize.x) || !CardSideFits(settings.cardSize.y))) {
        reader.Fail("cardSize must be two sizes of 0.01 to 100 either way, not " +
                    ShowJson(document["cardSize"]));
    }
    // Uses the cardSize read just above, so the two reads must not be swapped. When cardSize
    // itself was refused, a complaint here that follows from it does not replace the earlier
    // message.
    if (reader.Required("spacing", settings.spacing) &&
        (!GapFits(settings.spacing.x, settings.cardSize.x) ||
         !GapFits(settings.spacing.y, settings.cardSize.y))) {
        reader.Fail("spacing must be two gaps of at most 100 that run the way cardSize does, not " +
                    ShowJson(document["spacing"]));
    }
}

}  // namespace

LoadResult<Settings> ReadSettings(const nlohmann::json& document, const std::string& fileName) {
    Problem problem;
    FieldReader reader(document, fileName, problem);
    Settings settings;
    // Every value is required: a settings file that leaves one out is more likely broken
    // than meant to fall back on a default.
    ReadBoard(reader, document, settings);
    reader.Required("targetWidth", settings.targetWidth);
    // Runs whatever Required returned; a second report cannot displace the first.
    reader.CheckRange("targetWidth", settings.targetWidth, limits::kNarrowestView,
                      limits::kWidestView);
    reader.Required("showAllMap", settings.showAllMap);
    reader.Required("createMode", settings.createMode);
    reader.Required("skipStory", settings.skipStory);
    if (reader.RequiredText("privacyLink", settings.privacyLink, limits::kLongestLink) &&
        !IsWebAddress(settings.privacyLink)) {
        reader.Fail("privacyLink must be a web address (https://...), not " +
                    ShowText(settings.privacyLink));
    }
    reader.Required("upgradeSlots", settings.upgradeSlots);
    reader.CheckCount("upgradeSlots", settings.upgradeSlots.size(),
                      static_cast<std::size_t>(limits::kMostSlots));
    // Placed after the reads so that a missing or wrong value is reported ahead of an unknown key.
    reader.RejectUnknown();
    // The settings may be half filled by now, so they are dropped in favour of the message.
    if (problem.found()) {
        return LoadError{problem.message()};
    }
    return settings;
}

// A file that cannot be read or parsed gives its own error unchanged, and ReadSettings is not
// reached.
LoadResult<Settings> LoadSettings(const std::filesystem::path& file) {
    LoadResult<nlohmann::json> document = ReadJsonFile(file);
    if (!document) {
        return LoadError{document.error()};
    }
    return ReadSettings(document.value(), DisplayName(file));
}

}  // namespace game
