// The bot's round trace, taken from the game frame by frame: a scripted finger digs,
// drives and falls, and each round's line says which it was and where.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ScenarioSupport.h"
#include "app/BotRunTrace.h"
#include "app/Driver.h"
#include "app/Frontend.h"
#include "app/GameSession.h"
#include "app/Script.h"
#include "backend/headless/HeadlessPlatform.h"

namespace {

using app::RoundAct;

/// Plays `script` on the hand-made `board` with the trace watching every frame.
std::vector<app::TraceLine> Traced(const std::string& name, const std::string& board,
                                   const std::string& script) {
    app::GameSession::Config config;
    config.dataDir = DRILLTRAIN_DATA_DIR;
    config.seed = 5;
    config.skipStory = true;
    config.boardFile = scenario::TempFile(name + ".board.json", board);
    backend::HeadlessPlatform platform;
    std::string error;
    auto session = app::GameSession::Create(config, &platform, error);
    EXPECT_NE(session, nullptr) << error;
    if (!session) {
        return {};
    }
    app::HeadlessFrontend frontend(session->scene());
    app::RoundTrace trace(*session);
    app::TracingFrontend traced(frontend, trace);
    app::Driver driver(*session, traced, 200000);
    std::istringstream in(script);
    const app::ParsedScript parsed = app::ParseScript(in);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    std::ostringstream out;
    EXPECT_EQ(driver.Run(parsed.commands, out, error), app::Driver::Outcome::Done) << error;
    return trace.lines();
}

TEST(BotTrace, ADigAndAWalkAreARoundEachWithTheirCells) {
    // Gravel left of the player, room to drive right, well below the surface.
    const auto lines = Traced("trace-dig-walk", R"({
        "origin": [23, 20], "rows": ["XXXXXX", "#P...X", "XXXXXX"],
        "legend": {"X": "JinGangShi", "#": "SuiShi"}})",
                              "start\nwait 2\ntap 23 21\nidle\nwait 1\ntap 26 21\nidle\n");
    ASSERT_EQ(lines.size(), 3u);
    const RoundAct acts[] = {RoundAct::Dig, RoundAct::Step, RoundAct::Step};
    const int columns[] = {24, 25, 26};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rounds, static_cast<long>(i) + 1);
        EXPECT_EQ(lines[i].act, acts[i]) << i;
        EXPECT_EQ(lines[i].column, columns[i]) << i;
        EXPECT_EQ(lines[i].row, 21);
        EXPECT_FALSE(lines[i].surface);
    }
    EXPECT_LT(lines[0].fuel, 100) << "the dig was paid for";
    EXPECT_GT(lines[1].rest, 0.5) << "the second's wait stood at rest before the walk";
}

TEST(BotTrace, AStepOutFromUnderTheRockFallsTowardsTheSurface) {
    // In the gravity zone, nothing above the cell right of the player: stepping there
    // leaves the car hanging free, and it falls towards the surface until row 43.
    const auto lines = Traced("trace-fall", R"({
        "origin": [23, 60], "rows": ["XX.X", "XP.X", "XXXX"],
        "legend": {"X": "JinGangShi"}})",
                              "start\nwait 2\ntap 25 61\nidle\n");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].act, RoundAct::Step);
    EXPECT_EQ(lines[0].column, 25);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].act, RoundAct::Fall) << i;
        EXPECT_LT(lines[i].row, lines[i - 1].row) << i;
        EXPECT_EQ(lines[i].column, 25) << i;
    }
    EXPECT_EQ(lines.back().row, 43);
}

TEST(BotTrace, AMakeAtTheStationIsNotedAfterItsRound) {
    const auto lines = Traced("trace-make", R"({
        "origin": [23, 4], "rows": ["C...", "...P", "...#"],
        "legend": {"C": "Crafting", "#": "SuiShi"},
        "player": {"backpack": [["SuiShi", 5], ["YuanTie", 3]]}})",
                              "start\nwait 2\ntap 26 6\nidle\ntap 23 4\nframes 2\n"
                              "tap-ui Canvas/Panels/CraftingPanel/ConfirmButton\nframes 5\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].act, RoundAct::Dig);
    EXPECT_TRUE(lines[0].surface);
    EXPECT_EQ(lines[0].events, std::vector<std::string>{"make:YuanTieZuan"});
}

}  // namespace
