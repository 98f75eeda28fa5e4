// Knowing where you are: the depth, the way home and its fuel on hand-made boards, the chat
// log, and the end screen's figures and buttons.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScenarioSupport.h"
#include "engine/core/Log.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::kStairBoard;
using scenario::RunGame;
using scenario::RunScript;
using scenario::TempFile;

/// A board file: the drawn rows from `top` down, columns from 23; "X" diamond rock the
/// starting drill cannot cut, "S" gravel (one paid dig), "N" nickel ore (three paid digs).
std::string BoardFile(const std::string& name, int top, const std::vector<std::string>& rows,
                      int fuel = 100) {
    json board{{"origin", {23, top}},
               {"rows", rows},
               {"legend", {{"X", "JinGangShi"}, {"S", "SuiShi"}, {"N", "YuanNie"}}},
               {"player", {{"fuel", fuel}}}};
    return TempFile(name + ".board.json", board.dump()).string();
}

/// `rows` copies of `row`.
std::vector<std::string> RepeatRows(const std::string& row, int rows) {
    return std::vector<std::string>(static_cast<std::size_t>(rows), row);
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

json StartAndDump(const std::string& name, const std::string& board, const std::string& more = "") {
    const auto r = RunScript(name, "start\nwait 2\nidle\ndump\n" + more,
                             {"--skip-story", "--seed", "5", "--board", board});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    return dumps.empty() ? json() : dumps.back();
}

// Every board is a shaft from the player at row 30 up to the surface, walled in with rock
// that the drill cannot cut, so that the only ways home are the drawn ones.
TEST(WayScenario, TheFuelOfTheWayHomeOnHandMadeBoards) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;  // from row 10 down
        std::optional<int> fuel;
    };
    const Case cases[] = {
        {"way-open-shaft", Join({RepeatRows("X.X", 20), {"XPX", "XXX"}}), 0},
        {"way-gravel-shaft", Join({RepeatRows("X.X", 17), RepeatRows("XSX", 3), {"XPX", "XXX"}}),
         15},
        // Two nickel cards (30 fuel) above, or one gravel card aside and the open shaft.
        {"way-detour", Join({RepeatRows("X.X.X", 18), RepeatRows("XNX.X", 2), {"XPS.X", "XXXXX"}}),
         5},
        {"way-none", Join({RepeatRows("X.X", 19), {"XXX", "XPX", "XXX"}}), std::nullopt},
    };
    for (const Case& c : cases) {
        const json dump = StartAndDump(c.name, BoardFile(c.name, 10, c.rows));
        ASSERT_TRUE(dump.is_object()) << c.name;
        EXPECT_EQ(dump["depth"], 30) << c.name;
        EXPECT_EQ(dump["homeFuel"], c.fuel ? json(*c.fuel) : json(nullptr)) << c.name;
        EXPECT_EQ(dump["home"]["warning"], c.fuel ? "" : "none") << c.name;
        // Row 9, the surface, is far off the screen: the arrow points up, 21 rows to go.
        EXPECT_TRUE(dump["home"]["shown"].get<bool>()) << c.name;
        EXPECT_EQ(dump["home"]["direction"], "up") << c.name;
        EXPECT_EQ(dump["home"]["rows"], 21) << c.name;
        EXPECT_FALSE(dump["gravitySign"].get<bool>()) << c.name;
    }
}

TEST(WayScenario, TheMarkFollowsTheDigsAndWarnsWhenTheTankIsTooLow) {
    const std::vector<std::string> rows =
        Join({RepeatRows("X.X", 17), RepeatRows("XSX", 3), {"XPX", "XXX"}});
    // 12 fuel for a way home of three gravel cards, 15 fuel: the bar says so. One card dug,
    // the way costs 10 of the 7 left: still too low. All three dug, the way is free.
    const auto r = RunScript(
        "way-warning",
        "start\nwait 2\nidle\ndump\n"
        "tap 24 29\nwait 1\nidle\ndump\n"
        "tap 24 29\nidle\ntap 24 28\nwait 1\nidle\n"
        "tap 24 28\nidle\ntap 24 27\nwait 1\nidle\ndump\n",
        {"--skip-story", "--seed", "5", "--board", BoardFile("way-warning", 10, rows, 12)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["homeFuel"], 15);
    EXPECT_EQ(dumps[0]["home"]["warning"], "low");
    EXPECT_EQ(dumps[1]["player"]["fuel"], 7);
    EXPECT_EQ(dumps[1]["homeFuel"], 10);
    EXPECT_EQ(dumps[1]["home"]["warning"], "low");
    EXPECT_EQ(dumps[2]["depth"], 28);
    EXPECT_EQ(dumps[2]["homeFuel"], 0);
    EXPECT_EQ(dumps[2]["home"]["warning"], "");
}

TEST(WayScenario, InTheGravityZoneTheSignShowsWhichWayCardsFall) {
    // A ledge at row 50: the player stands on the rock above it (towards the surface).
    const std::string board = BoardFile("way-gravity", 48, {"XXXXX", "XXPXX", "XXXXX"});
    const json dump = StartAndDump("way-gravity", board);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["depth"], 49);
    EXPECT_TRUE(dump["gravitySign"].get<bool>());
}

TEST(WayScenario, TheChatLogKeepsThreeChatsInOrderAndOpensAndCloses) {
    // From row 10, one step up reaches the surface and its chat.
    const std::string board = BoardFile("way-chats", 9, {"X.X", "XPX", "XXX"});
    const auto r = RunScript("way-chats",
                             "start\nwait 2\ntap-ui Canvas/SensingButton\nwait 1\n"
                             "tap 24 9\nidle\nwait 1\ndump\n"
                             "tap-ui Canvas/ChatLog/Open\ndump\n"
                             "tap-ui Canvas/ChatLog/Panel/Close\ndump\n",
                             {"--skip-story", "--seed", "5", "--board", board});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    const json& log = dumps[0]["chatLog"];
    std::vector<std::string> ids;
    for (const json& chat : log["chats"]) {
        ids.push_back(chat["id"].get<std::string>());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"Start1", "Start2", "BackHome"}));
    // The lines are the chats' own, and with the story skipped they also went to the log.
    for (const json& chat : log["chats"]) {
        ASSERT_FALSE(chat["lines"].empty());
        for (const json& line : chat["lines"]) {
            const std::string logged =
                chat["id"].get<std::string>() + ": " + line.get<std::string>();
            bool found = false;
            for (const json& written : dumps[0]["log"]) {
                found = found || written == logged;
            }
            EXPECT_TRUE(found) << logged;
        }
    }
    EXPECT_FALSE(log["open"].get<bool>());
    EXPECT_TRUE(dumps[1]["chatLog"]["open"].get<bool>());
    EXPECT_FALSE(dumps[2]["chatLog"]["open"].get<bool>());
}

// The bot's stair board (ScenarioSupport.h), played to the end.

json LastLine(const std::string& out) {
    const auto end = out.find_last_not_of('\n');
    const auto start = out.rfind('\n', end);
    return json::parse(out.substr(start == std::string::npos ? 0 : start + 1));
}

/// The figures the game wrote to its debug log at the end, or null.
json LoggedFigures() {
    const std::string prefix = "Run figures: ";
    for (const engine::LogLine& line : engine::Debug::Lines()) {
        if (line.text.rfind(prefix, 0) == 0) {
            return json::parse(line.text.substr(prefix.size()));
        }
    }
    return nullptr;
}

TEST(WayScenario, TheEndScreensFiguresAreTheBotsClosingLine) {
    const std::string file = TempFile("way-bot-stair.board.json", kStairBoard).string();
    const auto r = RunGame({"--headless", "--bot", "--skip-story", "--seed", "3", "--data",
                            DRILLTRAIN_DATA_DIR, "--board", file, "--max-frames", "60000"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json line = LastLine(r.out);
    ASSERT_TRUE(line["ending"].get<bool>()) << line;
    const json figures = LoggedFigures();
    ASSERT_TRUE(figures.is_object()) << "no figures in the log";
    for (const char* key : {"seed", "deepest", "rounds", "deaths", "made", "digs"}) {
        EXPECT_EQ(figures[key], line[key]) << key;
    }
    EXPECT_DOUBLE_EQ(figures["seconds"].get<double>(), line["seconds"].get<double>());
    EXPECT_EQ(figures["deepest"], 99);
    EXPECT_GE(figures["digs"].get<int>(), 6);
}

/// The end of a run on a generated board with a hand-made bottom: the player walks onto
/// row 99. Then the button at `button`, and a dump once the next game is in play.
std::vector<json> PlayToTheEndAndAgain(const std::string& name, const std::string& button) {
    json board{{"origin", {22, 97}},
               {"rows", {"XXXXXX", "XXXXXX", "XP..XX", "XXXXXX"}},
               {"legend", {{"X", "JinGangShi"}}},
               {"covered", false},
               {"fill", "generate"}};
    const std::string file = TempFile(name + ".board.json", board.dump()).string();
    const auto r = RunScript(name,
                             "start\nwait 2\nidle\ndump\ntap 25 99\nidle\nwait 30\ndump\n"
                             "tap-ui " +
                                 button + "\nwait 5\nidle\ndump\n",
                             {"--skip-story", "--seed", "11", "--board", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return Dumps(r.out);
}

std::optional<unsigned long long> PlayedAgainWith(const json& dump) {
    const std::string prefix = "Play again with seed ";
    for (const json& line : dump["log"]) {
        const std::string text = line.get<std::string>();
        if (text.rfind(prefix, 0) == 0) {
            return std::stoull(text.substr(prefix.size()));
        }
    }
    return std::nullopt;
}

/// The cells of rows 10 to 40 by identifier: what tells one generated board from another.
json UpperBoard(const json& dump) {
    json cells = json::array();
    const json& rows = dump["grid"]["rows"];
    for (std::size_t y = 10; y < 40 && y < rows.size(); ++y) {
        for (const json& cell : rows[y]) {
            cells.push_back(cell.is_null() ? json(nullptr) : cell["id"]);
        }
    }
    return cells;
}

TEST(WayScenario, TheEndScreenShowsTheFiguresAndBothButtonsStartTheRightGame) {
    const auto same = PlayToTheEndAndAgain("way-same-seed", "Canvas/EndScreen/SameSeed");
    ASSERT_EQ(same.size(), 3u);
    const json& ending = same[1]["ending"];
    ASSERT_TRUE(ending.is_object());
    EXPECT_TRUE(ending["shown"].get<bool>());
    EXPECT_EQ(ending["seed"], 11);
    EXPECT_EQ(ending["deepest"], 99);
    EXPECT_EQ(ending["digs"], 0);
    EXPECT_EQ(ending["deaths"], 0);
    EXPECT_EQ(ending["made"], json::array());
    EXPECT_EQ(ending["rounds"], same[1]["rounds"]);
    EXPECT_EQ(ending["newBoard"], "Canvas/EndScreen/NewBoard");
    EXPECT_EQ(ending["sameSeed"], "Canvas/EndScreen/SameSeed");

    // The same seed: a new game on the same board, from its start.
    EXPECT_EQ(PlayedAgainWith(same[2]), 11u);
    EXPECT_EQ(same[2]["phase"], "play");
    EXPECT_EQ(same[2]["ending"], nullptr);
    EXPECT_EQ(same[2]["rounds"], 0);
    EXPECT_EQ(same[2]["depth"], 99);
    EXPECT_EQ(UpperBoard(same[2]), UpperBoard(same[0]));

    // A new board: another seed, another map.
    const auto fresh = PlayToTheEndAndAgain("way-new-board", "Canvas/EndScreen/NewBoard");
    ASSERT_EQ(fresh.size(), 3u);
    const std::optional<unsigned long long> seed = PlayedAgainWith(fresh[2]);
    ASSERT_TRUE(seed.has_value());
    EXPECT_NE(*seed, 11u);
    EXPECT_EQ(fresh[2]["phase"], "play");
    EXPECT_EQ(fresh[2]["rounds"], 0);
    EXPECT_NE(UpperBoard(fresh[2]), UpperBoard(fresh[0]));
}

}  // namespace
