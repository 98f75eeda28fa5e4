// The options of what a run keeps and speaks, and where it keeps it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/SettingsOptions.h"
#include "app/UserDataFolder.h"

namespace app {
namespace {

// Checks how command-line arguments turn into a language and a save location, and which storage
// those settings lead to. Rows of arguments go through ParseOptions and are compared with an exact
// error text or the parsed values. The help text is scanned for repeated options, and
// MakeUserStorage is called for different modes and save paths, the concrete storage type showing
// whether a run keeps files.
struct OptionCase {
    std::vector<std::string> args;
    std::string error;
    std::string language;
    std::string savePath;
};

TEST(SettingsOptions, LangAndSaveAreReadWithTheirValues) {
    for (const OptionCase& c : {
             OptionCase{{"--lang", "en"}, "", "en", ""},
             OptionCase{{"--lang", "zh", "--save", "runs/save.json"}, "", "zh", "runs/save.json"},
             OptionCase{{"--lang", "EN"}, "--lang needs zh or en, got 'EN'", "", ""},
             OptionCase{{"--lang"}, "--lang needs zh or en, got ''", "", ""},
             OptionCase{{"--save"}, "--save needs a file name", "", ""},
         }) {
        const ParsedOptions parsed = ParseOptions(c.args);
        EXPECT_EQ(parsed.error, c.error) << c.args.front();
        // A row that expects an error leaves its language and path unchecked, so their empty
        // strings there claim nothing.
        if (c.error.empty()) {
            EXPECT_EQ(parsed.options.language, c.language);
            EXPECT_EQ(parsed.options.savePath, c.savePath);
        }
    }
    EXPECT_EQ(ChosenLanguage(ParseOptions({"--lang", "en"}).options), game::Language::English);
    EXPECT_EQ(ChosenLanguage(ParseOptions({}).options), std::nullopt);
    EXPECT_NE(UsageText().find("--lang zh|en"), std::string::npos);
}

TEST(SettingsOptions, TheHelpListsEachOptionOnce) {
    // Two entries for one option once told two different stories of where the save goes.
    const std::string usage = UsageText();
    std::vector<std::string> seen;
    std::size_t start = 0;
    while ((start = usage.find("\n  --", start)) != std::string::npos) {
        // Skips the newline and two spaces: "\n  --lang zh|en" leaves `start` on "--lang", which
        // ends at the next space. It also moves past this match, without which the search would
        // find it forever.
        start += 3;
        const std::size_t end = usage.find_first_of(" \n", start);
        const std::string option = usage.substr(start, end - start);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), option), 0) << option;
        seen.push_back(option);
    }
    // Without this, a change in the help's indentation would match no lines and the loop would
    // pass having compared nothing.
    EXPECT_GT(seen.size(), 10u) << "the help's option lines were not found";
    EXPECT_NE(usage.find(".local/share/drilltrain"), std::string::npos);
}

TEST(SettingsOptions, OnlyAWindowOrSaveKeepsAnything) {
    Options options;
    options.mode = Mode::Headless;
    EXPECT_NE(dynamic_cast<engine::MemoryStorage*>(MakeUserStorage(options).get()), nullptr);
    options.mode = Mode::Offscreen;
    EXPECT_NE(dynamic_cast<engine::MemoryStorage*>(MakeUserStorage(options).get()), nullptr)
        << "screenshots and tests stay hermetic";

    // The mode is still Offscreen here, so a named save file wins over the mode's memory storage.
    options.savePath = "runs/one/save.json";
    const auto beside = MakeUserStorage(options);
    const auto* files = dynamic_cast<engine::FileStorage*>(beside.get());
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->folder(), std::filesystem::path("runs/one"));
    // A bare file name has no folder part; the current folder is expected, not an empty path.
    options.savePath = "save.json";
    const auto plain = MakeUserStorage(options);
    const auto* here = dynamic_cast<engine::FileStorage*>(plain.get());
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here->folder(), std::filesystem::path("."));

    options.savePath.clear();
    options.mode = Mode::Window;
    const auto desktop = MakeUserStorage(options);
    // Where no user folder can be found, the window's storage goes unchecked.
    if (const std::filesystem::path folder = UserDataFolder(); !folder.empty()) {
        const auto* kept = dynamic_cast<engine::FileStorage*>(desktop.get());
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->folder(), folder);
    }
}

}  // namespace
}  // namespace app
