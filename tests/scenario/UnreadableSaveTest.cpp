// A save that cannot be continued is never lost: it is moved aside to NAME.bad, the title
// says why in one line, and a new game starts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;

namespace fs = std::filesystem;

// Writes a save file, starts the game on it and checks what the title offers and what is left on
// disk. GoodSave plays a short real game once per process and keeps its text; Changed spoils one
// field of a copy, and the parameterized test runs over the resulting table of bad saves. The
// other tests cover a good save, no save at all and refused options. The folder is shared and not
// emptied, so each test uses file names of its own and first removes leftovers that could mislead
// it.
fs::path SaveFolder() {
    const fs::path dir = scenario::ScratchDir() / "unreadable";
    fs::create_directories(dir);
    return dir;
}

// Reads the bytes as they are, with no newline conversion, so the text can be compared exactly
// with what was written. A file that cannot be opened gives an empty string.
std::string ReadSaveText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// file is complete before the game starts.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

/// A save of a real game a few rounds in, made once for every case.
const std::string& GoodSave() {
    // The lambda runs on the first call only; later calls return the same text without playing
    // again.
    static const std::string text = [] {
        // One of its own per test process: ctest runs the cases side by side.
        const fs::path file = SaveFolder() / ("good-" + std::to_string(getpid()) + ".json");
        // A leftover save from a process with the same id must not be there when this game starts.
        fs::remove(file);
        const auto r = RunScript("make-good-save-" + std::to_string(getpid()),
                                 "start\nwait 1\ntap 25 17\nidle\n",
                                 {"--seed", "7", "--skip-story", "--save", file.string()});
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return a string.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::string good = ReadSaveText(file);
        fs::remove(file);
        return good;
    }();
    return text;
}

/// The good save with one change made to its document.
std::string Changed(const std::function<void(json&)>& change) {
    // Parsed anew on each call, so one case's change cannot reach another case.
    json document = json::parse(GoodSave());
    change(document);
    return document.dump();
}

// One row of the table. The text is a function, not a string, so the game behind GoodSave is
// played when a case runs and not while the tests are being registered.
struct Unreadable {
    const char* name;
    std::function<std::string()> text;
    const char* why;  ///< what the title's line says, in part
};

class UnreadableSave : public testing::TestWithParam<Unreadable> {};

// The first dump is taken on the title, before `start`, and the second in the new game. The name
// is used for the save, the .bad file and the script, so it must be unique in the table.
TEST_P(UnreadableSave, IsMovedAsideWithOneLineAndANewGameStarts) {
    const Unreadable& c = GetParam();
    const fs::path file = SaveFolder() / (std::string(c.name) + ".json");
    const fs::path aside = SaveFolder() / (std::string(c.name) + ".json.bad");
    // Otherwise a .bad file from an earlier run could pass for the one this run should make.
    fs::remove(aside);
    const std::string text = c.text();
    WriteText(file, text);

    const auto r = RunScript(std::string("unreadable-") + c.name, "dump\nstart\nwait 1\ndump\n",
                             {"--seed", "7", "--skip-story", "--save", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    const json& title = dumps[0].at("title");
    EXPECT_FALSE(title["continue"].get<bool>()) << "继续 offered for a save that cannot be read";
    ASSERT_TRUE(title["note"].is_string());
    const std::string note = title["note"];
    EXPECT_EQ(note.find('\n'), std::string::npos) << note;
    EXPECT_NE(note.find(c.why), std::string::npos) << note;
    // The copy must match byte for byte, so a cut or changed save is kept just as it was found,
    // not written out again.
    EXPECT_EQ(ReadSaveText(aside), text) << "the save was not kept aside whole";
    EXPECT_FALSE(fs::exists(file)) << "the unreadable save is still in the way";
    EXPECT_EQ(dumps[1]["phase"], "play");
    EXPECT_EQ(dumps[1]["rounds"], 0) << "a new game starts";
}

// The cases go from text that is not JSON, through JSON of the wrong shape, format or version, to
// single fields with values the game refuses. The last one adds an unknown field, which must be
// named in the note instead of being ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSave,
    testing::Values(
        Unreadable{"empty", [] { return std::string(); }, "empty.json: not valid JSON"},
        Unreadable{"truncated", [] { return GoodSave().substr(0, GoodSave().size() / 2); },
                   "truncated.json: not valid JSON"},
        Unreadable{"not-json", [] { return std::string("\x89PNG\r\n"); },
                   "not-json.json: not valid JSON"},
        Unreadable{"not-an-object", [] { return std::string("[1, 2]"); }, "must be an object"},
        Unreadable{"other-format",
                   [] { return Changed([](json& d) { d["format"] = "something-else"; }); },
                   "format"},
        Unreadable{"newer-version", [] { return Changed([](json& d) { d["version"] = 2; }); },
                   "newer game"},
        Unreadable{"other-board-size",
                   [] { return Changed([](json& d) {
                            d["size"] = {20, 20};
                        }); }, "size"},
        Unreadable{"fuel-below-zero",
                   [] { return Changed([](json& d) { d["player"]["fuel"] = -5; }); }, "fuel"},
        Unreadable{"player-off-the-board",
                   [] { return Changed([](json& d) {
                            d["player"]["at"] = {50, 3};
                        }); }, "player"},
        Unreadable{"unknown-card",
                   [] { return Changed([](json& d) { d["cells"][3]["id"] = "Gold"; }); },
                   "no card of the game"},
        Unreadable{
            "cell-taken-twice",
            [] { return Changed([](json& d) { d["cells"][4]["at"] = d["cells"][3]["at"]; }); },
            "taken twice"},
        Unreadable{"stack-too-high",
                   [] { return Changed([](json& d) { d["cells"][3]["stack"] = 100000; }); },
                   "stack"},
        Unreadable{"random-all-zeros",
                   [] {
                       return Changed([](json& d) {
                           d["random"] = {"0000000000000000", "0000000000000000"};
                       });
                   },
                   "random"},
        Unreadable{"misspelt-field",
                   [] { return Changed([](json& d) { d["player"]["fule"] = 3; }); }, "fule"}),
    [](const testing::TestParamInfo<Unreadable>& unreadable) {
        // GoogleTest accepts only letters, digits and underscores in these names, so
        // "not-an-object" becomes "not_an_object".
        std::string name = unreadable.param.name;
        for (char& c : name) {
            c = c == '-' ? '_' : c;
        }
        return name;
    });

// The counterpart to the bad saves: the same kind of file, unchanged, gives no note, can be
// continued and is not moved aside.
TEST(ReadableSave, IsOfferedOnTheTitleAndLeftInPlace) {
    const fs::path file = SaveFolder() / "readable.json";
    fs::remove(SaveFolder() / "readable.json.bad");
    WriteText(file, GoodSave());
    const auto r = RunScript("readable", "dump\ncontinue\ndump\n",
                             {"--seed", "7", "--skip-story", "--save", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(dumps[0]["title"]["continue"].get<bool>());
    EXPECT_TRUE(dumps[0]["title"]["note"].is_null());
    EXPECT_EQ(dumps[1]["phase"], "play");
    // The round count has to come from the save; a new game would start at 0.
    EXPECT_EQ(dumps[1]["rounds"], json::parse(GoodSave())["rounds"]);
    EXPECT_FALSE(fs::exists(SaveFolder() / "readable.json.bad"));
}

// Two runs: `continue` with a save path where no file exists ends with code 2, and a game played
// with --no-save ends normally. The path is checked after both.
TEST(NoSave, ContinueIsRefusedAndNothingIsWritten) {
    const fs::path file = SaveFolder() / "none.json";
    fs::remove(file);
    const auto r = RunScript("no-save", "continue\n",
                             {"--seed", "7", "--skip-story", "--save", file.string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("there is no saved game to continue"), std::string::npos) << r.err;

    const auto played = RunScript("no-save-played", "start\nwait 1\ntap 25 17\nidle\n",
                                  {"--seed", "7", "--skip-story", "--no-save"});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace

namespace {

// Each case passes its arguments straight to RunGame without a script, so the run has to end while
// the options are being read.
TEST(SaveOptions, RefuseWhatTheyCannotUseInOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The two names refused for their characters are one with a space and one that ends in a
    // slash, which leaves no file name. The messages are matched in part.
    const Case cases[] = {
        {{"--save"}, "--save needs a file name"},
        {{"--save", "games/my save.json"}, "--save needs a file name of letters, digits"},
        {{"--save", "games/"}, "--save needs a file name of letters, digits"},
        {{"--save", "a.json", "--no-save"}, "--save and --no-save go one without the other"},
    };
    for (const Case& c : cases) {
        const auto r = scenario::RunGame(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // The first newline must also be the last character, which means exactly one line. Empty
        // output would pass this check, as both sides wrap to the same value, but it fails the one
        // above.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

}  // namespace
