// A game saved at rest and continued goes on exactly as the game never interrupted: the
// same following script gives the same state, and the same save at the end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;
using scenario::TempFile;

struct Moment {
    const char* name;
    const char* board;   ///< a hand-made board's JSON, or "" for the generated one
    const char* before;  ///< played, then the game quits and is saved
    const char* after;   ///< played on, after `start` + before or after `continue`
};

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path FreshSave(const std::string& name) {
    const auto dir = scenario::ScratchDir() / "resume";
    std::filesystem::create_directories(dir);
    const auto file = dir / (name + ".json");
    std::filesystem::remove(file);
    std::filesystem::remove(dir / (name + ".json.bad"));
    return file;
}

/// What a resumed game must reproduce; open panels and chats may close on resume, and the
/// loading screen, the clock and the log belong to the run, not the game.
json GameState(json dump) {
    for (const char* runOnly :
         {"frame", "time", "loading", "log", "dialog", "audio", "popup", "notice"}) {
        dump.erase(runOnly);
    }
    for (json& backpack : dump["backpacks"]) {
        backpack.erase("shown");
    }
    // A station's panel counts what the train carries when it is drawn: a resumed game
    // draws it anew, the uninterrupted one shows what it counted when last open.
    for (json& station : dump["crafting"]) {
        station.erase("shown");
        station.erase("needs");
        station.erase("confirm");
    }
    dump["upgradePanel"].erase("shown");
    // The marks' paths name the views, which a resumed game makes anew in its own order.
    for (const char* kind : {"falls", "devices"}) {
        for (json& mark : dump["preview"][kind]) {
            mark.erase("mark");
        }
    }
    return dump;
}

std::vector<std::string> Args(const Moment& m, const std::filesystem::path& save) {
    // The seed also starts the random stream, which a hand-made board draws from too.
    std::vector<std::string> args{"--skip-story", "--seed", "7", "--save", save.string()};
    if (*m.board != '\0') {
        args.push_back("--board");
        args.push_back(TempFile(std::string(m.name) + "-board.json", m.board).string());
    }
    return args;
}

class Resume : public testing::TestWithParam<Moment> {};

TEST_P(Resume, GoesOnAsTheGameNeverInterrupted) {
    const Moment& m = GetParam();
    const std::string name = m.name;
    const auto whole = FreshSave(name + "-whole");
    const auto split = FreshSave(name + "-split");

    // A game is saved once its opening has begun, a second in.
    const std::string begin = "start\nwait 1\n";
    const auto uninterrupted =
        RunScript(name + "-whole", begin + m.before + m.after + "dump\n", Args(m, whole));
    ASSERT_EQ(uninterrupted.exitCode, 0) << uninterrupted.err;
    const auto first = RunScript(name + "-first", begin + m.before + "dump\n", Args(m, split));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_TRUE(std::filesystem::exists(split)) << "the first part saved nothing";
    const auto resumed = RunScript(name + "-resumed",
                                   std::string("continue\n") + m.after + "dump\n", Args(m, split));
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;

    const json atSave = Dumps(first.out).at(0);
    const json whole_ = GameState(Dumps(uninterrupted.out).at(0));
    const json resumed_ = GameState(Dumps(resumed.out).at(0));
    EXPECT_GT(whole_["rounds"].get<long>(), atSave["rounds"].get<long>())
        << "the part after the save plays no round: it shows nothing";
    for (const auto& [part, value] : whole_.items()) {
        EXPECT_EQ(resumed_.value(part, json()), value) << "the dumps differ in " << part;
    }
    // Everything a save holds, the random stream and the hover engine's hold included.
    EXPECT_EQ(ReadText(split), ReadText(whole));
}

// Below the gravity row: a train of four with a cargo hold, digs and a fall.
constexpr const char* kGravityBoard = R"({"origin": [18, 42], "fill": "generate",
  "rows": ["~~~~~~~~~~~~~", "~...........~", "~.PHHRF.....~", "~##..###....~",
           "~.......$$..~", "~.......~~..~", "~~~~~~~~~~~~~"],
  "legend": {"H": "HuCang", "R": "RanLiaoShi", "F": "LightFurnaceCard_1", "$": "YuanTie",
             "~": "JinGangShi", "#": "SuiShi"},
  "player": {"fuel": 80, "hp": 60, "upgrades": ["YuanTieZuan"],
             "backpack": [["LittleLightStone", 3]]},
  "train": [{"at": [21, 44], "backpack": [["YuanTie", 3]]}, {"at": [22, 44]}, {"at": [23, 44]},
            {"at": [24, 44]}]})";

// A long train on level ground, its holds stocked.
constexpr const char* kLongTrainBoard = R"({"origin": [17, 20],
  "rows": ["##########", "#.PHHHRF.#", "#........#", "#........#", "##########"],
  "legend": {"#": "SuiShi", "H": "HuCang", "R": "RanLiaoShi", "F": "LightFurnaceCard_1"},
  "player": {"backpack": [["SuiShi", 2], ["YuanTie", 1]]},
  "train": [{"at": [20, 21], "backpack": [["YuanTie", 2]]},
            {"at": [21, 21], "backpack": [["SuiShi", 5], ["YuanTie", 1]]},
            {"at": [22, 21]}, {"at": [23, 21]}, {"at": [24, 21]}]})";

// A dig with an empty tank costs the last hit points: the death carries the train home and
// loses some stored cards at random.
constexpr const char* kDeathBoard = R"({"origin": [20, 20],
  "rows": ["######", "#HP###", "######"], "legend": {"#": "SuiShi", "H": "HuCang"},
  "player": {"fuel": 0, "hp": 5},
  "train": [{"at": [21, 21], "backpack": [["SuiShi", 3], ["YuanTie", 2], ["SuiShi", 1],
                                          ["YuanTie", 1]]}]})";

// The same pocket with enough hit points for one dig more: the death comes after the
// save, so what it loses is drawn from the resumed stream.
constexpr const char* kLateDeathBoard = R"({"origin": [20, 20],
  "rows": ["######", "#HP###", "######"], "legend": {"#": "SuiShi", "H": "HuCang"},
  "player": {"fuel": 0, "hp": 15},
  "train": [{"at": [21, 21], "backpack": [["SuiShi", 3], ["YuanTie", 2], ["SuiShi", 1],
                                          ["YuanTie", 1]]}]})";

// A station by the surface: a drill is made after a step.
constexpr const char* kMakeBoard = R"({"origin": [23, 4], "rows": ["C...", "..HP"],
  "legend": {"C": "Crafting", "H": "HuCang"},
  "player": {"backpack": [["SuiShi", 3], ["YuanTie", 3]]},
  "train": [{"at": [25, 5], "backpack": [["SuiShi", 4]]}]})";

// A shaft in the gravity zone with the hover engine fitted: the step's round drops the car
// a row, and the hover holds the next fall off: the save is made while it holds.
// The step after it falls to the shaft's top only when the resumed game kept the hold.
constexpr const char* kHoverBoard = R"({"origin": [18, 43],
  "rows": ["~~~~~~~", "~~~...~", "~~~...~", "~~~...~", "~~#...~", "~.P...~", "~~~~~~~"],
  "legend": {"~": "JinGangShi", "#": "SuiShi"}, "player": {"upgrades": ["YunMuFaDongJi"]}})";

INSTANTIATE_TEST_SUITE_P(
    Moments, Resume,
    testing::Values(
        Moment{"generated", "", "idle\ntap 25 17\nidle\ntap 25 17\nidle\n",
               "tap 25 17\nidle\ntap 25 18\nidle\ntap 24 17\nidle\n"},
        Moment{"long-train", kLongTrainBoard, "idle\ntap 19 22\nidle\ntap 20 22\nidle\n",
               "tap 21 22\nidle\ntap 22 22\nidle\ntap 22 23\nidle\ntap 18 23\nidle\n"},
        Moment{"gravity", kGravityBoard, "idle\ntap 20 43\nidle\n",
               "tap 19 43\nidle\ntap 19 44\nidle\ntap 19 45\nidle\ntap 19 45\nidle\n"},
        Moment{"after-death", kDeathBoard, "idle\ntap 23 21\nidle\n",
               "tap 24 8\nidle\ntap 24 9\nidle\ntap 26 9\nidle\n"},
        Moment{"death-after-resume", kLateDeathBoard, "idle\ntap 23 21\nidle\n",
               "tap 22 22\nidle\ntap 24 8\nidle\ntap 24 9\nidle\n"},
        Moment{"after-make", kMakeBoard,
               "wait 2\ntap 26 4\nidle\ntap 23 4\nframes 2\n"
               "tap-ui Canvas/Panels/CraftingPanel/ConfirmButton\nframes 2\n",
               "tap 25 4\nidle\ntap 24 4\nidle\n"},
        Moment{"hover-held", kHoverBoard, "idle\ntap 21 48\nidle\n", "tap 22 47\nidle\n"}),
    [](const testing::TestParamInfo<Moment>& moment) {
        std::string name = moment.param.name;
        for (char& c : name) {
            c = c == '-' ? '_' : c;
        }
        return name;
    });

// Diamond rock round the player at row 10 but for gravel on the left: one step up reaches
// the surface.
constexpr const char* kChatsBoard = R"({"origin": [23, 9], "rows": ["X.X", "SPX", "XXX"],
  "legend": {"X": "JinGangShi", "S": "SuiShi"}})";

std::vector<std::string> ChatIds(const json& dump) {
    std::vector<std::string> ids;
    for (const json& chat : dump["chatLog"]["chats"]) {
        ids.push_back(chat["id"].get<std::string>());
    }
    return ids;
}

TEST(ResumeChatLog, TheChatsPlayedComeBackInOrderAndTheNextOnesFollowThem) {
    const auto whole = FreshSave("chat-log-whole");
    const auto split = FreshSave("chat-log-split");
    const auto args = [](const std::filesystem::path& save) {
        return std::vector<std::string>{"--skip-story",
                                        "--seed",
                                        "5",
                                        "--save",
                                        save.string(),
                                        "--board",
                                        TempFile("chat-log-board.json", kChatsBoard).string()};
    };
    // The opening's first chat and a dig (a game is saved from its first round on), then
    // the game quits before the first sensing.
    const std::string before = "start\nwait 2\ntap 23 10\nidle\n";
    const std::string after =
        "tap-ui Canvas/SensingButton\nwait 1\ntap 24 9\nidle\nwait 1\ndump\n"
        "tap-ui Canvas/ChatLog/Open\ndump\n";
    const auto uninterrupted = RunScript("chat-log-whole", before + after, args(whole));
    ASSERT_EQ(uninterrupted.exitCode, 0) << uninterrupted.err;
    const auto first = RunScript("chat-log-first", before + "dump\n", args(split));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const json saved = json::parse(ReadText(split));
    const auto resumed = RunScript("chat-log-resumed", "continue\ndump\n" + after, args(split));
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;

    const std::vector<json> atSave = Dumps(first.out);
    const std::vector<json> onward = Dumps(resumed.out);
    const std::vector<json> never = Dumps(uninterrupted.out);
    ASSERT_EQ(atSave.size(), 1U);
    ASSERT_EQ(onward.size(), 3U);
    ASSERT_EQ(never.size(), 2U);
    EXPECT_EQ(ChatIds(atSave[0]), std::vector<std::string>{"Start1"});
    // Continued, the log holds the chat played before, lines and all.
    EXPECT_EQ(onward[0]["chatLog"]["chats"], atSave[0]["chatLog"]["chats"]);
    EXPECT_EQ(saved["story"]["chats"], json({"Start1"}));
    // The chats played after the resume come after it, as in the game never interrupted.
    EXPECT_EQ(ChatIds(onward[1]), (std::vector<std::string>{"Start1", "Start2", "BackHome"}));
    EXPECT_EQ(onward[1]["chatLog"], never[0]["chatLog"]);
    EXPECT_TRUE(onward[2]["chatLog"]["open"].get<bool>());
    EXPECT_EQ(onward[2]["chatLog"], never[1]["chatLog"]);
    EXPECT_EQ(ReadText(split), ReadText(whole));
}

}  // namespace
