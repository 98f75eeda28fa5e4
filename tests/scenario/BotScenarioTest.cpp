// The bot on small hand-made boards: it finds the known way down to the last row through
// the gravity zone, and says honestly when there is none.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "ScenarioSupport.h"
#include "app/BotHands.h"
#include "app/Driver.h"
#include "app/Frontend.h"
#include "app/GameSession.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "backend/headless/HeadlessPlatform.h"
#include "bot/Sight.h"

namespace {

using nlohmann::json;
using scenario::kStairBoard;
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

// The stair board (ScenarioSupport.h), deep in the gravity zone: a straight shaft would
// drop the train back home. The player carries every upgrade the bot means to make and
// tows every carriage, so that its one errand is the way down.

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

/// A game played in process, so that the bot's eyes and the dump can look at one moment.
class BotSightAgreement : public ::testing::Test {
protected:
    void Open(const std::string& board) {
        app::GameSession::Config config;
        config.dataDir = DRILLTRAIN_DATA_DIR;
        config.seed = 7;
        config.skipStory = true;
        if (!board.empty()) {
            config.boardFile = TempFile("bot-sight.board.json", board);
        }
        std::string error;
        session = app::GameSession::Create(config, &platform, error);
        ASSERT_NE(session, nullptr) << error;
        frontend = std::make_unique<app::HeadlessFrontend>(session->scene());
        driver = std::make_unique<app::Driver>(*session, *frontend, std::nullopt);
    }

    void Run(const std::string& script) {
        std::istringstream in(script);
        const app::ParsedScript parsed = app::ParseScript(in);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        std::ostringstream out;
        std::string error;
        ASSERT_EQ(driver->Run(parsed.commands, out, error), app::Driver::Outcome::Done) << error;
    }

    /// The sight read from the game against the one read from a full dump, part by part.
    void ExpectSameSight(const std::string& moment) {
        SCOPED_TRACE(moment);
        const bot::Sight direct = app::SightOf(*session);
        const bot::Sight dumped = bot::ReadSight(app::DumpState(*session, {.log = false}));
        EXPECT_EQ(direct.phase, dumped.phase);
        EXPECT_EQ(direct.frame, dumped.frame);
        EXPECT_DOUBLE_EQ(direct.time, dumped.time);
        EXPECT_EQ(direct.rounds, dumped.rounds);
        EXPECT_TRUE(direct.player == dumped.player);
        EXPECT_TRUE(direct.train == dumped.train);
        EXPECT_EQ(direct.width, dumped.width);
        EXPECT_EQ(direct.height, dumped.height);
        EXPECT_TRUE(direct.cells == dumped.cells) << "the board looks different";
        EXPECT_EQ(direct.onScreen, dumped.onScreen);
        EXPECT_TRUE(direct.backpacks == dumped.backpacks);
        EXPECT_TRUE(direct.upgradeSlots == dumped.upgradeSlots);
        EXPECT_EQ(direct.upgradePanel, dumped.upgradePanel);
        EXPECT_EQ(direct.upgradePanelShown, dumped.upgradePanelShown);
        EXPECT_TRUE(direct.crafting == dumped.crafting);
        EXPECT_TRUE(direct.dropSlots == dumped.dropSlots);
        EXPECT_EQ(direct.sensingButton, dumped.sensingButton);
        EXPECT_EQ(direct.sensingShown, dumped.sensingShown);
        EXPECT_EQ(direct.upgradeButtons, dumped.upgradeButtons);
        EXPECT_EQ(direct.popup, dumped.popup);
        EXPECT_EQ(direct.consentShown, dumped.consentShown);
        EXPECT_EQ(direct.consentToggle, dumped.consentToggle);
        EXPECT_EQ(direct.consentConfirm, dumped.consentConfirm);
        EXPECT_EQ(direct.consentTicked, dumped.consentTicked);
        EXPECT_EQ(direct.chatting, dumped.chatting);
        EXPECT_EQ(direct.chatClick, dumped.chatClick);
        EXPECT_EQ(direct.theEnd, dumped.theEnd);
        EXPECT_EQ(direct.endCamera, dumped.endCamera);
        EXPECT_EQ(direct.endScreen, dumped.endScreen);
    }

    backend::HeadlessPlatform platform;
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<app::HeadlessFrontend> frontend;
    std::unique_ptr<app::Driver> driver;
};

TEST_F(BotSightAgreement, TheBotSeesWhatTheDumpSaysOnAGeneratedBoard) {
    Open("");
    ExpectSameSight("the consent screen");
    Run("start\nwait 2\nidle\n");
    ExpectSameSight("the first look");
    Run("tap-ui Canvas/SensingButton\nidle\ntap 25 17\nidle\ntap 25 17\nidle\n");
    ExpectSameSight("sensed and dug");
    const bot::Sight s = app::SightOf(*session);
    // Fog and backs around the player, and a board beyond that the bot does not see.
    int fog = 0;
    int backs = 0;
    for (const bot::Seen& cell : s.cells) {
        fog += cell.kind == bot::Seen::Kind::Covered ? 1 : 0;
        backs += cell.kind == bot::Seen::Kind::FaceDown ? 1 : 0;
        EXPECT_TRUE(cell.kind == bot::Seen::Kind::FaceUp || cell.id.empty());
    }
    EXPECT_GT(backs, 0);
    EXPECT_GT(fog, s.width * s.height / 2);
}

TEST_F(BotSightAgreement, TheBotSeesWhatTheDumpSaysWithPanelsOpen) {
    Open(R"({
        "origin": [23, 4], "rows": ["C...", "..HP"],
        "legend": {"C": "Crafting", "H": "HuCang"},
        "player": {"backpack": [["SuiShi", 3], ["YuanTie", 2]], "upgrades": ["YuanTieZuan"]},
        "train": [{"at": [25, 5], "backpack": [["SuiShi", 4]]}]})");
    Run("start\nwait 2\nidle\ntap 26 5\nframes 5\n");
    ExpectSameSight("the car's backpack open");
    const bot::Sight open = app::SightOf(*session);
    ASSERT_FALSE(open.backpacks.empty());
    EXPECT_TRUE(open.backpacks.front().shown);
    EXPECT_EQ(open.Carried("SuiShi"), 7);
    Run("tap 25 5\nframes 5\n");
    ExpectSameSight("the carriage's backpack open too");
    Run("tap 23 4\nframes 5\n");
    ExpectSameSight("the station's panel open");
    ASSERT_FALSE(app::SightOf(*session).crafting.empty());
    EXPECT_TRUE(app::SightOf(*session).crafting.front().shown);
}

}  // namespace
