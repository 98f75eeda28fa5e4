// The bot on small hand-made boards: it finds the known way down to the last row through
// the gravity zone, and says honestly when there is none.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioSupport.h"
#include "bot/Sight.h"

namespace {

using nlohmann::json;
using scenario::RunGame;
using scenario::TempFile;

json LastLine(const std::string& out) {
    const auto end = out.find_last_not_of('\n');
    const auto start = out.rfind('\n', end);
    return json::parse(out.substr(start == std::string::npos ? 0 : start + 1));
}

scenario::RunResult Bot(const std::string& name, const std::string& board) {
    const std::string file = TempFile(name + ".board.json", board).string();
    return RunGame({"--headless", "--bot", "--skip-story", "--seed", "3", "--data",
                    DRILLTRAIN_DATA_DIR, "--board", file, "--max-frames", "60000"});
}

// Gravel from row 94 to row 99 between walls, deep in the gravity zone, and a train of
// four carriages behind the player: a straight shaft would drop the train back home, so
// the way down is runs of a few rows with a step aside between them. The player carries
// every upgrade the bot means to make and tows every carriage, so that its one errand is
// the way down.
const char* const kStairBoard = R"({
  "origin": [18, 92],
  "rows": ["XXXXXXXXXXXXX",
           "XFRHHP......X",
           "X###########X",
           "X###########X",
           "X###########X",
           "X###########X",
           "X###########X",
           "X###########X",
           "XXXXXXXXXXXXX"],
  "legend": {"X": "JinGangShi", "#": "SuiShi", "H": "HuCang", "R": "RanLiaoShi",
             "F": "LightFurnaceCard_1"},
  "covered": true,
  "player": {"upgrades": ["HaiShaZuan", "JinGangFaDongJi", "WenDingTanCeQi"]},
  "train": [{"at": [22, 93]}, {"at": [21, 93]}, {"at": [20, 93]}, {"at": [19, 93]}]
})";

TEST(BotScenario, ClimbsAStairDownToTheLastRowAndPlaysTheEnding) {
    const auto r = Bot("bot-stair", kStairBoard);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json line = LastLine(r.out);
    EXPECT_EQ(line["seed"], 3);
    EXPECT_TRUE(line["ending"].get<bool>()) << line;
    EXPECT_EQ(line["deepest"], 99) << line;
    EXPECT_EQ(line["deaths"], 0) << line;
    EXPECT_EQ(line["made"], json::array());
    // Six rows of gravel lie between the player and the last row: at least that many digs,
    // each a round, and no digs into the walls it cannot cut beyond a few to learn so.
    EXPECT_GE(line["digs"].get<int>(), 6) << line;
    EXPECT_GE(line["rounds"].get<int>(), line["digs"].get<int>()) << line;
    EXPECT_GT(line["seconds"].get<double>(), 0.0);
}

TEST(BotScenario, WallsItCannotCutEndTheRunWithAReason) {
    // The player's drill cannot cut the diamond rock under it and nothing else is there.
    const auto r = Bot("bot-walled", R"({
      "origin": [20, 60],
      "rows": ["XXX", "XPX", "XXX"],
      "legend": {"X": "JinGangShi"}
    })");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json line = LastLine(r.out);
    EXPECT_FALSE(line["ending"].get<bool>());
    EXPECT_EQ(line["deepest"], 61);
    EXPECT_FALSE(line["reason"].get<std::string>().empty());
}

TEST(BotScenario, EveryDumpKeyTheBotReadsIsInARealDump) {
    // At home by a station, a carriage behind, cards in the backpack and a drill fitted:
    // every part the bot looks at is on screen.
    const auto board = TempFile("bot-keys.board.json", R"({
        "origin": [23, 4], "rows": ["C...", "..HP"],
        "legend": {"C": "Crafting", "H": "HuCang"},
        "player": {"backpack": [["SuiShi", 3]], "upgrades": ["YuanTieZuan"]},
        "train": [{"at": [25, 5], "backpack": [["SuiShi", 4]]}]})");
    const auto r = scenario::RunScript("bot-keys", "start\nwait 2\ndump\n",
                                       {"--seed", "7", "--skip-story", "--board", board.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = scenario::Dumps(r.out);
    ASSERT_FALSE(dumps.empty());
    const json& dump = dumps.back();
    ASSERT_EQ(dump["phase"], "play");
    for (const std::string& key : bot::DumpKeysRead()) {
        EXPECT_TRUE(dump.contains(json::json_pointer(key))) << key;
    }
}

}  // namespace
