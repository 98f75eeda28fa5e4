// The next round shown in the running game, on a hand-made board in the gravity zone: the
// marks the dump lists come true in the round that follows, nothing moves unmarked, and a
// charge's countdown runs down to its last round, when the cells of its blast are framed.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;
using scenario::TempFile;

/// Rows 48 to 51 from column 22, over the generated map: the player at (25, 50) hangs from
/// the diamond rock above it; the gravel beside it, and the rock under the gravel, have
/// nothing above them; the charge at (27, 50) hangs from the rock above it.
std::string MarksBoard() {
    json board{{"origin", {22, 48}},
               {"fill", "generate"},
               {"rows", {"XXXXXXX", "X..X.XX", "XSSPSBX", "XXXXXXX"}},
               {"legend", {{"X", "JinGangShi"}, {"S", "SuiShi"}, {"B", "BaoZhaZhuangZhi"}}}};
    return TempFile("preview-marks.board.json", board.dump()).string();
}

std::string IdAt(const json& dump, int x, int y) {
    const json& cell =
        dump["grid"]["rows"][static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    return cell.is_null() ? "" : cell["id"].get<std::string>();
}

std::pair<int, int> CellOf(const json& pos) {
    return {pos[0].get<int>(), pos[1].get<int>()};
}

/// Every mark of `before` came true in `after`, and every cell that changed is one a mark
/// named.
void ExpectMarksCameTrue(const json& before, const json& after, const std::string& where) {
    std::set<std::pair<int, int>> named;
    for (const json& fall : before["preview"]["falls"]) {
        const auto [x, y] = CellOf(fall["to"]);
        EXPECT_EQ(IdAt(after, x, y), fall["id"].get<std::string>()) << where;
        named.insert({x, y});
        named.insert(CellOf(fall["from"]));
    }
    const int width = before["grid"]["width"].get<int>();
    const int height = before["grid"]["height"].get<int>();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (IdAt(before, x, y) != IdAt(after, x, y)) {
                EXPECT_TRUE(named.count({x, y}) == 1)
                    << where << ": (" << x << ", " << y << ") changed unmarked";
            }
        }
    }
}

TEST(PreviewScenario, TheMarksComeTrueAndTheChargeCountsDownToItsFramedBlast) {
    // Each tap on the diamond rock under the player is a free dig, and a round.
    const auto r = RunScript("preview-marks",
                             "start\nwait 2\nidle\ndump\n"
                             "tap 25 51\nwait 1\nidle\ndump\n"
                             "tap 25 51\nwait 1\nidle\ndump\n"
                             "tap 25 51\nwait 1\nidle\ndump\n",
                             {"--skip-story", "--seed", "5", "--board", MarksBoard()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 4u);

    const json& first = dumps[0]["preview"];
    ASSERT_EQ(first["falls"].size(), 6u) << first.dump();
    for (const json& fall : first["falls"]) {
        EXPECT_EQ(fall["direction"], "up");
        EXPECT_TRUE(fall["mark"].is_string()) << "each card that will move carries its mark";
    }
    ASSERT_EQ(first["devices"].size(), 1u);
    EXPECT_EQ(first["devices"][0]["countdown"], 3);
    EXPECT_TRUE(first["devices"][0]["mark"].is_string());
    EXPECT_FALSE(first["devices"][0]["goesOff"].get<bool>());
    EXPECT_EQ(first["blastFrames"], 0);

    for (std::size_t k = 1; k < dumps.size(); ++k) {
        EXPECT_EQ(dumps[k]["rounds"], dumps[k - 1]["rounds"].get<int>() + 1);
        ExpectMarksCameTrue(dumps[k - 1], dumps[k], "round " + std::to_string(k));
    }

    const json& last = dumps[2]["preview"]["devices"];
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0]["countdown"], 1);
    EXPECT_TRUE(last[0]["goesOff"].get<bool>());
    EXPECT_EQ(last[0]["blastCells"], json::parse("[[26,50],[27,49],[27,51],[28,50]]"));
    EXPECT_EQ(dumps[2]["preview"]["blastFrames"], 4);

    // The charge has gone off: the rock under it rose into its cell, no frame is left.
    EXPECT_EQ(IdAt(dumps[3], 27, 50), "JinGangShi");
    EXPECT_TRUE(dumps[3]["preview"]["devices"].empty());
    EXPECT_EQ(dumps[3]["preview"]["blastFrames"], 0);
}

}  // namespace
