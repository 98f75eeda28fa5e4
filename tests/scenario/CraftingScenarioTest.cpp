// Crafting in the whole game: a tap on a station opens its panel over the board, the page
// buttons and entries choose a card, confirm makes it and cancel closes the panel, all
// through the same pointer a finger uses.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;

// The dump reports a panel by this same path, index included, and one test compares the two
// strings, so the spelling has to match the dump exactly.
const std::string kCraftPanel = "Canvas/Panels/CraftingPanel[0]";

// Only an entry equal to the whole line counts; one that merely contains it does not. A dump
// without a log makes at() throw, so a missing key cannot pass for "not logged".
bool Logged(const json& dump, const std::string& line) {
    for (const json& text : dump.at("log")) {
        if (text == line) {
            return true;
        }
    }
    return false;
}

// Looks for the exact sound name among those playing at the moment of the dump, so a caller must
// dump soon after the action that starts the sound.
bool Playing(const json& dump, const std::string& sound) {
    for (const json& name : dump.at("audio").at("playing")) {
        if (name == sound) {
            return true;
        }
    }
    return false;
}

// Flattens a backpack to one string per slot, a stack of 3 YuanTie becoming "YuanTiex3". Empty
// slots stay in the list as "", so comparing the result also checks which slot a card is in and
// how many slots there are.
std::vector<std::string> Held(const json& backpack) {
    std::vector<std::string> held;
    for (const json& slot : backpack.at("slots")) {
        held.push_back(slot.contains("id") ? slot["id"].get<std::string>() + "x" +
                                                 std::to_string(slot["stack"].get<int>())
                                           : "");
    }
    return held;
}

TEST(CraftingScenario, AStationMakesADrillFromTheTrainsBackpacksAndTheFirstMakeTells) {
    // A station, and a hold behind the player; 5 gravel are needed: the player's 3 go
    // whole, the hold's 4 keep 2.
    const auto board = scenario::TempFile("crafting-board.json", R"({
        "origin": [23, 4], "rows": ["C...", "..HP"],
        "legend": {"C": "Crafting", "H": "HuCang"},
        "player": {"backpack": [["SuiShi", 3], ["YuanTie", 3]]},
        "train": [{"at": [25, 5], "backpack": [["SuiShi", 4]]}]})");
    const std::string panel = "Canvas/Panels/CraftingPanel";
    // The first dump is taken with the panel open and the second after confirm, so each effect of
    // the make can be compared with the state just before it.
    const std::string script =
        "start\nwait 2\ntap 23 4\nframes 2\ndump\n"
        "tap-ui " +
        panel + "/ConfirmButton\nframes 2\ndump\n";
    const auto r = RunScript("crafting-board", script,
                             {"--seed", "7", "--skip-story", "--board", board.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);

    const json& open = dumps[0].at("crafting").at(0);
    EXPECT_TRUE(open["shown"].get<bool>());
    // What is carried is summed over the train: 3 gravel with the player and 4 in the hold read as
    // 7 against 5 needed. The 3 iron all lie with the player.
    EXPECT_EQ(open["needs"], json::parse(R"([{"id": "YuanTie", "text": "3/3"},
                                             {"id": "SuiShi", "text": "7/5"}])"));
    EXPECT_TRUE(open["confirm"]["interactable"].get<bool>());

    const json& after = dumps[1];
    // Both of the player's stacks are used up whole, which leaves its first slot free for the
    // drill. The missing 5 - 3 = 2 gravel come from the hold, leaving 4 - 2 = 2 there.
    EXPECT_EQ(Held(after.at("backpacks").at(0)),
              (std::vector<std::string>{"YuanTieZuanx1", "", "", "", ""}));
    EXPECT_EQ(Held(after.at("backpacks").at(1)),
              (std::vector<std::string>{"SuiShix2", "", "", "", ""}));
    EXPECT_FALSE(after.at("crafting").at(0)["shown"].get<bool>()) << "a make closes the panel";
    EXPECT_TRUE(Logged(after, "制作了:原铁钻头"));
    EXPECT_TRUE(Logged(after, "MakeDrill"));
    EXPECT_TRUE(Playing(after, "Make")) << after["audio"];
    // The dump before confirm is the control: the sound belongs to the make and not to opening the
    // panel.
    EXPECT_FALSE(Playing(dumps[0], "Make"));
    // Making a drill sets the drill's story flag alone; the carriage's flag must stay unset.
    EXPECT_TRUE(after["story"]["isMakeDill"].get<bool>());
    EXPECT_FALSE(after["story"]["isMakeCarriage"].get<bool>());
}

TEST(CraftingScenario, AWithheldCardIsOnNoPageAndCannotBeMade) {
    // The materials of the iron drill at hand: with the drill and the hold withheld, no
    // page lists either, and confirm makes no drill.
    const auto board = scenario::TempFile("withheld-board.json", R"({
        "origin": [23, 4], "rows": ["C...", "...P"],
        "legend": {"C": "Crafting"},
        "player": {"backpack": [["SuiShi", 5], ["YuanTie", 3]]}})");
    std::string script = "start\nwait 2\ntap 23 4\nframes 2\ndump\n";
    // The panel opens on page 1, which the script above has already dumped, so the loop starts at
    // 2 and dumps once after each of the five page turns.
    for (int page = 2; page <= 6; ++page) {
        script += "tap-ui " + kCraftPanel + "/RightPageButton\nframes 2\ndump\n";
    }
    // Five presses lead back from page 6 to page 1, the page of the drills, so that confirm is
    // pressed where the withheld iron drill would otherwise be the chosen card. These steps write
    // no dump.
    for (int page = 6; page > 1; --page) {
        script += "tap-ui " + kCraftPanel + "/LeftPageButton\nframes 2\n";
    }
    script += "tap-ui " + kCraftPanel + "/ConfirmButton\nframes 5\ndump\n";
    const auto r = RunScript("withheld-board", script,
                             {"--seed", "7", "--skip-story", "--board", board.string(),
                              "--withhold", "YuanTieZuan,HuCang"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    // One dump on opening, five from turning pages and one after confirm; the indices below rely
    // on this count.
    ASSERT_EQ(dumps.size(), 7u);
    std::vector<std::string> listed;
    for (std::size_t i = 0; i < 6; ++i) {
        const json& panel = dumps[i].at("crafting").at(0);
        // Without this check a press that failed to turn the page would leave some pages unread,
        // and the two "not listed" checks below could pass for the wrong reason.
        EXPECT_EQ(panel["page"], static_cast<int>(i) + 1);
        for (const json& entry : panel.at("entries")) {
            listed.push_back(entry.at("id").get<std::string>());
        }
    }
    const auto has = [&listed](const char* id) {
        return std::find(listed.begin(), listed.end(), id) != listed.end();
    };
    EXPECT_FALSE(has("YuanTieZuan"));
    EXPECT_FALSE(has("HuCang"));
    // The two positive checks show that the list was really filled and that withholding one drill
    // and one carriage does not take their whole pages away.
    EXPECT_TRUE(has("NieHeZuan")) << "the other drills stay";
    EXPECT_TRUE(has("RanLiaoShi")) << "the other carriages stay";
    // The card chosen on opening is checked as well as the lists, because confirm acts on the
    // chosen card.
    EXPECT_NE(dumps[0].at("crafting").at(0)["chosen"], "YuanTieZuan");
    const json& after = dumps[6];
    EXPECT_EQ(Held(after.at("backpacks").at(0)),
              (std::vector<std::string>{"SuiShix5", "YuanTiex3", "", "", ""}))
        << "nothing was made, nothing was spent";
    EXPECT_FALSE(after["story"]["isMakeDill"].get<bool>());
}

TEST(CraftingScenario, InCreativeModeAStationMakesACarriageIntoThePlayersBackpack) {
    // One press to the left from page 1 wraps round to page 6, the carriages. Nothing is dumped
    // between the page turn, the choice and confirm, so the second dump shows all three at once.
    const std::string script =
        "start\nwait 2\ntap 23 7\nframes 2\ndump\n"
        "tap-ui " +
        kCraftPanel +
        "/LeftPageButton\n"
        "tap-ui " +
        kCraftPanel +
        "/CraftingView/Viewport/Content/Entry[2]\n"
        "tap-ui " +
        kCraftPanel +
        "/ConfirmButton\nframes 2\ndump\n"
        "tap-ui " +
        kCraftPanel + "/CancelButton\nframes 2\ndump\n";
    const auto r =
        RunScript("crafting-creative", script, {"--seed", "7", "--skip-story", "--create-mode"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);

    const json& opened = dumps[0].at("crafting").at(0);
    EXPECT_EQ(opened["pos"], json::array({23, 7}));
    EXPECT_EQ(opened["panel"], kCraftPanel);
    EXPECT_TRUE(opened["shown"].get<bool>());
    EXPECT_EQ(opened["page"], 1);
    EXPECT_EQ(opened["title"], "钻头");
    EXPECT_EQ(opened["chosen"], "YuanTieZuan");
    // The backpack is empty, so both needs read 0, and yet confirm can be pressed: creative mode
    // lifts the material check but still shows the true counts.
    EXPECT_EQ(opened["needs"], json::parse(R"([{"id": "YuanTie", "text": "0/3"},
                                               {"id": "SuiShi", "text": "0/5"}])"));
    EXPECT_TRUE(opened["confirm"]["interactable"].get<bool>()) << "creative mode";
    EXPECT_EQ(opened["cancel"], kCraftPanel + "/CancelButton");

    const json& made = dumps[1].at("crafting").at(0);
    EXPECT_EQ(made["page"], 6);
    EXPECT_EQ(made["title"], "车厢");
    // Entry[2] in the script's path is entries.at(1) here: the index in the path is one higher
    // than the place in the dump.
    EXPECT_EQ(made["entries"].at(1)["id"], "RanLiaoShi");
    EXPECT_EQ(made["chosen"], "RanLiaoShi");
    EXPECT_TRUE(made["shown"].get<bool>()) << "a creative make leaves the panel open";
    const json& slots = dumps[1].at("backpacks").at(0).at("slots");
    EXPECT_EQ(slots.at(0).value("id", ""), "RanLiaoShi");
    // An empty second slot shows that one press of confirm put only a single stack into the
    // backpack.
    EXPECT_FALSE(slots.at(1).contains("id"));
    EXPECT_TRUE(Logged(dumps[1], "创造模式下，制作了:燃料室"));
    // A make in creative mode counts as no first make: both story flags stay unset, unlike after
    // the drill made from materials above.
    EXPECT_FALSE(dumps[1]["story"]["isMakeDill"].get<bool>());
    EXPECT_FALSE(dumps[1]["story"]["isMakeCarriage"].get<bool>());

    EXPECT_FALSE(dumps[2].at("crafting").at(0)["shown"].get<bool>());
}

TEST(CraftingScenario, WithoutMaterialsConfirmCannotBePressedAndCancelStillCloses) {
    // The open panel covers the player's card: only its own cancel button frees it.
    const std::string script =
        "start\nwait 2\ntap 23 7\nframes 2\n"
        "tap-ui " +
        kCraftPanel +
        "/ConfirmButton\ntap 25 16\nframes 2\ndump\n"
        "tap-ui " +
        kCraftPanel + "/CancelButton\ntap 25 16\nframes 2\ndump\n";
    const auto r = RunScript("crafting-nothing", script, {"--seed", "7", "--skip-story"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    const json& open = dumps[0].at("crafting").at(0);
    // A successful make outside creative mode closes the panel, so a panel still shown is a first
    // sign that the press on confirm did nothing; the empty slots below confirm it.
    EXPECT_TRUE(open["shown"].get<bool>());
    EXPECT_FALSE(open["confirm"]["interactable"].get<bool>());
    for (const json& slot : dumps[0].at("backpacks").at(0).at("slots")) {
        EXPECT_FALSE(slot.contains("id")) << slot;
    }
    EXPECT_FALSE(dumps[0].at("backpacks").at(0)["shown"].get<bool>()) << "covered";
    EXPECT_FALSE(dumps[1].at("crafting").at(0)["shown"].get<bool>());
    EXPECT_TRUE(dumps[1].at("backpacks").at(0)["shown"].get<bool>())
        << "with the panel closed the player's card answers a tap again";
}

}  // namespace
