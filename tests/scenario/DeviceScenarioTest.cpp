// Devices on hand-made boards: a charge dropped from a panel is in sight at once and goes
// off after its countdown; the bot drops its charges into a wall of hard cards and gets
// through it in fewer rounds and digs than without them.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunGame;
using scenario::TempFile;

// A lone car beside two set-earth cards, above the gravity zone, with two charges.
constexpr const char* kChargeBoard = R"({
  "origin": [22, 20],
  "rows": ["XXXXX", "X.PNX", "XNNNX", "XXXXX"],
  "legend": {"X": "JinGangShi", "N": "NingTu"},
  "player": {"backpack": [["BaoZhaZhuangZhi", 2]]}
})";

const json* CellOnScreen(const json& dump, int x, int y) {
    for (const json& c : dump["onScreen"]["cells"]) {
        if (c["at"][0].get<int>() == x && c["at"][1].get<int>() == y) {
            return &c;
        }
    }
    return nullptr;
}

TEST(DeviceScenario, ADroppedChargeIsInSightAtOnceAndGoesOffAfterItsCountdown) {
    const std::string slot = "Canvas/Panels/BackpackPanel/Viewport/Content/UICardSlot[0]/UICard";
    // Dropped left of the car at (23, 21). Three digs at the set earth under the car, which
    // the bare drill cannot cut, are three rounds.
    const std::string script = "start\nframes 30\ntap 24 21\nframes 5\ndrag-ui " + slot +
                               " cell 23 21\nframes 3\ndump\n"
                               "tap-ui Canvas/Panels/BackpackPanel/Close\nframes 3\n"
                               "tap 24 22\nwait 0.5\ntap 24 22\nwait 0.5\ndump\n"
                               "tap 24 22\nwait 0.5\ndump\n";
    const auto board = TempFile("device-charge.board.json", kChargeBoard);
    const auto r = scenario::RunScript("device-charge", script,
                                       {"--skip-story", "--seed", "3", "--board", board.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    const json* dropped = CellOnScreen(dumps[0], 23, 21);
    ASSERT_NE(dropped, nullptr) << "the charge is on screen before any round has passed";
    EXPECT_EQ((*dropped)["id"], "BaoZhaZhuangZhi");
    EXPECT_TRUE((*dropped)["front"].get<bool>());
    const json* waiting = CellOnScreen(dumps[1], 23, 21);
    ASSERT_NE(waiting, nullptr) << "two rounds: still counting down";
    // The third round sets it off: the set earth under it is worn by three, the car hit.
    EXPECT_EQ(CellOnScreen(dumps[2], 23, 21), nullptr);
    const json* worn = CellOnScreen(dumps[2], 23, 22);
    ASSERT_NE(worn, nullptr);
    EXPECT_LE((*worn)["count"].get<int>(), 0);
    EXPECT_EQ(dumps[2]["player"]["hp"].get<int>(), dumps[1]["player"]["hp"].get<int>() - 10);
}

// A train on a corridor above six rows of set earth, every card the bot means to make
// fitted or towed, so that its one errand is the way down; with and without charges.
std::string WallBoard(bool charges) {
    return std::string(R"({
  "origin": [18, 20],
  "rows": ["XXXXXXXXXXXXX", "XFRHHP......X", "XNNNNNNNNNNNX", "XNNNNNNNNNNNX",
           "XNNNNNNNNNNNX", "XNNNNNNNNNNNX", "XNNNNNNNNNNNX", "XNNNNNNNNNNNX",
           "XXXXXXXXXXXXX"],
  "legend": {"X": "JinGangShi", "N": "NingTu", "H": "HuCang", "R": "RanLiaoShi",
             "F": "LightFurnaceCard_1"},
  "covered": true,
  "player": {"upgrades": ["AnBingZuan", "JinGangFaDongJi", "WenDingTanCeQi"],
             "backpack": [)") +
           (charges ? R"(["BaoZhaZhuangZhi2", 3])" : "") + R"(]},
  "train": [{"at": [22, 21]}, {"at": [21, 21]}, {"at": [20, 21]}, {"at": [19, 21]}]
})";
}

struct Through {
    long round = -1;  ///< the first round on the wall's last row
};

Through GetThrough(bool charges) {
    const std::string name = charges ? "device-wall-charges" : "device-wall-plain";
    const auto board = TempFile(name + ".board.json", WallBoard(charges));
    const auto trace = scenario::ScratchDir() / (name + ".trace");
    const auto r = RunGame({"--headless", "--bot", "--skip-story", "--seed", "3", "--data",
                            DRILLTRAIN_DATA_DIR, "--board", board.string(), "--bot-trace",
                            trace.string(), "--max-frames", "2400"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    Through t;
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line) && t.round < 0) {
        std::istringstream fields(line);
        long rounds = 0;
        double time = 0;
        int row = 0;
        if (line[0] != '#' && fields >> rounds >> time >> row && row >= 27) {
            t.round = rounds;
        }
    }
    return t;
}

TEST(DeviceScenario, TheBotBlastsAWallOfHardCardsAndGetsThroughSooner) {
    const Through plain = GetThrough(false);
    const Through blasted = GetThrough(true);
    ASSERT_GT(plain.round, 0) << "through the wall without charges too";
    ASSERT_GT(blasted.round, 0);
    // Each set-earth card takes the drill three paid digs; a blast leaves one free dig.
    EXPECT_LT(blasted.round * 2, plain.round) << blasted.round << " against " << plain.round;
}

}  // namespace
