// Carriages and inventory in the whole game, on hand-made boards: burning stones in a
// furnace next to the train, unloading a carriage from the middle of the train or with its
// panel open, or into the next backpack with room and back onto the board, a train dying at
// home, the info popup, and board files that are broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;
using scenario::TempFile;

/// Runs `script` on the board `board` (a file's text).
scenario::RunResult OnBoard(const std::string& name, const std::string& board,
                            const std::string& script) {
    // The name goes into the board file's name, and the tests below each pass a different one, so
    // that no test plays on another's board. The fixed seed keeps whatever the game draws at
    // random the same from run to run.
    const std::string file = TempFile(name + ".board.json", board).string();
    // The opening's chat would take the presses: its lines go to the log instead.
    return RunScript(name, script, {"--board", file, "--seed", "5", "--skip-story"});
}

// Backpack 0 is the player's, and 1 is that of the first hold behind it. A missing key or index
// makes at() throw, which fails the test, whereas operator[] on a const json must not be given a
// missing key. The result refers into the dump, so the dump has to outlive it.
const json& Slot(const json& dump, std::size_t backpack, std::size_t slot) {
    return dump.at("backpacks").at(backpack).at("slots").at(slot);
}

// Coordinates are those of the whole board, as in the script commands, and not counted from a
// board file's origin: (23, 4) is row 4, then column 23. An empty cell is null, and asking a const
// null for a key throws, so check is_null() first where a cell may be empty.
json Cell(const json& dump, int x, int y) {
    return dump.at("grid")
        .at("rows")
        .at(static_cast<std::size_t>(y))
        .at(static_cast<std::size_t>(x));
}

// The player at (23, 5) between a furnace at (22, 5) and a backpack carriage at (24, 5).
const std::string kFurnaceBoard = R"({
  "origin": [20, 3],
  "rows": ["#######",
           "#.....#",
           "#.FPH.#",
           "#.....#",
           "#######"],
  "legend": {"#": "JinGangShi", "H": "HuCang", "F": "LightFurnaceCard_1"},
  "player": {"fuel": 30,
             "backpack": [["LittleLightStone", 3], ["DarkLightStone", 4], ["SuiShi", 4]]},
  "train": [{"at": [24, 5]}]
})";

// The player's panel is the first panel made; once opened it is drawn last of them.
const std::string kPanel = "Canvas/Panels/BackpackPanel[1]/Viewport/Content/";

// The fuel tells a single card from a whole stack: 30 + 20 = 50 after the plain drag, then 50 + 4
// × 10 = 90 after the drag that follows a press of half a second. Both sums stay below the limit
// of 100, so a cap cannot hide a wrong amount.
TEST(CarriageScenario, StonesBurnInAFurnaceNextToTheTrainOneByOneOrAWholeStackAtATime) {
    // The tap on the player's own cell opens the backpack, and the five frames give its panel time
    // to appear before a card is dragged out of it. Each drag is followed by a wait, so that the
    // dump shows the result and not a card on its way.
    const std::string script =
        "start\nwait 1\ntap 23 5\nframes 5\ndump\n"
        "drag-ui " +
        kPanel +
        "UICardSlot[0]/UICard cell 22 5\nwait 1\ndump\n"
        "press-ui " +
        kPanel +
        "UICardSlot[1]/UICard 0.5\n"
        "drag-ui " +
        kPanel + "UICardSlot[1]/UICard cell 22 5\nwait 1\ndump\n";
    const auto r = OnBoard("furnace", kFurnaceBoard, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    // The dumps are indexed from here on, so a wrong number of them has to stop the test; after a
    // mere EXPECT the next lines could read past the end of the vector.
    ASSERT_EQ(dumps.size(), 3u);
    ASSERT_TRUE(dumps[0]["backpacks"][0]["shown"].get<bool>());
    EXPECT_EQ(Slot(dumps[0], 0, 0)["card"], kPanel + "UICardSlot[0]/UICard");

    // One light stone (20 fuel) off the stack of three.
    EXPECT_EQ(dumps[1]["player"]["fuel"], 50);
    EXPECT_EQ(Slot(dumps[1], 0, 0)["stack"], 2);
    // The whole stack of four dark stones after a long press: 4 × 10.
    EXPECT_EQ(dumps[2]["player"]["fuel"], 90);
    // An emptied slot stays in the list without an id, so the missing key is what marks it as
    // free.
    EXPECT_FALSE(Slot(dumps[2], 0, 1).contains("id"));
    EXPECT_EQ(dumps[2]["bars"]["fuelText"], "90/100");
    EXPECT_EQ(dumps[2]["dropSlots"]["cells"], json::array());
}

// The gravel goes first: were the light stone burnt before it, its sound might still be playing in
// the gravel's dump. Both dumps come two frames after the drag, soon enough to catch a short
// sound.
TEST(CarriageScenario, AStoneBurningInTheFurnaceIsHeardAndGravelOfferedToItIsNot) {
    const std::string script = "start\nwait 1\ntap 23 5\nframes 5\ndrag-ui " + kPanel +
                               "UICardSlot[2]/UICard cell 22 5\nframes 2\ndump\nwait 1\n"
                               "drag-ui " +
                               kPanel + "UICardSlot[0]/UICard cell 22 5\nframes 2\ndump\n";
    const auto r = OnBoard("furnace-sound", kFurnaceBoard, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    // Other sounds may be playing at the same moment, so the list is searched for the one name and
    // not compared as a whole.
    const auto burning = [](const json& dump) {
        const json& playing = dump.at("audio").at("playing");
        return std::find(playing.begin(), playing.end(), "Burn") != playing.end();
    };
    EXPECT_EQ(dumps[0]["player"]["fuel"], 30) << "gravel is not burnt";
    EXPECT_FALSE(burning(dumps[0])) << dumps[0]["audio"];
    EXPECT_EQ(dumps[1]["player"]["fuel"], 50);
    EXPECT_TRUE(burning(dumps[1])) << dumps[1]["audio"];
}

// Both target cells are empty on the board, so reach alone tells them apart: (23, 4) is right
// above the player, while (21, 4) touches no member of the train. The stack goes from 4 to 3 with
// the first card and stays at 3 after the second, which is neither lost nor doubled.
TEST(CarriageScenario, ACardDraggedOutLiesOnTheCellItWasDroppedOn) {
    const std::string script =
        "start\nwait 1\ntap 23 5\nframes 5\n"
        "drag-ui " +
        kPanel +
        "UICardSlot[2]/UICard cell 23 4\nwait 1\ndump\n"
        // Beyond the train's reach: it comes back onto its stack.
        "drag-ui " +
        kPanel + "UICardSlot[2]/UICard cell 21 4\nwait 1\ndump\n";
    const auto r = OnBoard("put-down", kFurnaceBoard, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    // The null check has to stop the test, because the lines after it ask the cell for its keys.
    const json put = Cell(dumps[0], 23, 4);
    ASSERT_FALSE(put.is_null());
    EXPECT_EQ(put["id"], "SuiShi");
    EXPECT_EQ(put["stack"], 1);
    EXPECT_TRUE(put["front"].get<bool>());
    EXPECT_EQ(Slot(dumps[0], 0, 2)["stack"], 3);
    EXPECT_TRUE(Cell(dumps[1], 21, 4).is_null());
    EXPECT_EQ(Slot(dumps[1], 0, 2)["stack"], 3);
}

TEST(CarriageScenario, ADropSlotTheWalkingPlayerReachesFirstTakesNoCard) {
    // The slots are laid around the player at (19, 5), one step into a walk to (20, 5);
    // the card is let go when the player already stands on (20, 5).
    const std::string board = R"({"origin": [18, 5], "rows": ["P......"], "legend": {},
                                  "player": {"backpack": [["SuiShi", 3]]}})";
    // No idle stands between the tap on (20, 5) and the drag: the card has to be picked up while
    // the train is still walking, or the drop slots would be laid around the cell where it ends.
    const std::string script =
        "start\nwait 1\ntap 18 5\nidle\ntap 20 5\ntap 19 6\n"
        "drag-ui Canvas/Panels/BackpackPanel/Viewport/Content/UICardSlot[0]/UICard cell 20 4\n"
        "idle\ndump\n";
    const auto r = OnBoard("drop-on-arrival", board, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    // The JSON library compares numbers by value, so whole and floating-point positions match;
    // other tests here write the same kind of position as plain integers.
    EXPECT_EQ(dumps[0]["player"]["pos"], json::array({20.0, 5.0}));
    // A card laid here would replace the player's own record in the grid, so the cell is checked
    // as well as the position.
    EXPECT_EQ(Cell(dumps[0], 20, 5)["id"], "Player");
    EXPECT_EQ(Slot(dumps[0], 0, 0)["stack"], 3) << "the card goes back onto its stack";
}

TEST(CarriageScenario, ALongPressOnTheMiddleCarriagePacksItAndTheTrainClosesUp) {
    const std::string board = R"({
      "origin": [20, 3],
      "rows": ["PHRH"],
      "legend": {"H": "HuCang", "R": "RanLiaoShi"},
      "train": [{"at": [21, 3]}, {"at": [22, 3]}, {"at": [23, 3]}]
    })";
    const auto r =
        OnBoard("unload", board, "start\nwait 1\ndump\npress 22 3 0.5\nidle\nwait 1\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    // The tank in the middle adds 50 to the player's own 100. Once it is packed it is only a card
    // in a slot, and the limit falls back to 100.
    EXPECT_EQ(dumps[0]["player"]["fuelLimit"], 150);
    EXPECT_EQ(dumps[1]["train"],
              json::parse(R"([{"id": "Player", "pos": [20, 3]}, {"id": "HuCang", "pos": [21, 3]},
                              {"id": "HuCang", "pos": [22, 3]}])"));
    EXPECT_EQ(Slot(dumps[1], 0, 0)["id"], "RanLiaoShi");
    EXPECT_EQ(dumps[1]["player"]["fuelLimit"], 100);
    // The train list and the grid are separate parts of the dump and have to agree: the tail moved
    // from (23, 3) to (22, 3), and its old cell must be free, or the hold would stand on the board
    // twice.
    EXPECT_EQ(Cell(dumps[1], 22, 3)["id"], "HuCang");
    EXPECT_TRUE(Cell(dumps[1], 23, 3).is_null());
}

TEST(CarriageScenario, ACarriagePackedIntoTheNextBackpackWithRoomIsLaidAgainAndPackedAgain) {
    // The player's backpack is full: the fuel tank goes into the hold behind it.
    const std::string board = R"({
      "origin": [22, 3],
      "rows": [".PHR.", "....."],
      "legend": {"H": "HuCang", "R": "RanLiaoShi"},
      "player": {"backpack": [["SuiShi", 9], ["YuanTie", 7], ["DarkLightStone", 2],
                              ["SuiShi", 4], ["YuanNie", 1]]},
      "train": [{"at": [24, 3]}, {"at": [25, 3]}]
    })";
    // The same steps run before and after the tank is laid out again, so dumps 0 and 2 must show
    // the same state, with dump 1 as the moment between them.
    const std::string pack = "press 25 3 0.5\nidle\nwait 1\ndump\n";
    const auto r = OnBoard("pack-again", board,
                           "start\nwait 1\n" + pack +
                               "tap 24 3\nframes 5\n"
                               "drag-ui Canvas/Panels/BackpackPanel[1]/Viewport/Content/"
                               "UICardSlot[0]/UICard cell 25 3\nwait 1\ndump\n" +
                               pack);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    const json packed = json::parse(R"([{"id": "Player", "pos": [23, 3]},
                                        {"id": "HuCang", "pos": [24, 3]}])");
    // Comparing both packed moments with one expectation shows that laying the tank out leaves
    // nothing behind: no third member, no raised fuel limit and no record on (25, 3).
    for (const std::size_t moment : {0u, 2u}) {
        SCOPED_TRACE(moment);
        EXPECT_EQ(dumps[moment]["train"], packed);
        EXPECT_EQ(Slot(dumps[moment], 1, 0)["id"], "RanLiaoShi");
        EXPECT_EQ(Slot(dumps[moment], 0, 4)["id"], "YuanNie") << "the full backpack as it was";
        EXPECT_EQ(dumps[moment]["player"]["fuelLimit"], 100);
        EXPECT_TRUE(Cell(dumps[moment], 25, 3).is_null());
    }
    // Cell (25, 3) is right behind the hold at (24, 3), so the tank dropped there joins the train
    // as its third member and counts towards the fuel limit again, instead of lying there as a
    // loose card.
    EXPECT_EQ(dumps[1]["train"].size(), 3u);
    EXPECT_EQ(dumps[1]["train"][2]["id"], "RanLiaoShi");
    EXPECT_FALSE(Slot(dumps[1], 1, 0).contains("id")) << "the slot it left is free";
    EXPECT_EQ(dumps[1]["player"]["fuelLimit"], 150);
    EXPECT_EQ(Cell(dumps[1], 25, 3)["id"], "RanLiaoShi");
}

TEST(CarriageScenario, PackingACarriageWithItsPanelOpenClosesThePanel) {
    const std::string board = R"({
      "origin": [20, 3],
      "rows": ["PHH"],
      "legend": {"H": "HuCang"},
      "train": [{"at": [21, 3]}, {"at": [22, 3]}]
    })";
    // The tail's panel, open; then a tap where it was, on the empty cells below the
    // player: with the panel gone it reaches the board and the train drives there.
    const auto r = OnBoard("pack-open", board,
                           "start\nwait 1\ntap 22 3\nframes 5\ndump\n"
                           "press 22 3 0.5\nidle\nwait 1\ndump\n"
                           "tap-ui Canvas/Panels/BackpackPanel[2]\nidle\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    // One backpack is the player's and one belongs to each hold, which makes index 2 the tail's,
    // the one opened by the tap on (22, 3).
    ASSERT_EQ(dumps[0]["backpacks"].size(), 3u);
    EXPECT_EQ(dumps[0]["backpacks"][2]["panel"], "Canvas/Panels/BackpackPanel[2]");
    EXPECT_TRUE(dumps[0]["backpacks"][2]["shown"].get<bool>());

    EXPECT_EQ(Slot(dumps[1], 0, 0)["id"], "HuCang");
    ASSERT_EQ(dumps[1]["train"].size(), 2u);
    // The loop goes over whatever backpacks are listed now, so it holds whether or not the packed
    // hold still has an entry.
    for (const json& backpack : dumps[1]["backpacks"]) {
        EXPECT_FALSE(backpack["shown"].get<bool>()) << backpack["panel"];
    }

    // The player started on (20, 3), so the same column with a larger row means that it drove
    // down. The exact row is left open because it depends on where the panel lay on the screen.
    const json& player = dumps[2]["train"][0];
    EXPECT_EQ(player["pos"][0], 20) << "the tap went to a panel left on screen";
    EXPECT_GT(player["pos"][1], 3) << "the tap went to a panel left on screen";
}

TEST(CarriageScenario, ATrainDyingAtHomeEndsWithEveryMemberInAFreeCellOfItsOwn) {
    // The second member stands on the player's home cell (25, 8), and rock lies on the
    // home cell of that member, (25, 7). A paid dig with an empty tank kills the player.
    const std::string board = R"({
      "origin": [23, 7],
      "rows": ["..#", "sPHH"],
      "legend": {"#": "JinGangShi", "s": "SuiShi", "H": "HuCang"},
      "player": {"fuel": 0, "hp": 5},
      "train": [{"at": [25, 8]}, {"at": [26, 8]}]
    })";
    // The tap on the gravel at (23, 8) is the paid dig: with no fuel left the cost falls on the
    // player's 5 hp.
    const auto r = OnBoard("death", board, "start\nwait 1\ntap 23 8\nidle\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    const json& dump = dumps[0];
    // Full health is the sign that the death took place and was dealt with, since the player began
    // with 5.
    EXPECT_EQ(dump["player"]["hp"], 100);
    // The player takes its home cell (25, 8) although a hold stood there. The second member finds
    // rock on (25, 7) and ends on (24, 7), and the third stands on (25, 6), above the rock.
    EXPECT_EQ(dump["train"],
              json::parse(R"([{"id": "Player", "pos": [25, 8]}, {"id": "HuCang", "pos": [24, 7]},
                              {"id": "HuCang", "pos": [25, 6]}])"));
    EXPECT_EQ(Cell(dump, 25, 7)["id"], "JinGangShi");
    // Each member's record is in its own cell, and nowhere else.
    int members = 0;
    // The whole grid is counted, so a record left on an old cell such as (24, 8) or (26, 8) would
    // raise the sum above 3. The null test comes first in the condition because an empty cell has
    // no id to ask for.
    for (const json& row : dump["grid"]["rows"]) {
        for (const json& cell : row) {
            members += !cell.is_null() && (cell["id"] == "Player" || cell["id"] == "HuCang");
        }
    }
    EXPECT_EQ(members, 3);
}

TEST(CarriageScenario, ATapOnACardShowsItsInfoUntilTheNextPress) {
    // The second tap lands on (26, 7), a corner of the rock wall away from both the card and the
    // train, so closing the popup is the effect to look for.
    const std::string script =
        "start\nwait 1\ntap 23 5\nframes 5\n"
        "tap-ui " +
        kPanel +
        "UICardSlot[0]/UICard\nframes 2\ndump\n"
        "tap 26 7\nframes 2\ndump\n";
    const auto r = OnBoard("popup", kFurnaceBoard, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_TRUE(dumps[0]["popup"].is_object());
    // The popup carries the name shown to the player, not the id LittleLightStone that the board
    // file uses.
    EXPECT_EQ(dumps[0]["popup"]["name"], "小光石");
    EXPECT_TRUE(dumps[1]["popup"].is_null());
}

TEST(CarriageScenario, EveryOpenPanelClosesWithItsOwnButton) {
    // Both panels are open in the first dump and are closed one at a time. The backpack still
    // being open in the second dump shows that a close button leaves the other panel alone.
    const std::string script =
        "start\nwait 1\ntap 23 5\nframes 5\n"
        "tap-ui Canvas/ButtonLayout/UpgradeButton\nframes 5\ndump\n"
        "tap-ui Canvas/Panels/UpgradePanel/Close\nframes 5\ndump\n"
        "tap-ui Canvas/Panels/BackpackPanel[1]/Close\nframes 5\ndump\n";
    const auto r = OnBoard("close", kFurnaceBoard, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(dumps[0]["upgradePanel"]["shown"].get<bool>());
    EXPECT_TRUE(dumps[0]["backpacks"][0]["shown"].get<bool>());
    EXPECT_EQ(dumps[0]["upgradePanel"]["close"], "Canvas/Panels/UpgradePanel/Close");
    EXPECT_FALSE(dumps[1]["upgradePanel"]["shown"].get<bool>());
    EXPECT_TRUE(dumps[1]["backpacks"][0]["shown"].get<bool>());
    EXPECT_FALSE(dumps[2]["backpacks"][0]["shown"].get<bool>());
}

TEST(CarriageScenario, ABrokenBoardFileIsOneMessageAndExitCodeTwo) {
    // The same string is passed to the game and built into the expected message, so the path has
    // to be spelled one way in both.
    const std::string file =
        TempFile("broken.board.json", R"({"rows": ["P", "x"], "legend": {}})").generic_string();
    const auto r = RunScript("broken-board", "start\n", {"--board", file});
    EXPECT_EQ(r.exitCode, 2);
    // The text is compared whole, so a second line or a different position would fail. The
    // player's "P" needs no entry in the legend, which is why the message names row 1 and not row
    // 0.
    EXPECT_EQ(r.err, "drilltrain: " + file +
                         ": rows[1] column 0 \"x\": the character is not in the legend\n");
}

TEST(CarriageScenario, TheExampleBoardsLoad) {
    for (const char* name : {"furnace.json", "long-train.json"}) {
        // These boards come from the game's data folder, so a change to the board format or the
        // card ids that breaks them shows up here. A train of two is the player with at least one
        // carriage.
        const std::string file =
            (std::filesystem::path(DRILLTRAIN_DATA_DIR) / "boards" / name).string();
        const auto r =
            RunScript("example-board", "start\nwait 1\ndump\n", {"--board", file, "--skip-story"});
        ASSERT_EQ(r.exitCode, 0) << name << ": " << r.err;
        const auto dumps = Dumps(r.out);
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_GE(dumps[0]["train"].size(), 2u) << name;
    }
}

}  // namespace
