/*
 * Runs the game with command lines, data folders and scripts that it should refuse or cut short,
 * and judges it by its exit code and its two output streams. Refused input ends with code 2 and a
 * single line on the error stream, reaching the frame limit ends with code 3, and help ends with
 * 0. The tables pair each input with a fragment the message must contain, so the rest of the
 * wording can change freely. One test sets an environment variable that stays set for the rest of
 * the test process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ScenarioSupport.h"

namespace {

using scenario::RunGame;
using scenario::RunScript;

TEST(CommandLine, BadInputIsOneClearLineAndExitCodeTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The fragment is the part a player needs to find the mistake: the option, the path or the
    // card id. For --frames without a picture to take, it is the option that is missing,
    // --screenshot.
    const Case cases[] = {
        {{"--headless", "--bogus"}, "--bogus"},
        {{"--headless", "--seed", "x7"}, "--seed"},
        {{"--headless", "--max-frames"}, "--max-frames"},
        {{"--headless", "--frames", "3"}, "--screenshot"},
        {{"--headless", "--script", "/nonexistent/script.txt"}, "script.txt"},
        // A folder, and a file that opens but fails as it is read.
        {{"--headless", "--script", scenario::TempFile("a-script", "").parent_path().string()},
         "it is a folder"},
        {{"--headless", "--script", "/proc/self/mem"}, "cannot read the script '/proc/self/mem'"},
        {{"--headless", "--data", "/nonexistent/data"}, "/nonexistent/data"},
        // Withheld recipes: a list with a hole, a card nobody has, a card no station makes.
        {{"--headless", "--withhold", "YuanTieZuan,,HuCang"}, "--withhold needs card ids"},
        {{"--headless", "--withhold", "../YuanTieZuan"}, "--withhold needs card ids"},
        {{"--headless", "--data", DRILLTRAIN_DATA_DIR, "--withhold", "YuanTieZuan,NoSuchCard"},
         "--withhold: 'NoSuchCard' is no card of the catalogue"},
        {{"--headless", "--data", DRILLTRAIN_DATA_DIR, "--withhold", "SuiShi"},
         "--withhold: no station makes 'SuiShi'"},
    };
    // The checks are EXPECTs, so one failing case does not hide those after it. Exactly one
    // newline means one finished line, with no usage text or second error behind it.
    for (const Case& c : cases) {
        const auto r = RunGame(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.mentions;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// Each case starts from the shipped files and spoils one thing, so the message can only come from
// that change.
TEST(CommandLine, ABrokenDataFolderIsOneLineAndExitCodeTwo) {
    std::ifstream shippedCards(std::string(DRILLTRAIN_DATA_DIR) + "/cards.json");
    const std::string cards((std::istreambuf_iterator<char>(shippedCards)), {});
    std::ifstream shippedSettings(std::string(DRILLTRAIN_DATA_DIR) + "/settings.json");
    const std::string settings((std::istreambuf_iterator<char>(shippedSettings)), {});
    // Changes the first match only. If the shipped file no longer holds the fragment, the EXPECT
    // says so and the text comes back as it was, because replace() throws when given npos as a
    // position.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* folder;
        std::string cards;
        std::string settings;
        std::string mentions;
    };
    // In the last case the file holds the six characters of a JSON escape, not a raw zero byte, so
    // the text is valid JSON and the id has to be refused after parsing.
    const Case cases[] = {
        {"deep", std::string(100000, '['), settings, "cards.json: nesting deeper than"},
        {"huge-board", cards, replaced(settings, "[50, 120]", "[65536, 65536]"),
         "settings.json: mapSize must be"},
        {"many-slots", replaced(cards, "\"slotMax\": 5", "\"slotMax\": 100000"), settings,
         "slotMax must be from 1 to 32, not 100000"},
        {"nul-player", replaced(cards, "\"id\": \"Player\"", "\"id\": \"\\u0000\""), settings,
         "player: id holds a control character"},
    };
    for (const Case& c : cases) {
        const auto dir = scenario::ScratchDir() / c.folder;
        std::filesystem::create_directories(dir);
        // The unnamed stream is closed at the end of its statement, so both files are complete on
        // disk before the game starts.
        std::ofstream(dir / "cards.json", std::ios::binary) << c.cards;
        std::ofstream(dir / "settings.json", std::ios::binary) << c.settings;
        const auto r = RunGame({"--headless", "--data", dir.string()});
        EXPECT_EQ(r.exitCode, 2) << c.folder;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(CommandLine, WithoutADisplayTheWindowedGameSaysSoAndExitsWithTwo) {
    // Drivers that draw nowhere count as no display, whatever the machine has.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Without --headless the game takes the windowed path, which is the one that needs a display.
    const auto r = RunGame({"--data", DRILLTRAIN_DATA_DIR});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(CommandLine, HelpListsEveryOption) {
    const auto r = RunGame({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--seed", "--script", "--data", "--show-all-map", "--create-mode",
                               "--max-frames", "--headless", "--offscreen", "--screenshot"}) {
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
    }
}

TEST(CommandLine, MalformedScriptLineIsNamedAndNothingRuns) {
    const auto r = RunScript("malformed", "frames 2\n# fine\ntap 3\ndump\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("script line 3"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << "a broken script must not run halfway";
}

TEST(CommandLine, FrameLimitEndsTheRunWithExitCodeThree) {
    // The script asks for 50 frames and the limit is 10, so the run ends before the dump and
    // prints nothing. Code 3 keeps this apart from refused input.
    const auto r = RunScript("limit", "frames 50\ndump\n", {"--max-frames", "10"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.out.empty());
}

}  // namespace
