// What a dig yields in the whole game: hidden air is empty space that vanishes when dug
// and never reaches a backpack, and the glimmer amplifier's extra card comes only with a
// card that stacks.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;
using scenario::TempFile;

const json& YieldCell(const json& dump, int x, int y) {
    return dump.at("grid")
        .at("rows")
        .at(static_cast<std::size_t>(y))
        .at(static_cast<std::size_t>(x));
}

/// Every card id held in a slot of any backpack of the dump.
std::vector<std::string> Carried(const json& dump) {
    std::vector<std::string> ids;
    for (const json& backpack : dump.at("backpacks")) {
        for (const json& slot : backpack.at("slots")) {
            if (slot.contains("id")) {
                ids.push_back(slot.at("id"));
            }
        }
    }
    return ids;
}

scenario::RunResult YieldOnBoard(const std::string& name, const std::string& board,
                                 const std::string& script) {
    const std::string file = TempFile(name + ".board.json", board).string();
    return RunScript(name, script, {"--board", file, "--skip-story"});
}

TEST(DigYieldScenario, HiddenAirUnderTheCarVanishesWhenDugAndIsNeverCarried) {
    // On board 41 the hidden cell under the car at the start is air.
    const auto r = RunScript("air-seed-41", "start\nidle\ndump\ntap 25 17\nidle\nwait 2\ndump\n",
                             {"--seed", "41", "--skip-story"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_FALSE(YieldCell(dumps[0], 25, 17).is_null());
    ASSERT_EQ(YieldCell(dumps[0], 25, 17).at("id"), "Air");
    EXPECT_TRUE(YieldCell(dumps[1], 25, 17).is_null()) << "the dig uncovered empty space";
    for (const std::string& id : Carried(dumps[1])) {
        EXPECT_NE(id, "Air");
    }
    EXPECT_EQ(dumps[1].at("rounds"), dumps[0].at("rounds").get<int>() + 1) << "a dig is a round";
}

TEST(DigYieldScenario, EveryHiddenAirCellAroundThePlayerVanishesAndTheBackpackStaysEmpty) {
    const std::string board = R"({
      "origin": [22, 14], "covered": true,
      "rows": ["#####", "##A##", "#APA#", "##A##", "#####"],
      "legend": {"#": "JinGangShi", "A": "Air"}
    })";
    const auto r = YieldOnBoard("air-around", board,
                                "start\nidle\ntap 24 15\nidle\ntap 23 16\nidle\ntap 25 16\nidle\n"
                                "tap 24 17\nidle\nwait 2\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    for (const auto& [x, y] : {std::pair{24, 15}, {23, 16}, {25, 16}, {24, 17}}) {
        EXPECT_TRUE(YieldCell(dumps[0], x, y).is_null()) << x << ", " << y;
    }
    EXPECT_TRUE(Carried(dumps[0]).empty());
}

struct AmplifiedCase {
    const char* id;
    int stack;
};

TEST(DigYieldScenario, TheAmplifiersExtraCardComesOnlyWithACardThatStacks) {
    // The player at (24, 16) with the glimmer amplifier fitted drops the card from its
    // backpack on the free cell beside it and digs it back up.
    const AmplifiedCase cases[] = {{"YuanTieZuan", 1}, {"SuiShi", 2}};
    for (const AmplifiedCase& c : cases) {
        const std::string board = std::string(R"({
          "origin": [22, 14],
          "rows": ["#####", "#...#", "#.P.#", "#...#", "#####"],
          "legend": {"#": "JinGangShi"},
          "player": {"upgrades": ["isWeiGuangFaDongJi"], "backpack": [[")") +
                                  c.id + R"(", 1]]}
        })";
        const std::string card =
            "Canvas/Panels/BackpackPanel/Viewport/Content/UICardSlot[0]/UICard";
        const auto r = YieldOnBoard(std::string("amplified-") + c.id, board,
                                    "start\nidle\ntap 24 16\nidle\ndrag-ui " + card +
                                        " cell 25 16\nidle\ndump\ntap 25 16\nidle\nwait 2\ndump\n");
        ASSERT_EQ(r.exitCode, 0) << c.id << ": " << r.err;
        const auto dumps = Dumps(r.out);
        ASSERT_EQ(dumps.size(), 2u) << c.id;
        ASSERT_EQ(YieldCell(dumps[0], 25, 16).at("id"), c.id) << "the card lies on the board";
        EXPECT_TRUE(YieldCell(dumps[1], 25, 16).is_null()) << c.id;
        const json& slot = dumps[1].at("backpacks").at(0).at("slots").at(0);
        ASSERT_EQ(slot.value("id", ""), c.id);
        EXPECT_EQ(slot.at("stack"), c.stack) << c.id;
    }
}

}  // namespace
