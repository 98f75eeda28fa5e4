// The bot's hands and a script drive the game alike: each typed command given to the hands
// leaves the game as the same script line does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "ScenarioSupport.h"
#include "app/BotHands.h"
#include "app/Driver.h"
#include "app/Frontend.h"
#include "app/GameSession.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "backend/headless/HeadlessPlatform.h"
#include "bot/Command.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

// The player at (23, 5) between a furnace and a hold with cargo, gravel and a drill in the
// backpack.
const std::string kBoard = R"({
  "origin": [20, 3],
  "rows": ["#########",
           "#.......#",
           "#.FPH...#",
           "#.......#",
           "#########"],
  "legend": {"#": "JinGangShi", "H": "HuCang", "F": "LightFurnaceCard_1"},
  "player": {"fuel": 60,
             "backpack": [["LittleLightStone", 2], ["SuiShi", 4], ["YuanTieZuan", 1]]},
  "train": [{"at": [24, 5], "backpack": [["YuanTie", 2]]}]
})";

const std::string kSlot = "Canvas/Panels/BackpackPanel[1]/Viewport/Content/UICardSlot";
const std::string kUpgradeSlot = "Canvas/Panels/UpgradePanel/Viewport/Content/UICardSlot";
const std::string kStarted = "start\nwait 1\n";
const std::string kBackpackOpen = kStarted + "tap 23 5\nframes 5\n";
const std::string kBothPanelsOpen =
    kBackpackOpen + "tap-ui Canvas/ButtonLayout/UpgradeButton\nframes 5\n";

/// One game played in process, driven by script lines or by the bot's hands.
struct Game {
    backend::HeadlessPlatform platform;
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<app::HeadlessFrontend> frontend;
    std::unique_ptr<app::Driver> driver;

    explicit Game(const std::string& boardFile) {
        app::GameSession::Config config;
        config.dataDir = DRILLTRAIN_DATA_DIR;
        config.seed = 5;
        config.skipStory = true;
        config.boardFile = boardFile;
        std::string error;
        session = app::GameSession::Create(config, &platform, error);
        EXPECT_NE(session, nullptr) << error;
        if (session) {
            frontend = std::make_unique<app::HeadlessFrontend>(session->scene());
            driver = std::make_unique<app::Driver>(*session, *frontend, std::nullopt);
        }
    }

    void Script(const std::string& script) {
        std::istringstream in(script);
        const app::ParsedScript parsed = app::ParseScript(in);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        std::ostringstream out;
        std::string error;
        ASSERT_EQ(driver->Run(parsed.commands, out, error), app::Driver::Outcome::Done) << error;
    }

    OrderedJson Dump() { return app::DumpState(*session, {.log = false}); }
};

struct Case {
    const char* name;
    std::string before;  ///< the script that sets the moment up
    std::string line;    ///< the script line
    bot::Command command;
};

/// The dump without what a session started earlier in this process can change (the
/// sounds' loading).
OrderedJson Shown(OrderedJson dump) {
    dump.erase("audio");
    return dump;
}

/// The dumps before and after `act`, in a game of its own set up by `before`.
std::pair<OrderedJson, OrderedJson> Around(const std::string& board, const std::string& before,
                                           const std::function<void(Game&)>& act) {
    Game game(board);
    if (!game.session) {
        return {};
    }
    game.Script(before);
    OrderedJson first = Shown(game.Dump());
    act(game);
    return {std::move(first), Shown(game.Dump())};
}

class HandsAsScript : public ::testing::TestWithParam<Case> {};

TEST_P(HandsAsScript, TheTypedCommandLeavesTheSameDumpAsItsScriptLine) {
    const Case& c = GetParam();
    const std::string board =
        scenario::TempFile(std::string("hands-") + c.name + ".board.json", kBoard).string();
    // One game at a time: a session is the only one of its process.
    const auto scripted = Around(board, c.before, [&](Game& game) { game.Script(c.line + "\n"); });
    const auto handed = Around(board, c.before, [&](Game& game) {
        app::DriverHands hands(*game.driver, *game.session, *game.frontend, false);
        EXPECT_TRUE(hands.Do(c.command)) << hands.error();
        EXPECT_EQ(hands.error(), "");
    });
    ASSERT_EQ(handed.first, scripted.first) << "the two games started alike";
    EXPECT_EQ(handed.second, scripted.second);
    // Each case's command changes what the game shows, not only its clock.
    OrderedJson settledBefore = handed.first;
    OrderedJson settledAfter = handed.second;
    for (const char* key : {"frame", "time"}) {
        settledBefore.erase(key);
        settledAfter.erase(key);
    }
    EXPECT_NE(settledAfter, settledBefore) << "the command did nothing to compare";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, HandsAsScript,
    ::testing::Values(
        Case{"Start", "", "start", bot::StartGame{}},
        Case{"TapACellDrives", kStarted, "tap 23 4", bot::TapCell{23, 4, 0}},
        Case{"IdleWaitsForTheWalk", kStarted + "tap 23 6\n", "idle", bot::Idle{}},
        Case{"FramesRunOnTheWalk", kStarted + "tap 21 4\n", "frames 9", bot::RunFrames{9}},
        Case{"WaitRunsOnTheWalk", kStarted + "tap 21 6\n", "wait 0.35", bot::Wait{0.35f}},
        Case{"PressOnTheLadenHold", kStarted, "press 24 5 1.0", bot::TapCell{24, 5, 1.0f}},
        Case{"TapUiOpensThePanel", kBackpackOpen, "tap-ui Canvas/ButtonLayout/UpgradeButton",
             bot::TapUi{"Canvas/ButtonLayout/UpgradeButton", 0}},
        Case{"PressUiOnAButton", kBackpackOpen, "press-ui Canvas/ButtonLayout/UpgradeButton 0.3",
             bot::TapUi{"Canvas/ButtonLayout/UpgradeButton", 0.3f}},
        Case{"DragToACell", kBackpackOpen, "drag-ui " + kSlot + "[1]/UICard cell 23 6",
             bot::DragToCell{kSlot + "[1]/UICard", 23, 6}},
        Case{"DragIntoTheFurnace", kBackpackOpen, "drag-ui " + kSlot + "[0]/UICard cell 22 5",
             bot::DragTo(kSlot + "[0]/UICard", {22, 5})},
        Case{"DragToAnUpgradeSlot", kBothPanelsOpen,
             "drag-ui " + kSlot + "[2]/UICard ui " + kUpgradeSlot + "[0]",
             bot::DragToUi{kSlot + "[2]/UICard", kUpgradeSlot + "[0]"}},
        // The furnace's place on the screen: the stone burns.
        Case{"DragToAPoint", kBackpackOpen, "drag-ui " + kSlot + "[0]/UICard at 441 1060",
             bot::DragToPoint{kSlot + "[0]/UICard", 441, 1060}}),
    [](const auto& each) { return std::string(each.param.name); });

TEST(BotHands, ARefusedCommandEndsTheRunAndSaysWhichAndWhy) {
    const std::string board = scenario::TempFile("hands-refused.board.json", kBoard).string();
    Game game(board);
    ASSERT_TRUE(game.session);
    game.Script(kStarted);
    app::DriverHands hands(*game.driver, *game.session, *game.frontend, false);
    EXPECT_FALSE(hands.Do(bot::TapUi{"Canvas/NoSuchButton", 0}));
    EXPECT_EQ(hands.error(),
              "tap-ui Canvas/NoSuchButton: no interface object at "
              "'Canvas/NoSuchButton'");
}

}  // namespace
