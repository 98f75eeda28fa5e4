// The settings panel as a player uses it, through the headless driver: the language
// switch changes what the screen says, a missing English shows the Chinese (logged once),
// the volumes reach the audio manager, and the choice is kept beside --save's file and
// nowhere without it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScenarioSupport.h"

namespace {

using json = nlohmann::json;
using scenario::Dumps;
using scenario::RunGame;
using scenario::RunScript;
using scenario::TempFile;

// Drives the settings panel with small text scripts and checks the JSON that each `dump` step
// prints. A test joins tap lines into one script, runs the game on it and reads the dumps back in
// script order, so a dump's index is the number of `dump` steps before it. Each script opens the
// panel with kOpen before it uses Tap. Expected chat text is read from the data folder rather than
// typed in, and tests that write files do so in a Scratch folder.
constexpr const char* kPanel = "Canvas/Settings/SettingsPanel/Tray/";

// The line ends with its own newline, so taps can be joined with + and still be one step each:
// Tap("Music/Down") gives "tap-ui Canvas/Settings/SettingsPanel/Tray/Music/Down" and a line break.
std::string Tap(const std::string& what) {
    return "tap-ui " + std::string(kPanel) + what + "\n";
}

std::string Repeat(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) {
        lines += line;
    }
    return lines;
}

const std::string kOpen = "tap-ui Canvas/Settings/SettingsButton\n";
// Built by a call at start-up, which works because kPanel is constexpr and so has its value before
// any such call runs.
const std::string kClose = Tap("CloseButton");

json DataFile(const std::filesystem::path& data, const char* name) {
    std::ifstream in(data / name);
    return json::parse(in);
}

json Shipped(const char* name) {
    return DataFile(DRILLTRAIN_DATA_DIR, name);
}

// Walks the list because chats.json holds its chats as an array with a chatID in each. An unknown
// id gives an empty string, not an error.
std::string FirstLine(const json& chats, const char* id) {
    for (const json& chat : chats["chats"]) {
        if (chat["chatID"] == id) {
            return chat["contents"][0];
        }
    }
    return {};
}

// Counts log lines, not occurrences: a line that holds `part` twice still adds one.
int LogLinesWith(const json& dump, const std::string& part) {
    int count = 0;
    for (const json& line : dump["log"]) {
        count += line.get<std::string>().find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

/// A scratch folder of its own, emptied first.
std::filesystem::path Scratch(const std::string& name) {
    const auto dir = scenario::ScratchDir() / name;
    // Emptied before use because a settings.json or .bad file left by an earlier run would change
    // what the next run reads or what the checks find.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// One run, four dumps: the consent screen, the panel after the switch to English, the game in
// play, and the panel after the switch back. The language is changed both before and after the
// start, so the switch is checked in both phases.
TEST(SettingsScenario, TheLanguageSwitchChangesWhatTheScreenSays) {
    const auto r =
        RunScript("settings-language",
                  "frames 1\ndump\n" + kOpen + Tap("Language/English") + "dump\n" + kClose +
                      "start\nwait 1.1\ndump\n" + kOpen + Tap("Language/Chinese") + "dump\n",
                  {"--seed", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 4u);
    const json& before = dumps[0];
    EXPECT_EQ(before["language"], "zh");
    EXPECT_FALSE(before["settings"]["shown"].get<bool>());
    EXPECT_EQ(before["settings"]["title"], "设置");
    EXPECT_EQ(before["phase"], "consent");
    // Compares the whole array, so any second sound playing here would fail the test too.
    EXPECT_EQ(before["audio"]["playing"], json::array({"CoreBgm"}))
        << "the music plays from the consent screen on";

    const json& switched = dumps[1];
    EXPECT_EQ(switched["language"], "en");
    EXPECT_TRUE(switched["settings"]["shown"].get<bool>());
    EXPECT_EQ(switched["settings"]["title"], "Settings");
    EXPECT_EQ(switched["phase"], "consent") << "the panel opens over the consent screen";

    const json& played = dumps[2];
    EXPECT_EQ(played["phase"], "play");
    EXPECT_FALSE(played["settings"]["shown"].get<bool>());
    // english.json is keyed by chat id with the lines as a plain list, unlike chats.json, so no
    // search is needed here.
    const std::string english = Shipped("english.json")["chats"]["Start1"][0];
    EXPECT_EQ(played["dialog"]["lines"], json::array({english}));
    EXPECT_EQ(LogLinesWith(played, "No English"), 0);

    const json& back = dumps[3];
    EXPECT_EQ(back["language"], "zh");
    EXPECT_EQ(back["settings"]["title"], "设置");
}

TEST(SettingsScenario, TheCommandLineChoosesTheLanguageAtStart) {
    const auto r = RunScript("settings-lang-option", "start\nwait 1.1\n" + kOpen + "dump\n",
                             {"--seed", "7", "--lang", "en"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["language"], "en");
    EXPECT_EQ(dumps[0]["settings"]["title"], "Settings");
    EXPECT_EQ(dumps[0]["dialog"]["lines"][0], Shipped("english.json")["chats"]["Start1"][0]);

    // A language outside the two is refused with exit code 2 and exactly this message, compared
    // whole with its closing newline.
    const auto bad = RunScript("settings-lang-bad", "dump\n", {"--lang", "fr"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err, "drilltrain: --lang needs zh or en, got 'fr'\n");
}

// Removes one chat and one text from a copy of the data, then makes the game ask for both. The
// panel is left open for 30 frames, closed and opened again, so its title is needed repeatedly
// while its log line must stay single.
TEST(SettingsScenario, AMissingEnglishShowsTheChineseAndIsLoggedOnce) {
    const auto data = Scratch("settings-fallback-data");
    std::filesystem::copy(DRILLTRAIN_DATA_DIR, data, std::filesystem::copy_options::recursive);
    json english = DataFile(data, "english.json");
    english["chats"].erase("Start1");
    english["texts"].erase("设置");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game reads it.
    std::ofstream(data / "english.json") << english.dump();

    const auto r =
        RunGame({"--headless", "--seed", "7", "--lang", "en", "--data", data.string(), "--script",
                 TempFile("settings-fallback.txt", "start\nwait 1.1\ndump\n" + kOpen +
                                                       "frames 30\n" + kClose + kOpen + "dump\n")
                     .string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    const std::string chinese = FirstLine(Shipped("chats.json"), "Start1");
    EXPECT_EQ(dumps[0]["dialog"]["lines"], json::array({chinese}));
    EXPECT_EQ(dumps[1]["settings"]["title"], "设置");
    EXPECT_EQ(dumps[1]["settings"]["music"]["text"], "100%") << "the rest is as it was";
    EXPECT_EQ(LogLinesWith(dumps[1], "No English for \"" + chinese + "\""), 1);
    EXPECT_EQ(LogLinesWith(dumps[1], "No English for \"设置\""), 1)
        << "shown again and again, logged once";
    // Two in total: the opening line of Start1 and the panel's title. The script never taps the
    // chat on, so its later lines, also without English now, are not asked for.
    EXPECT_EQ(LogLinesWith(dumps[1], "No English"), 2) << "nothing else is missing";
}

struct VolumeCase {
    std::string taps;
    double music;
    double effects;
};

// A tap moves a volume by 0.1 and the range is 0 to 1: two Music/Down taps give 0.8, Music/Up at
// 1.0 stays at 1.0, and eleven Effects/Down taps stop at 0.0. Each case is a new run without
// --save, so all start from full volume.
TEST(SettingsScenario, TheVolumesReachTheAudioManagersGroups) {
    for (const VolumeCase& c : {
             VolumeCase{"", 1.0, 1.0},
             VolumeCase{Tap("Music/Down") + Tap("Music/Down") + Tap("Effects/Down"), 0.8, 0.9},
             VolumeCase{Tap("Music/Up") + Tap("Effects/Down") + Tap("Effects/Up"), 1.0, 1.0},
             VolumeCase{Repeat(Tap("Effects/Down"), 11), 1.0, 0.0},
         }) {
        const auto r = RunScript("settings-volume", kOpen + c.taps + "dump\n", {"--seed", "7"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto dumps = Dumps(r.out);
        ASSERT_EQ(dumps.size(), 1u);
        const json& d = dumps[0];
        EXPECT_DOUBLE_EQ(d["volumes"]["music"].get<double>(), c.music) << c.taps;
        EXPECT_DOUBLE_EQ(d["volumes"]["effects"].get<double>(), c.effects) << c.taps;
        // The audio side is compared with a tolerance of 1e-6, while the settings' own values
        // above must match as doubles.
        EXPECT_NEAR(d["audio"]["bgmVolume"].get<double>(), c.music, 1e-6) << c.taps;
        EXPECT_NEAR(d["audio"]["seVolume"].get<double>(), c.effects, 1e-6) << c.taps;
        // The added half rounds to the nearest percent, since the cast only cuts off: 0.9 becomes
        // 90.5 and then "90%", and a product a hair below 90 would still give 90.
        EXPECT_EQ(d["settings"]["effects"]["text"],
                  std::to_string(static_cast<int>(c.effects * 100.0 + 0.5)) + "%");
    }
}

// Four runs in order: the first writes the choice, the second reads it back, the third overrides
// part of it, and the fourth has no --save. The second and third depend on the file the first one
// left in the folder.
TEST(SettingsScenario, TheChoiceIsKeptBesideTheSaveAndNowhereWithoutIt) {
    const auto dir = Scratch("settings-kept");
    const std::string save = (dir / "save.json").string();
    const auto first =
        RunScript("settings-kept-1",
                  kOpen + Tap("Language/English") + Tap("Music/Down") + Tap("Music/Down") +
                      Tap("Music/Down") + Tap("Effects/Down") + kClose,
                  {"--seed", "7", "--save", save});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_TRUE(std::filesystem::exists(dir / "settings.json"));

    const auto again =
        RunScript("settings-kept-2", kOpen + "dump\n", {"--seed", "7", "--save", save});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // Copied, not bound by reference into the vector, because the vector that Dumps returns is
    // gone after this statement. at(0) throws if the run printed no dump.
    const json kept = Dumps(again.out).at(0);
    EXPECT_EQ(kept["language"], "en");
    // Three taps down from 1.0 in steps of 0.1.
    EXPECT_DOUBLE_EQ(kept["volumes"]["music"].get<double>(), 0.7);
    EXPECT_DOUBLE_EQ(kept["volumes"]["effects"].get<double>(), 0.9);
    EXPECT_NEAR(kept["audio"]["bgmVolume"].get<double>(), 0.7, 1e-6);
    EXPECT_EQ(kept["settings"]["title"], "Settings");

    const auto chosen =
        RunScript("settings-kept-3", "dump\n", {"--seed", "7", "--save", save, "--lang", "zh"});
    EXPECT_EQ(Dumps(chosen.out).at(0)["language"], "zh") << "--lang wins over the kept choice";
    // --lang replaces the language alone; the music volume still comes from the kept file.
    EXPECT_DOUBLE_EQ(Dumps(chosen.out).at(0)["volumes"]["music"].get<double>(), 0.7);

    const auto elsewhere = RunScript("settings-kept-4", "dump\n", {"--seed", "7"});
    const json fresh = Dumps(elsewhere.out).at(0);
    EXPECT_EQ(fresh["language"], "zh") << "a headless run without --save keeps nothing";
    EXPECT_DOUBLE_EQ(fresh["volumes"]["music"].get<double>(), 1.0);
}

TEST(SettingsScenario, ABrokenSettingsFileIsSetAsideAndTheDefaultsUsed) {
    const auto dir = Scratch("settings-broken");
    // Valid JSON with a language the game does not know, so the refusal comes from checking the
    // value, not from parsing.
    std::ofstream(dir / "settings.json") << R"({"version": 1, "language": "klingon"})";
    const auto r = RunScript("settings-broken", "dump\n",
                             {"--seed", "7", "--save", (dir / "save.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json d = Dumps(r.out).at(0);
    EXPECT_EQ(d["language"], "zh");
    EXPECT_EQ(LogLinesWith(d, "settings.json: language must be \"zh\" or \"en\""), 1);
    // Both checks are needed to show a move: the .bad file exists and the original name is free
    // again.
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.json.bad"));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));
}

}  // namespace
