// The player's panels in the whole game: a tap on the player opens and closes its backpack
// panel, the upgrade button its upgrade panel, and the dump lists their slots.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;

const json& PlayerBackpack(const json& dump) {
    return dump.at("backpacks").at(0);
}

TEST(BackpackPanelScenario, TappingThePlayerOpensItsBackpackPanelAndTappingAgainClosesIt) {
    // The loading screen closes with a short fade once the map is made.
    const std::string script =
        "start\nwait 2\ndump\n"
        "tap 25 16\nframes 5\ndump\n"
        "tap 25 16\nframes 5\ndump\n";
    const auto r = RunScript("backpack-toggle", script, {"--seed", "7", "--skip-story"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);

    const json& before = PlayerBackpack(dumps[0]);
    EXPECT_EQ(before["owner"], "Player");
    EXPECT_FALSE(before["shown"].get<bool>());
    EXPECT_TRUE(PlayerBackpack(dumps[1])["shown"].get<bool>());
    EXPECT_FALSE(PlayerBackpack(dumps[2])["shown"].get<bool>());
    // The player did not move: the tap was on its own card.
    EXPECT_EQ(dumps[2]["player"]["pos"], json::array({25, 16}));

    // One slot per place of the player's record, all free at the start, each with a path
    // inside the panel.
    const json& slots = before["slots"];
    ASSERT_EQ(slots.size(), 5u);
    const std::string panel = before["panel"];
    for (const json& slot : slots) {
        EXPECT_EQ(slot["path"].get<std::string>().rfind(panel + "/", 0), 0u) << slot;
        EXPECT_FALSE(slot.contains("id"));
        EXPECT_FALSE(slot.contains("stack"));
    }
    EXPECT_NE(slots[0]["path"], slots[4]["path"]);
}

TEST(BackpackPanelScenario, TheUpgradeButtonOpensTheUpgradePanelWhoseSlotsAreTyped) {
    const std::string button = "Canvas/ButtonLayout/UpgradeButton";
    const auto r = RunScript(
        "upgrade-toggle",
        "start\nwait 2\ntap 25 16\nframes 5\ndump\ntap-ui " + button + "\nframes 5\ndump\n",
        {"--seed", "7", "--skip-story"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_EQ(dumps[0]["buttons"]["upgrade"], json::array({button}));
    EXPECT_FALSE(dumps[0]["upgradePanel"]["shown"].get<bool>());
    EXPECT_TRUE(dumps[1]["upgradePanel"]["shown"].get<bool>());
    // Panels of different kinds stay open together.
    EXPECT_TRUE(PlayerBackpack(dumps[1])["shown"].get<bool>());

    const json& slots = dumps[1]["upgradePanel"]["slots"];
    ASSERT_EQ(slots.size(), 5u);
    const char* kinds[] = {"Drill", "Engine", "Detector", "Attachment", "Attachment"};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]["kind"], kinds[i]) << i;
        EXPECT_EQ(slots[i]["cardID"], "");
        EXPECT_FALSE(slots[i].contains("id"));
    }
}

}  // namespace
