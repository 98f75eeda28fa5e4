/*
 * Runs the game through short scripts with fixed seeds and checks the JSON state dumps found in
 * its output. Each test follows one path: RunScript plays the script, the exit code is asserted
 * with the error text as message, Dumps turns the output into JSON values, and the expectations
 * read those. Dumps come in script order, so index 0 is the state at the first dump command. The
 * tests share no state, since every one starts its own runs.
 */
#include <gtest/gtest.h>

#include <set>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;

// Rows come first in the dump, so y is indexed before x. Neither index is checked, so callers must
// stay on the board. The cell is returned as a copy, and is null where nothing lies.
json CellAt(const json& dump, int x, int y) {
    return dump["grid"]["rows"][y][x];
}

TEST(GameStart, TitleThenLoadingThenPlay) {
    const auto r = RunScript("start", "dump\nstart\ndump\n", {"--seed", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    // Stops the test here on a wrong count, because the code below indexes both dumps.
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["phase"], "consent");

    const json& play = dumps[1];
    EXPECT_EQ(play["phase"], "play");
    EXPECT_EQ(play["player"]["pos"], json::array({25, 16}));
    EXPECT_EQ(play["player"]["status"], "Front");
    EXPECT_EQ(CellAt(play, 25, 16)["id"], "Player");
    ASSERT_EQ(play["train"].size(), 1u);
    EXPECT_EQ(play["train"][0]["pos"], json::array({25, 16}));

    // The five stations on the surface rows.
    for (auto [x, y] : {std::pair{23, 7}, {5, 8}, {15, 7}, {30, 7}, {40, 8}}) {
        EXPECT_EQ(CellAt(play, x, y)["id"], "Crafting") << x << "," << y;
    }
    // Rows 10..99 were each reported once, in order, and the text ended at 99/100... of 120 rows.
    const json& reports = play["loading"]["reports"];
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), 10);
    // Each report must be exactly one more than the last, so a skipped, repeated or swapped row
    // fails. With the ends checked too, a height of 100 means 10, 11 and so on up to 99.
    for (std::size_t i = 1; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].get<int>(), reports[i - 1].get<int>() + 1);
    }
    EXPECT_EQ(reports.back(), play["grid"]["height"].get<int>() - 1);
    EXPECT_EQ(play["bars"]["fuelText"], "100/100");
    EXPECT_EQ(play["bars"]["hpText"], "100/100");
    EXPECT_EQ(play["cameras"]["player"], 10);
    EXPECT_EQ(play["cameras"]["end"], 5);
}

TEST(GameStart, NaturalCardsStartFaceDownUnderTheCoverAndOnlyViewsNearThePlayerAreOn) {
    const auto r = RunScript("cover", "start\nframes 2\ndump\n", {"--seed", "11"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json play = Dumps(r.out).at(0);
    // CellAt returns a temporary; binding it to a const reference keeps it alive until the test
    // ends.
    const json& cell = CellAt(play, 25, 20);
    ASSERT_FALSE(cell.is_null());
    EXPECT_TRUE(cell["hide"].get<bool>());
    EXPECT_FALSE(cell["front"].get<bool>());
    // Only the window around the player (11 × 13 cells at most) keeps its views on.
    EXPECT_GT(play["views"]["total"].get<int>(), 3000);
    // The limit is 148 views, against a total of more than 3000, so a board that left all its
    // views on would fail. The lower bound below catches the opposite, a board with nearly all of
    // them off.
    EXPECT_LE(play["views"]["active"].get<int>(), 11 * 13 + 5);
    EXPECT_GT(play["views"]["active"].get<int>(), 20);
}

TEST(GameStart, TheOpeningShowsTheSensingButtonAfterASecond) {
    const auto r =
        RunScript("sensing", "start\ndump\nwait 1.1\ndump\n", {"--seed", "3", "--skip-story"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_FALSE(dumps[0]["buttons"]["sensing"]["shown"].get<bool>());
    EXPECT_TRUE(dumps[1]["buttons"]["sensing"]["shown"].get<bool>());
    EXPECT_EQ(dumps[1]["buttons"]["sensing"]["path"], "Canvas/SensingButton");
    const json& log = dumps[1]["log"];
    EXPECT_NE(std::find(log.begin(), log.end(), "Start1"), log.end());
}

TEST(GameStart, SameSeedAndScriptGiveTheSameDumpByteForByte) {
    const std::string script = "start\nframes 30\ndump\n";
    const auto a = RunScript("same-a", script, {"--seed", "42"});
    const auto b = RunScript("same-b", script, {"--seed", "42"});
    const auto c = RunScript("same-c", script, {"--seed", "43"});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // Without this third run, a game that ignored its seed would still pass the equality above.
    EXPECT_NE(a.out, c.out) << "another seed makes another board";
}

TEST(GameStart, ShowAllMapUncoversEveryPlacedCard) {
    const auto r = RunScript("all", "start\ndump\n", {"--seed", "5", "--show-all-map"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json play = Dumps(r.out).at(0);
    int hidden = 0;
    for (const json& row : play["grid"]["rows"]) {
        for (const json& cell : row) {
            // The null test must come first: reading a key of a null cell would throw.
            hidden += (!cell.is_null() && cell["hide"].get<bool>()) ? 1 : 0;
        }
    }
    EXPECT_EQ(hidden, 0);
    // Uncovered air leaves its cell empty: the two pockets are open.
    EXPECT_TRUE(CellAt(play, 9, 19).is_null());
}

}  // namespace
