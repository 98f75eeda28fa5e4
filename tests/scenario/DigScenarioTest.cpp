// Digging in the whole game: the cards of the fixed column above the start cell are dug
// until they break and end up in the player's backpack, their cells empty.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;

const json& Cell(const json& dump, int x, int y) {
    return dump.at("grid")
        .at("rows")
        .at(static_cast<std::size_t>(y))
        .at(static_cast<std::size_t>(x));
}

const json& PlayerSlots(const json& dump) {
    return dump.at("backpacks").at(0).at("slots");
}

TEST(DigScenario, ADugCardBreaksLeavesItsCellAndLandsInTheBackpack) {
    // The pick-up takes over half a second; "idle" waits for it.
    const std::string script =
        "start\nwait 2\ndump\n"
        "tap 25 15\nidle\ndump\n";
    const auto r = RunScript("dig-break", script, {"--seed", "7", "--skip-story"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);

    const json& before = Cell(dumps[0], 25, 15);
    ASSERT_FALSE(before.is_null());
    const std::string id = before.at("id");
    EXPECT_FALSE(PlayerSlots(dumps[0]).at(0).contains("id"));

    EXPECT_TRUE(Cell(dumps[1], 25, 15).is_null());
    EXPECT_EQ(PlayerSlots(dumps[1]).at(0).value("id", ""), id);
    EXPECT_EQ(dumps[1]["player"]["pos"], json::array({25, 16}));
    const int fuel = dumps[0]["player"]["fuel"];
    EXPECT_EQ(dumps[1]["player"]["fuel"].get<int>(),
              fuel - dumps[0]["player"]["fuelConsumption"].get<int>());
}

TEST(DigScenario, AHardCardTakesSeveralDigsAndTheSameCardsStack) {
    // Up the fixed column: two rocks that break at once, then ore that takes two digs.
    const std::string script =
        "start\nwait 2\n"
        "tap 25 15\nwait 1\nidle\n"
        "tap 25 15\nidle\n"
        "tap 25 14\nwait 1\nidle\n"
        "tap 25 14\nidle\n"
        "tap 25 13\nwait 0.5\ndump\n"
        "tap 25 13\nwait 1\nidle\ndump\n";
    const auto r = RunScript("dig-column", script, {"--seed", "7", "--skip-story"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);

    const json& once = dumps[0];
    EXPECT_EQ(once["player"]["pos"], json::array({25, 14}));
    ASSERT_FALSE(Cell(once, 25, 13).is_null()) << "one dig does not break the ore";
    const std::string ore = Cell(once, 25, 13).at("id");
    const int wear = Cell(once, 25, 13).at("count");
    EXPECT_GT(wear, 0);

    const json& slots = PlayerSlots(dumps[1]);
    EXPECT_TRUE(Cell(dumps[1], 25, 13).is_null());
    ASSERT_TRUE(slots.at(0).contains("id"));
    EXPECT_EQ(slots.at(0)["stack"], 2) << "the two rocks share a slot";
    EXPECT_EQ(slots.at(1).value("id", ""), ore);
    EXPECT_FALSE(slots.at(2).contains("id"));
}

}  // namespace
