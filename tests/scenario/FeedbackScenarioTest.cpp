// Feedback a new player can read, in the whole game on hand-made boards: every refusal puts
// its reason on the notice line and changes nothing else, a partial dig shows its wear, the
// panels, slots and cards carry their names, a dry tank warns, and a death says what it cost.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ScenarioSupport.h"
#include "game/settings/Translations.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;
using scenario::TempFile;

// Runs a script on a hand-made board with a fixed seed and returns the result. The name goes into
// both the board file and the script run, so each caller passes its own. The default language is
// Chinese, which the literal texts in most tests depend on.
scenario::RunResult FeedbackOnBoard(const std::string& name, const std::string& board,
                                    const std::string& script, const std::string& language = "zh") {
    const std::string file = TempFile(name + ".board.json", board).string();
    return RunScript(name, script,
                     {"--board", file, "--seed", "5", "--skip-story", "--lang", language});
}

// The grid is stored row by row, so y is looked up before x. An empty cell comes back as null, and
// at() throws when the position lies outside the grid.
const json& FeedbackCell(const json& dump, int x, int y) {
    return dump.at("grid")
        .at("rows")
        .at(static_cast<std::size_t>(y))
        .at(static_cast<std::size_t>(x));
}

/// The dump without what moves on by itself while nothing happens.
json Settled(json dump) {
    // The dump was passed by value, so the caller's copy keeps its notice for other checks. The
    // log and notice are dropped because a refusal may write there; whatever is left, such as
    // fuel, rounds and slots, must be equal before and after.
    for (const char* key : {"notice", "frame", "time", "log"}) {
        dump.erase(key);
    }
    return dump;
}

// The player at (23, 5) between a furnace at (22, 5) and a hold at (24, 5) with cargo; ore
// that takes three digs at (25, 5).
const std::string kBoard = R"({
  "origin": [20, 3],
  "rows": ["#########",
           "#.......#",
           "#.FPHN..#",
           "#.......#",
           "#########"],
  "legend": {"#": "JinGangShi", "H": "HuCang", "F": "LightFurnaceCard_1", "N": "YuanNie"},
  "player": {"fuel": 100,
             "backpack": [["LittleLightStone", 1], ["SuiShi", 4], ["YuanTieZuan", 1],
                          ["Nie2XingFaDongJi", 1]]},
  "train": [{"at": [24, 5], "backpack": [["YuanTie", 2]]}]
})";

// On this board the player's panel has index 1 in the path although the dump lists it as backpack
// 0. Slots count from 0 in the order of the board's backpack: the light stone is [0], the drill
// [2] and the engine [3].
const std::string kPlayerSlots = "Canvas/Panels/BackpackPanel[1]/Viewport/Content/UICardSlot";
// The slots run in the order drill, engine, detector and two attachments, so [0] takes drills and
// [4] is the second attachment slot.
const std::string kUpgradeSlots = "Canvas/Panels/UpgradePanel/Viewport/Content/UICardSlot";
// Both panels open: the player's backpack and the upgrade panel.
const std::string kOpenPanels =
    "start\nwait 1\ntap 23 5\nframes 5\ntap-ui Canvas/ButtonLayout/UpgradeButton\nframes 5\n";

// One refused action and the reason it must give. The name becomes part of the GoogleTest name and
// of the file names, so it has to be unique and made of letters, digits or underscores.
struct RefusalCase {
    const char* name;
    // A single script command, placed between the two dumps without its line break.
    std::string action;
    const char* reason;
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, TheReasonIsOnTheNoticeLineAndNothingElseChanged) {
    const RefusalCase& c = GetParam();
    // The action is the only command between the dumps apart from three frames, so any difference
    // between them comes from it.
    const std::string script = kOpenPanels + "wait 1\ndump\n" + c.action + "\nframes 3\ndump\n";
    const auto r = FeedbackOnBoard(std::string("refusal-") + c.name, kBoard, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    // The line must be empty beforehand, or a notice left over from opening the panels could be
    // taken for the answer to the action.
    EXPECT_TRUE(dumps[0]["notice"].is_null()) << dumps[0]["notice"];
    const json& notice = dumps[1]["notice"];
    ASSERT_FALSE(notice.is_null());
    EXPECT_EQ(notice["reason"], c.reason);
    EXPECT_FALSE(notice["text"].get<std::string>().empty());
    // More than half a second must still remain three frames after the action, so the player has
    // time to read the notice.
    EXPECT_GT(notice["seconds"].get<double>(), 0.5);
    EXPECT_EQ(Settled(dumps[0]), Settled(dumps[1]));
}

// The car is at (23, 5). The cell (27, 4) shares neither its row nor its column; (26, 5) is in its
// row, but the hold at 24 and the ore at 25 stand between. The hold refuses the long press because
// it carries 2 YuanTie. The last case relies on the board starting with 100 fuel, which fills the
// tank, so the right kind of stone is refused for that reason alone.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        RefusalCase{"EmptyCellOutOfLine", "tap 27 4", "out-of-reach"},
        RefusalCase{"EmptyCellBehindACard", "tap 26 5", "out-of-reach"},
        RefusalCase{"CardFarAway", "tap 20 3", "out-of-reach"},
        RefusalCase{"HoldWithCargo", "press 24 5 1.0", "carriage-not-empty"},
        RefusalCase{"EngineIntoTheDrillSlot",
                    "drag-ui " + kPlayerSlots + "[3]/UICard ui " + kUpgradeSlots + "[0]",
                    "slot-drills-only"},
        RefusalCase{"DrillIntoTheEngineSlot",
                    "drag-ui " + kPlayerSlots + "[2]/UICard ui " + kUpgradeSlots + "[1]",
                    "slot-engines-only"},
        RefusalCase{"DrillIntoTheDetectorSlot",
                    "drag-ui " + kPlayerSlots + "[2]/UICard ui " + kUpgradeSlots + "[2]",
                    "slot-detectors-only"},
        RefusalCase{"DrillIntoAnAttachmentSlot",
                    "drag-ui " + kPlayerSlots + "[2]/UICard ui " + kUpgradeSlots + "[4]",
                    "slot-attachments-only"},
        RefusalCase{"DrillIntoTheFurnace", "drag-ui " + kPlayerSlots + "[2]/UICard cell 22 5",
                    "furnace-light-stones-only"},
        RefusalCase{"StoneWithAFullTank", "drag-ui " + kPlayerSlots + "[0]/UICard cell 22 5",
                    "fuel-tank-full"}),
    [](const auto& each) { return std::string(each.param.name); });

TEST(FeedbackScenario, ATapOnAPanelOverAnEmptyCellIsNoTapOnTheBoard) {
    // The open backpack's title lies over empty cells of the board, out of line with the car.
    const auto r = FeedbackOnBoard("panel-tap", kBoard,
                                   "start\nwait 1\ntap 23 5\nframes 5\n"
                                   "tap-ui Canvas/Panels/BackpackPanel[1]/Title\nframes 3\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    // The panel has to be open, or the tap would have no title to land on and the missing notice
    // would prove nothing.
    ASSERT_TRUE(dumps[0]["backpacks"][0]["shown"].get<bool>());
    // Had the tap gone through to the board, the empty cell out of line would have answered with
    // an out-of-reach notice.
    EXPECT_TRUE(dumps[0]["notice"].is_null()) << dumps[0]["notice"];
}

TEST(FeedbackScenario, TheNoticeGoesAfterAMoment) {
    const auto r =
        FeedbackOnBoard("notice-goes", kBoard, "start\nwait 1\ntap 27 4\nwait 3\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_TRUE(dumps[0]["notice"].is_null());
}

TEST(FeedbackScenario, APartialDigShowsTheDigsLeftAndABreakClearsThem) {
    // Gravel first: the ore's neighbour to the west is the hold, so the car goes round.
    const std::string script =
        "start\nwait 1\ndump\ntap 23 4\nidle\ntap 24 4\nidle\ntap 25 4\nidle\n"
        "tap 25 5\nwait 0.5\ndump\ntap 25 5\nwait 0.5\ndump\ntap 25 5\nwait 1\nidle\ndump\n";
    const auto r = FeedbackOnBoard("wear", kBoard, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 4u);
    // If the car stopped short, the later taps would be refused and the wear counts would mislead,
    // so the position is checked first and the log is printed to explain a failure.
    ASSERT_EQ(dumps[1]["player"]["pos"], json::array({25, 4})) << dumps[1]["log"];
    EXPECT_EQ(FeedbackCell(dumps[0], 25, 5)["digsLeft"], 3) << "a three-dig card shows it new";
    EXPECT_EQ(FeedbackCell(dumps[1], 25, 5)["digsLeft"], 2);
    EXPECT_EQ(FeedbackCell(dumps[2], 25, 5)["digsLeft"], 1) << "one left: shown, since it is worn";
    EXPECT_TRUE(FeedbackCell(dumps[3], 25, 5).is_null());
}

TEST(FeedbackScenario, CardsSlotsAndPanelsCarryTheirNames) {
    // The tap on (24, 5) comes on top of the two open panels, so the hold's backpack is looked at
    // together with the player's and the upgrade slots.
    const auto r = FeedbackOnBoard("names", kBoard, kOpenPanels + "tap 24 5\nframes 5\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    const json& backpacks = dumps[0]["backpacks"];
    EXPECT_EQ(backpacks[0]["title"], "车头");
    EXPECT_EQ(backpacks[1]["title"], "车厢 1");
    EXPECT_EQ(backpacks[0]["slots"][0]["name"], "小光石");
    EXPECT_EQ(backpacks[0]["slots"][2]["name"], "原铁钻头");
    EXPECT_EQ(backpacks[1]["slots"][0]["name"], "原铁");
    std::vector<std::string> labels;
    for (const json& slot : dumps[0]["upgradePanel"]["slots"]) {
        labels.push_back(slot["label"]);
    }
    // This order also gives the indices that the refusal cases use in their paths, so a change
    // here has to be carried over to them.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"钻头", "发动机", "探测器", "附加装置", "附加装置"}));
}

TEST(FeedbackScenario, ACarriageFurtherBackIsNumberedByItsPlaceInTheTrain) {
    const std::string board = R"({
      "origin": [22, 5], "rows": ["HHP"], "legend": {"H": "HuCang"},
      "train": [{"at": [23, 5]}, {"at": [22, 5]}]})";
    const auto r = FeedbackOnBoard("numbered", board, "start\nwait 1\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    const json& backpacks = dumps[0]["backpacks"];
    // The player's own backpack comes first in the dump, so with two holds there are three, and
    // backpack n belongs to carriage n.
    ASSERT_EQ(backpacks.size(), 3u);
    // The hold next to the player, at (23, 5), is carriage 1 and the one behind it, at (22, 5), is
    // carriage 2: the count runs from the car backwards.
    EXPECT_EQ(backpacks[1]["pos"], json::array({23, 5}));
    EXPECT_EQ(backpacks[1]["title"], "车厢 1");
    EXPECT_EQ(backpacks[2]["title"], "车厢 2");
}

// A station at (23, 4) next to the player at (23, 5).
struct CraftCase {
    const char* name;
    // A JSON array pasted unchanged into the board text, so it must be valid JSON by itself.
    const char* backpack;
    const char* reason;
    // The full Chinese line, compared character for character, including any count in it.
    const char* text;
};

class CraftRefusalTest : public ::testing::TestWithParam<CraftCase> {};

TEST_P(CraftRefusalTest, TheGreyedMakeSaysWhy) {
    const CraftCase& c = GetParam();
    // The closing "}}" ends first the player object and then the board.
    const std::string board = std::string(R"({"origin": [23, 4], "rows": ["C", "P"],
        "legend": {"C": "Crafting"}, "player": {"backpack": )") +
                              c.backpack + "}}";
    const std::string panel = "Canvas/Panels/CraftingPanel";
    const std::string script = "start\nwait 1\ntap 23 4\nframes 3\ndump\ntap-ui " + panel +
                               "/ConfirmButton\nframes 2\ndump\n";
    const auto r = FeedbackOnBoard(std::string("craft-") + c.name, board, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    // The button is already greyed before it is pressed, yet the press still has to bring up the
    // reason instead of being ignored.
    ASSERT_FALSE(dumps[0]["crafting"][0]["confirm"]["interactable"].get<bool>());
    ASSERT_FALSE(dumps[1]["notice"].is_null());
    EXPECT_EQ(dumps[1]["notice"]["reason"], c.reason);
    EXPECT_EQ(dumps[1]["notice"]["text"], c.text);
    // A refused make spends no material, takes no round and leaves the panel open, since all of
    // these would show up as a difference.
    EXPECT_EQ(Settled(dumps[0]), Settled(dumps[1]));
    // The needs name their material beside carried/needed.
    EXPECT_EQ(dumps[0]["crafting"][0]["needNames"], json::array({"原铁", "碎石"}));
}

// The drill needs 3 iron and 5 gravel. In the first case 9 gravel cover one need and no iron is
// carried, so 3 - 0 = 3 are missing. In the second the materials suffice, but five stacks fill all
// five slots. It is refused even though spending 3 and 5 would empty two slots, so room is judged
// before anything is spent.
INSTANTIATE_TEST_SUITE_P(
    Makes, CraftRefusalTest,
    ::testing::Values(CraftCase{"MissingOre", R"([["SuiShi", 9]])", "missing-material",
                                "材料不够：还缺 3 个原铁"},
                      CraftCase{"NoFreeSlot",
                                R"([["YuanTie", 3], ["SuiShi", 5], ["ZhiNi", 1], ["DanJin", 1],
                                    ["ChenShi", 1]])",
                                "no-free-slot", "背包没有空位，放不下新做的卡"}),
    [](const auto& each) { return std::string(each.param.name); });

TEST(FeedbackScenario, ATapOnANeedOpensItsInfo) {
    const std::string board = R"({"origin": [23, 4], "rows": ["C", "P"],
        "legend": {"C": "Crafting"}})";
    // Need[1] is the first need, the iron: as with the entries, the path index is one higher than
    // the place in the dump.
    const std::string need = "Canvas/Panels/CraftingPanel/NeedView/Viewport/Content/Need[1]";
    const auto r = FeedbackOnBoard(
        "need-info", board,
        "start\nwait 1\ntap 23 4\nframes 3\ntap-ui " + need + "\nframes 20\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_FALSE(dumps[0]["popup"].is_null());
    // The player carries nothing here, so the info opens for a material that is not in any
    // backpack.
    EXPECT_EQ(dumps[0]["popup"]["name"], "原铁");
}

/// Each card the train carries and how many.
std::map<std::string, int> Cargo(const json& dump) {
    std::map<std::string, int> held;
    for (const json& backpack : dump.at("backpacks")) {
        for (const json& slot : backpack.at("slots")) {
            if (slot.contains("id")) {
                // Stacks of the same card add up across slots and backpacks, since a new key
                // starts at 0. The key is the shown name and not the id, so the totals come out in
                // the language of the run.
                held[slot["name"].get<std::string>()] += slot["stack"].get<int>();
            }
        }
    }
    return held;
}

/// "name ×lost" for each card the train carried in `before` and carries fewer of in `after`,
/// in the order first met, by the names the slots show.
std::string Losses(const json& before, const json& after, const std::string& between) {
    std::string losses;
    const auto held = Cargo(before);
    const auto left = Cargo(after);
    for (const json& backpack : before.at("backpacks")) {
        for (const json& slot : backpack.at("slots")) {
            if (!slot.contains("id")) {
                continue;
            }
            const std::string name = slot["name"];
            const auto kept = left.find(name);
            // A name that is absent afterwards counts as wholly lost. With 4 carried before and 1
            // left, gone is 3 and the text gets "×3". The lookup in held cannot fail, because
            // Cargo went through these same slots.
            const int gone = held.at(name) - (kept != left.end() ? kept->second : 0);
            // The loss is a total over the whole train, so a card lying in several slots must be
            // written only once; the search finds a name that is already in the text.
            if (gone > 0 && losses.find(name + " ×") == std::string::npos) {
                losses += (losses.empty() ? "" : between) + name + " ×" + std::to_string(gone);
            }
        }
    }
    return losses;
}

// A train out of fuel, a sensing away from a death.
const std::string kDryTrain = R"({
      "origin": [22, 5], "rows": ["HP"], "legend": {"H": "HuCang"},
      "player": {"fuel": 0, "hp": 12,
                 "backpack": [["SuiShi", 4], ["YuanTie", 2], ["ZhiNi", 3], ["DanJin", 1]]},
      "train": [{"at": [22, 5], "backpack": [["YuanNie", 2], ["ChenShi", 1]]}]})";
// Five dumps: at the start, after each of the two sensings, and then four and eight seconds after
// the second. The tests below pick them by index, so a dump added here shifts them all.
const std::string kDryTrainDies =
    "start\nwait 1\ndump\ntap-ui Canvas/SensingButton\nframes 3\ndump\n"
    "tap-ui Canvas/SensingButton\nframes 3\ndump\nwait 4\ndump\nwait 4\ndump\n";

TEST(FeedbackScenario, ADryTankWarnsTheBarsStayAtZeroAndTheDeathNamesWhatWasLost) {
    const std::string& board = kDryTrain;
    const std::string& script = kDryTrainDies;
    const auto r = FeedbackOnBoard("death-loss", board, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 5u);

    EXPECT_EQ(dumps[1]["notice"]["reason"], "dry-tank");
    // With the tank empty, the sensing is paid in hit points: 12 - 10 = 2.
    EXPECT_EQ(dumps[1]["player"]["hp"], 2);
    // The second sensing takes the hit points below zero: the bar says 0.
    EXPECT_LT(dumps[2]["player"]["hp"].get<int>(), 0);
    // Only the text of the bar stops at zero; the player's value in the dump stays negative, so
    // the two have to be checked separately.
    EXPECT_EQ(dumps[2]["bars"]["hpText"], "0/100");

    // Home again, the line names every card lost and how many, before play goes on.
    const json& home = dumps[3];
    ASSERT_FALSE(home["notice"].is_null());
    EXPECT_EQ(home["notice"]["reason"], "death-loss");
    // The loss is worked out from the slots before and after instead of being written down, so the
    // test holds whichever cards go, and the line below also covers a death that costs none.
    const std::string expected = Losses(dumps[0], home, "、");
    EXPECT_EQ(home["notice"]["text"],
              expected.empty() ? "车毁了，所幸货物一件没丢" : "车毁了，失去了：" + expected);
    // Four seconds later the line must be empty again.
    EXPECT_TRUE(dumps[4]["notice"].is_null());
}

// In English the whole line is English, the names of the cards in it included.
TEST(FeedbackInEnglish, TheMissingMaterialIsNamedInEnglish) {
    const std::string board = R"({"origin": [23, 4], "rows": ["C", "P"],
        "legend": {"C": "Crafting"}, "player": {"backpack": [["SuiShi", 9]]}})";
    // The same shortage as the MissingOre case, with 9 gravel and no iron, so the two languages
    // can be compared directly.
    const std::string script =
        "start\nwait 1\ntap 23 4\nframes 3\ntap-ui Canvas/Panels/CraftingPanel/ConfirmButton\n"
        "frames 2\ndump\n";
    const auto r = FeedbackOnBoard("craft-missing-en", board, script, "en");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_FALSE(dumps[0]["notice"].is_null());
    EXPECT_EQ(dumps[0]["notice"]["reason"], "missing-material");
    EXPECT_EQ(dumps[0]["notice"]["text"], "Not enough material: 3 more Raw iron needed");
}

TEST(FeedbackInEnglish, TheDeathNamesWhatWasLostInEnglish) {
    const auto r = FeedbackOnBoard("death-loss-en", kDryTrain, kDryTrainDies, "en");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(dumps[1]["notice"]["text"], "Tank empty: every action now costs hit points");
    const json& home = dumps[3];
    ASSERT_FALSE(home["notice"].is_null());
    EXPECT_EQ(home["notice"]["reason"], "death-loss");
    const std::string lost = Losses(dumps[0], home, ", ");
    // Without a loss the game shows a different sentence, so the comparison below would not test
    // the list of names at all.
    ASSERT_FALSE(lost.empty()) << "this death loses cargo";
    // The list is built from the names in the slots, so Chinese names there would also appear in
    // the expected text and the comparison alone would not notice them.
    EXPECT_FALSE(game::HasChinese(lost)) << "the slots name their cards in English: " << lost;
    EXPECT_EQ(home["notice"]["text"], "The car was wrecked and lost: " + lost);
}

TEST(FeedbackInEnglish, ADeathThatLostNothingSaysSoInEnglish) {
    // The car has no backpack contents and no train, so the death cannot take any cargo. With 12
    // hit points and no fuel, the second sensing is the fatal one, as on the dry train.
    const std::string board = R"({"origin": [23, 5], "rows": ["P"], "legend": {},
        "player": {"fuel": 0, "hp": 12}})";
    const auto r = FeedbackOnBoard("death-nothing-en", board,
                                   "start\nwait 1\ntap-ui Canvas/SensingButton\nframes 3\n"
                                   "tap-ui Canvas/SensingButton\nframes 3\nwait 4\ndump\n",
                                   "en");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_FALSE(dumps[0]["notice"].is_null());
    EXPECT_EQ(dumps[0]["notice"]["reason"], "death-loss");
    // This is a sentence of its own and not the loss line with an empty list at its end.
    EXPECT_EQ(dumps[0]["notice"]["text"], "The car was wrecked, but no cargo was lost");
}

}  // namespace
