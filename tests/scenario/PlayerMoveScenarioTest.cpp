// The whole game, headless: sensing opens a pocket next to the start cell, a tap on an
// empty cell in line with the player walks the train there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;

/// Start, wait for the sensing button and use it: the air it uncovers leaves empty cells.
const std::string kOpening = "start\nwait 1.1\ntap-ui Canvas/SensingButton\nidle\n";

json MoveCellAt(const json& dump, int x, int y) {
    return dump["grid"]["rows"][y][x];
}

std::pair<int, int> PosOf(const json& pos) {
    return {pos[0].get<int>(), pos[1].get<int>()};
}

/// An empty cell next to the player (one step away), if any.
std::optional<std::pair<int, int>> EmptyNeighbour(const json& dump) {
    const auto [px, py] = PosOf(dump["player"]["pos"]);
    const int width = dump["grid"]["width"].get<int>();
    const int height = dump["grid"]["height"].get<int>();
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int x = px + dx;
        const int y = py + dy;
        if (x >= 0 && y >= 0 && x < width && y < height && MoveCellAt(dump, x, y).is_null()) {
            return std::pair{x, y};
        }
    }
    return std::nullopt;
}

TEST(PlayerMove, ATapOnAnEmptyCellInLineWalksTheTrainThere) {
    for (const char* seed : {"3", "1", "2", "4", "5", "6", "8", "9", "10", "11"}) {
        const auto first =
            RunScript("move-look", kOpening + "dump\n", {"--seed", seed, "--skip-story"});
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const json before = Dumps(first.out).at(0);
        const auto target = EmptyNeighbour(before);
        if (!target) {
            continue;  // no pocket next to the start on this board
        }
        const auto [tx, ty] = *target;
        const std::string tap = "tap " + std::to_string(tx) + " " + std::to_string(ty) + "\n";
        const auto run = RunScript("move-walk", kOpening + "dump\n" + tap + "idle\ndump\n",
                                   {"--seed", seed, "--skip-story"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto dumps = Dumps(run.out);
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0], before) << "the same seed and script give the same game";
        const json& after = dumps[1];

        const auto start = PosOf(before["player"]["pos"]);
        EXPECT_EQ(PosOf(after["player"]["pos"]), *target) << "seed " << seed;
        EXPECT_EQ(PosOf(after["train"][0]["pos"]), *target);
        EXPECT_EQ(MoveCellAt(after, tx, ty)["id"], "Player");
        EXPECT_TRUE(MoveCellAt(after, start.first, start.second).is_null());
        // One cell, one step: walking costs no fuel and takes no hit points.
        EXPECT_EQ(std::abs(tx - start.first) + std::abs(ty - start.second), 1);
        EXPECT_EQ(after["player"]["fuel"], before["player"]["fuel"]);
        EXPECT_EQ(after["player"]["hp"], before["player"]["hp"]);
        // The step uncovered the cards next to the new cell.
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const json cell = MoveCellAt(after, tx + dx, ty + dy);
            if (!cell.is_null()) {
                EXPECT_FALSE(cell["hide"].get<bool>()) << tx + dx << ", " << ty + dy;
            }
        }
        EXPECT_GT(after["frame"].get<int>(), before["frame"].get<int>());
        return;
    }
    FAIL() << "none of the boards tried has an empty cell next to the start after sensing";
}

TEST(PlayerMove, ATapOnACardTwoCellsAwayMovesNothing) {
    const auto run = RunScript("move-blocked", "start\ndump\ntap 27 16\nidle\ndump\n",
                               {"--seed", "7", "--skip-story"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_FALSE(MoveCellAt(dumps[0], 27, 16).is_null()) << "a card lies there on this board";
    EXPECT_EQ(dumps[1]["player"]["pos"], dumps[0]["player"]["pos"]);
    EXPECT_EQ(dumps[1]["grid"], dumps[0]["grid"]);
}

}  // namespace
