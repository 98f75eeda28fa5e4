/*
 * Checks that settings and the whole content folder load from disk, and that a bad file gives one
 * message starting with its name. Some tests read the shipped folder. The others write a fixture,
 * whole or with one value broken, into a temporary folder and load it from there. Either way the
 * loader returns a result that holds a value or an error, so the tests check ok() before they
 * touch either. The content tests also pin the order of loading: settings first, then the
 * catalogue.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/Content.h"
#include "game/content/JsonFile.h"
#include "game/content/Settings.h"

#include "SettingsFixture.h"
#include "TempDir.h"

namespace game {
namespace {

using nlohmann::json;
using testing::ValidSettings;

const std::filesystem::path kData = DRILLTRAIN_DATA_DIR;

TEST(Settings, TheShippedFileHoldsTheDesignedBoardAndCamera) {
    const LoadResult<Settings> result = LoadSettings(kData / "settings.json");
    ASSERT_TRUE(result.ok()) << result.error();
    const Settings& settings = result.value();
    EXPECT_EQ(settings.mapSize, engine::Vector2(50.0f, 120.0f));
    EXPECT_EQ(settings.cardSize, engine::Vector2(0.38f, -0.56f));
    EXPECT_EQ(settings.spacing, engine::Vector2(0.03f, -0.05f));
    EXPECT_EQ(settings.targetWidth, 4.5f);
    EXPECT_FALSE(settings.showAllMap);
    EXPECT_FALSE(settings.createMode);
    EXPECT_EQ(settings.privacyLink, "https://example.org/drilltrain/privacy");
    // The comparison covers order and repeats: the two Attachment slots are separate entries and
    // must both survive.
    EXPECT_EQ(
        settings.upgradeSlots,
        (std::vector<UpgradeType>{UpgradeType::Drill, UpgradeType::Engine, UpgradeType::Detector,
                                  UpgradeType::Attachment, UpgradeType::Attachment}));
    // The map reaches column 47 and row 99.
    EXPECT_GE(settings.mapSize.x, 48.0f);
    // Rows count from 0, so reaching row 99 takes at least 100 of them.
    EXPECT_GE(settings.mapSize.y, 100.0f);
}

// The fixture differs from the shipped file, for instance in showAllMap and the slot list, so
// these values must come from the file just written.
TEST(Settings, ReadsEveryValueOfAFixture) {
    testing::TempDir dir;
    const auto file = dir.Write("settings.json", ValidSettings().dump());
    const LoadResult<Settings> result = LoadSettings(file);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_TRUE(result.value().showAllMap);
    EXPECT_EQ(result.value().privacyLink, "https://example.org/p");
    EXPECT_EQ(result.value().upgradeSlots,
              (std::vector<UpgradeType>{UpgradeType::Drill, UpgradeType::All}));
}

TEST(Settings, ABrokenValueIsNamedWithItsProblem) {
    // what labels a failure in the output; message is the error without the file name, which the
    // loop puts in front.
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        std::string message;
    };
    const Case cases[] = {
        {"missing value", [](json& s) { s.erase("targetWidth"); }, "targetWidth is missing"},
        {"text for a size", [](json& s) { s["cardSize"] = "big"; },
         R"(cardSize must be a pair of numbers [x, y], not "big")"},
        {"three numbers for a size",
         [](json& s) {
             s["spacing"] = {1, 2, 3};
         },
         "spacing must be a pair of numbers [x, y], not [1,2,3]"},
        {"board of part cells",
         [](json& s) {
             // 50.5 lies within the range but is not whole, while the 0 in the next case is whole
             // but below 41. Both get the same message, which ends with the value as written.
             s["mapSize"] = {50.5, 120};
         },
         "mapSize must be two whole numbers from [41, 23] to [1024, 1024], not [50.5,120]"},
        {"empty board",
         [](json& s) {
             s["mapSize"] = {0, 120};
         },
         "mapSize must be two whole numbers from [41, 23] to [1024, 1024], not [0,120]"},
        {"camera showing nothing", [](json& s) { s["targetWidth"] = 0; },
         "targetWidth must be from 0.1 to 10000, not 0"},
        {"switch as text", [](json& s) { s["createMode"] = "no"; },
         R"(createMode must be true or false, not "no")"},
        {"unknown slot kind",
         [](json& s) {
             // Drill is a known kind, yet one unknown entry rejects the whole list.
             s["upgradeSlots"] = {"Drill", "Hook"};
         },
         R"(upgradeSlots must be a list of upgrade kinds ("All", "Drill", "Engine", "Detector", "Attachment"), not ["Drill","Hook"])"},
        {"misspelt key", [](json& s) { s["showAllMaps"] = true; },
         R"(unknown field "showAllMaps")"},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        json settings = ValidSettings();
        c.breakIt(settings);
        const auto file = dir.Write("settings.json", settings.dump());
        const LoadResult<Settings> result = LoadSettings(file);
        // Ends the whole test, so the remaining cases don't run; a wrong message below lets the
        // loop go on.
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.error(), DisplayName(file) + ": " + c.message) << c.what;
    }
}

TEST(Content, LoadsTheShippedDataFolder) {
    const LoadResult<Content> result = LoadContent(kData);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_NE(result.value().cards.cardCollection.Match("Air"), nullptr);
    EXPECT_EQ(result.value().settings.mapSize, engine::Vector2(50.0f, 120.0f));
}

TEST(Content, AFolderWithoutTheCatalogueNamesTheMissingFile) {
    testing::TempDir dir;
    // With just valid settings in the folder, the load gets past them and stops at cards.json.
    dir.Write("settings.json", ValidSettings().dump());
    const LoadResult<Content> result = LoadContent(dir.path());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), DisplayName(dir.path() / "cards.json") + ": file not found");
}

TEST(Content, BrokenSettingsStopTheLoadBeforeTheCatalogue) {
    testing::TempDir dir;
    // An object that is never closed. cards.json is absent too, so an error about settings.json
    // proves that it is read first.
    dir.Write("settings.json", "{");
    const LoadResult<Content> result = LoadContent(dir.path());
    ASSERT_FALSE(result.ok());
    // rfind from position 0 asks whether the error starts with this text; the parser's own details
    // may follow.
    EXPECT_EQ(
        result.error().rfind(DisplayName(dir.path() / "settings.json") + ": not valid JSON", 0), 0u)
        << result.error();
}

}  // namespace
}  // namespace game
