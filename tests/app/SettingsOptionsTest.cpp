// The options of what a run keeps and speaks, and where it keeps it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/SettingsOptions.h"
#include "app/UserDataFolder.h"

namespace app {
namespace {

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
        if (c.error.empty()) {
            EXPECT_EQ(parsed.options.language, c.language);
            EXPECT_EQ(parsed.options.savePath, c.savePath);
        }
    }
    EXPECT_EQ(ChosenLanguage(ParseOptions({"--lang", "en"}).options), game::Language::English);
    EXPECT_EQ(ChosenLanguage(ParseOptions({}).options), std::nullopt);
    EXPECT_NE(UsageText().find("--lang zh|en"), std::string::npos);
}

TEST(SettingsOptions, OnlyAWindowOrSaveKeepsAnything) {
    Options options;
    options.mode = Mode::Headless;
    EXPECT_NE(dynamic_cast<engine::MemoryStorage*>(MakeUserStorage(options).get()), nullptr);
    options.mode = Mode::Offscreen;
    EXPECT_NE(dynamic_cast<engine::MemoryStorage*>(MakeUserStorage(options).get()), nullptr)
        << "screenshots and tests stay hermetic";

    options.savePath = "runs/one/save.json";
    const auto beside = MakeUserStorage(options);
    const auto* files = dynamic_cast<engine::FileStorage*>(beside.get());
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->folder(), std::filesystem::path("runs/one"));
    options.savePath = "save.json";
    const auto plain = MakeUserStorage(options);
    const auto* here = dynamic_cast<engine::FileStorage*>(plain.get());
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here->folder(), std::filesystem::path("."));

    options.savePath.clear();
    options.mode = Mode::Window;
    const auto desktop = MakeUserStorage(options);
    if (const std::filesystem::path folder = UserDataFolder(); !folder.empty()) {
        const auto* kept = dynamic_cast<engine::FileStorage*>(desktop.get());
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->folder(), folder);
    }
}

}  // namespace
}  // namespace app
