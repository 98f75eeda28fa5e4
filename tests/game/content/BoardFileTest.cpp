/*
 * Checks how a board's JSON text is turned into a BoardLayout, and that a faulty text gives one
 * exact message instead. The shipped catalogue and settings are loaded once and packed into
 * BoardRules, against which the parser checks card ids, slots and the board's size. Parse passes a
 * text with these rules and a fixed file name to ParseBoard; valid boards are then checked field
 * by field, and faulty ones come from a table of texts and messages. Card ids, stack limits and
 * slot counts expected here come from the shipped data, so a change there can require a change
 * here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "game/content/BoardFile.h"
#include "game/content/Content.h"
#include "game/content/JsonFile.h"
#include "game/record/BackpackCard.h"

namespace game {
namespace {

// Nothing is read from this path. It is the name handed to the parser, which puts it in front of
// its messages.
const std::string kFile = "boards/test.json";

/// The shipped catalogue and settings, loaded once.
const Content& RealContent() {
    // The lambda runs on the first call only, and later calls get the same object. It lives until
    // the program ends, which is what lets Rules hand out pointers into it.
    static const Content content = [] {
        auto loaded = LoadContent(DRILLTRAIN_DATA_DIR, SoundData::LengthsOnly);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        return std::move(loaded).value();
    }();
    return content;
}

// The catalogue and the player are borrowed from the shared content, not copied. The rules
// themselves are returned by value, so a test can change its own copy, as the upgrade slot test
// does, without touching the others.
BoardRules Rules() {
    const Content& content = RealContent();
    BoardRules rules;
    rules.catalogue = &content.cards.cardCollection;
    rules.player = content.cards.player.get();
    rules.mapSize = content.settings.mapSize;
    rules.upgradeSlots = content.settings.upgradeSlots;
    return rules;
}

LoadResult<BoardLayout> Parse(const std::string& text) {
    return ParseBoard(text, kFile, Rules());
}

// Column c of row r lies at origin + [c, r]. With the origin [20, 5], the P in row 1, column 2 is
// the cell [22, 6], and the H in row 0, column 2 is [22, 5], directly beside it, as the first
// train member has to be.
TEST(BoardFile, AFullBoardGivesItsCellsPlayerTrainAndContents) {
    const auto result = Parse(R"({
        "origin": [20, 5],
        "rows": ["##H##",
                 "#.PF#",
                 "# ###"],
        "legend": {"#": "JinGangShi", "H": "HuCang", "F": "LightFurnaceCard_1"},
        "covered": true,
        "fill": "generate",
        "player": {"fuel": 30, "fuelLimit": 80, "hp": 5, "upgrades": ["YuanTieZuan"],
                   "backpack": [["SuiShi", 3], ["LittleLightStone", 2]]},
        "train": [{"at": [22, 5], "backpack": [["YuanTie", 2]]}]
    })");
    ASSERT_TRUE(result.ok()) << result.error();
    const BoardLayout& board = result.value();
    // Three rows of five characters: empty cells and the player's own cell are counted as well.
    EXPECT_EQ(board.cells().size(), 15u);
    EXPECT_EQ(board.playerCell, engine::Vector2(22.0f, 6.0f));
    EXPECT_TRUE(board.covered);
    EXPECT_EQ(board.fill, BoardFill::Generate);

    // Rows run down the board from the origin; "." and " " are empty cells of the file.
    ASSERT_NE(board.CellAt({20.0f, 5.0f}), nullptr);
    EXPECT_EQ(board.CellAt({20.0f, 5.0f})->card->id, "JinGangShi");
    EXPECT_EQ(board.CellAt({23.0f, 6.0f})->card->id, "LightFurnaceCard_1");
    ASSERT_NE(board.CellAt({21.0f, 7.0f}), nullptr);
    // An empty cell inside the rows exists and holds a null card. That differs from a place
    // outside the rows, for which CellAt itself returns null, so callers have two things to check.
    EXPECT_EQ(board.CellAt({21.0f, 7.0f})->card, nullptr);
    EXPECT_EQ(board.CellAt({21.0f, 6.0f})->card, nullptr);
    EXPECT_EQ(board.CellAt({22.0f, 6.0f})->card, nullptr);  // the player's own cell
    EXPECT_EQ(board.CellAt({25.0f, 5.0f}), nullptr);        // beyond the rows

    EXPECT_EQ(board.player.fuel, 30);
    EXPECT_EQ(board.player.fuelLimit, 80);
    EXPECT_EQ(board.player.hp, 5);
    // The file gives hp but no hpLimit. A key left out stays unset and is not read as 0, so
    // whoever applies the board can tell the two apart.
    EXPECT_FALSE(board.player.hpLimit.has_value());
    ASSERT_EQ(board.player.upgrades.size(), 1u);
    EXPECT_EQ(board.player.upgrades[0].card->id, "YuanTieZuan");
    // The slot number is worked out by the parser; the file lists only the card id.
    EXPECT_EQ(board.player.upgrades[0].slot, 0);  // the drill slot
    ASSERT_EQ(board.player.backpack.size(), 2u);
    EXPECT_EQ(board.player.backpack[1].card->id, "LittleLightStone");
    EXPECT_EQ(board.player.backpack[1].count, 2);

    ASSERT_EQ(board.train.size(), 1u);
    EXPECT_EQ(board.train[0].at, engine::Vector2(22.0f, 5.0f));
    // The train entry names only a cell. Its card is the one the rows put there through the
    // legend, here the H at [22, 5].
    EXPECT_EQ(board.train[0].card->id, "HuCang");
    ASSERT_EQ(board.train[0].backpack.size(), 1u);
    EXPECT_EQ(board.train[0].backpack[0].count, 2);
    EXPECT_TRUE(board.IsTrainCell({22.0f, 5.0f}));
    // The furnace stands next to the player too, but a carriage belongs to the train only if the
    // train list names its cell.
    EXPECT_FALSE(board.IsTrainCell({23.0f, 6.0f}));
}

// Without an origin the rows start at [0, 0], and without a P the player gets the usual start.
// That start lies outside this one-cell board, so no card is in its way.
TEST(BoardFile, LeftOutKeysTakeTheirDefaults) {
    const auto result = Parse(R"({"rows": ["#"], "legend": {"#": "SuiShi"}})");
    ASSERT_TRUE(result.ok()) << result.error();
    const BoardLayout& board = result.value();
    EXPECT_EQ(board.CellAt({0.0f, 0.0f})->card->id, "SuiShi");
    EXPECT_EQ(board.playerCell, engine::Vector2(25.0f, 16.0f));  // the usual start
    EXPECT_FALSE(board.covered);
    EXPECT_EQ(board.fill, BoardFill::Empty);
    EXPECT_TRUE(board.train.empty());
    EXPECT_TRUE(board.player.upgrades.empty());
    EXPECT_FALSE(board.player.fuel.has_value());
}

// The open slot is listed first on purpose. Taking the first slot that fits would give slot 0 to
// the attachment, although slot 2 is meant for its kind.
TEST(BoardFile, UpgradesTakeASlotOfTheirKindBeforeOneThatTakesAnything) {
    BoardRules rules = Rules();
    rules.upgradeSlots = {UpgradeType::All, UpgradeType::Drill, UpgradeType::Attachment};
    // The legend may be empty here because P is built in and needs no entry.
    const auto result = ParseBoard(R"({"rows": ["P"], "legend": {},
        "player": {"upgrades": ["ChangJuLiZhuaGou", "YuanTieZuan", "Nie2XingFaDongJi",
                                "GuanYuTanCeQi"]}})",
                                   kFile, rules);
    ASSERT_TRUE(result.ok()) << result.error();
    std::vector<int> slots;
    for (const BoardUpgrade& upgrade : result.value().player.upgrades) {
        slots.push_back(upgrade.slot);
    }
    // The attachment and the drill find their typed slots; the engine takes the open
    // slot 0; the detector the untyped slot 3 past the listed kinds.
    EXPECT_EQ(slots, (std::vector<int>{2, 1, 0, 3}));
}

// One row of the table below: a faulty text and the exact message it has to give. Plain character
// pointers suffice because the rows are made of string literals.
struct BrokenBoard {
    // Becomes part of the test's name, so it has to be unique in the table and consist of letters,
    // digits and underscores.
    const char* name;
    // Apart from its one fault the text has to be valid, or another check could answer first. The
    // case of a taken start, for example, moves the origin to [25, 16] so that its single card
    // lies exactly on the usual start.
    const char* text;
    // Rows, columns and list entries are counted from 0. With the origin [48, 0], the third
    // character of "P.#" is column 2 and gives cell [50, 0], one past the last column of a board
    // 50 wide. Values taken from the file are quoted as JSON, so a line break inside an id appears
    // as an escape.
    const char* message;  ///< after "boards/test.json: "
};

// The cases also pin down rules that are easy to miss. Each backpack entry fills a slot of its
// own, so six single stones do not fit five slots although they could share a stack. A train is a
// chain: its first member touches the player and each later one the member before it, so [0, 2]
// after [1, 0] is a gap.
class BrokenBoards : public ::testing::TestWithParam<BrokenBoard> {};

TEST_P(BrokenBoards, AreOneMessageNamingTheFileTheEntryAndTheProblem) {
    const BrokenBoard& broken = GetParam();
    const auto result = Parse(broken.text);
    ASSERT_FALSE(result.ok());
    // Compares the whole text, so a second message appended to the first, or a changed wording,
    // fails the test.
    EXPECT_EQ(result.error(), kFile + ": " + broken.message);
}

// Every case is a board that is fine but for one thing.
INSTANTIATE_TEST_SUITE_P(
    BoardFile, BrokenBoards,
    ::testing::Values(
        BrokenBoard{"NoRows", R"({"legend": {}})", "rows is missing"},
        BrokenBoard{"NoLegend", R"({"rows": ["P"]})", "legend is missing"},
        BrokenBoard{"RowsNotAList", R"({"rows": "P", "legend": {}})",
                    "rows must be a list of texts, one per board row, not \"P\""},
        BrokenBoard{"RowNotAText", R"({"rows": ["P", 3], "legend": {}})",
                    "rows[1]: must be a text, not 3"},
        BrokenBoard{"LongLegendKey", R"({"rows": ["P"], "legend": {"##": "SuiShi"}})",
                    "legend \"##\": a legend key is one character other than \".\", \" \" and "
                    "\"P\""},
        BrokenBoard{"PlayerInLegend", R"({"rows": ["P"], "legend": {"P": "SuiShi"}})",
                    "legend \"P\": a legend key is one character other than \".\", \" \" and "
                    "\"P\""},
        BrokenBoard{"UnknownCard", R"({"rows": ["P#"], "legend": {"#": "GoldBrick"}})",
                    "legend \"#\": \"GoldBrick\" is not in the catalogue"},
        BrokenBoard{"LegendByName", R"({"rows": ["P#"], "legend": {"#": "碎石"}})",
                    "legend \"#\": \"碎石\" is not in the catalogue"},
        BrokenBoard{"UnknownCharacter", R"({"rows": ["P.", "#x"], "legend": {"#": "SuiShi"}})",
                    "rows[1] column 1 \"x\": the character is not in the legend"},
        // A file's own characters are shown escaped: the message stays one line.
        BrokenBoard{"ControlCharacter", R"({"rows": ["P\u001b"], "legend": {}})",
                    "rows[0] column 1 \"\\u001b\": the character is not in the legend"},
        BrokenBoard{"IdOverTwoLines", R"({"rows": ["P#"], "legend": {"#": "Sui\nShi"}})",
                    "legend \"#\": \"Sui\\nShi\" is not in the catalogue"},
        BrokenBoard{"OffTheRight",
                    R"({"origin": [48, 0], "rows": ["P.#"], "legend": {"#": "SuiShi"}})",
                    "rows[0] column 2 \"#\": cell [50, 0] is off the 50 × 120 board"},
        BrokenBoard{"OffTheTop", R"({"origin": [3, -1], "rows": ["P"], "legend": {}})",
                    "rows[0] column 0 \"P\": cell [3, -1] is off the 50 × 120 board"},
        BrokenBoard{"OriginNotWhole", R"({"origin": [0.5, 0], "rows": ["P"], "legend": {}})",
                    "origin must be two whole numbers, not [0.5,0]"},
        BrokenBoard{"TwoPlayers", R"({"rows": ["P.P"], "legend": {}})",
                    "rows[0] column 2 \"P\": a second player's cell (\"P\")"},
        BrokenBoard{"StartTaken",
                    R"({"origin": [25, 16], "rows": ["#"], "legend": {"#": "SuiShi"}})",
                    "rows: no player's cell (\"P\"), and the usual start [25, 16] holds "
                    "\"SuiShi\""},
        BrokenBoard{"BadFill", R"({"rows": ["P"], "legend": {}, "fill": "random"})",
                    "fill must be \"empty\" or \"generate\", not \"random\""},
        BrokenBoard{"UnknownKey", R"({"rows": ["P"], "legend": {}, "seed": 4})",
                    "unknown field \"seed\""},
        BrokenBoard{"FuelAboveLimit",
                    R"({"rows": ["P"], "legend": {}, "player": {"fuelLimit": 40, "fuel": 41}})",
                    "player: fuel must be from 0 to 40, not 41"},
        BrokenBoard{"NegativeHp", R"({"rows": ["P"], "legend": {}, "player": {"hp": -1}})",
                    "player: hp must be from 0 to 100, not -1"},
        BrokenBoard{"UnknownPlayerKey", R"({"rows": ["P"], "legend": {}, "player": {"gold": 1}})",
                    "player: unknown field \"gold\""},
        BrokenBoard{"UpgradeUnknown",
                    R"({"rows": ["P"], "legend": {}, "player": {"upgrades": ["MagicDrill"]}})",
                    "player.upgrades[0]: \"MagicDrill\" is not in the catalogue"},
        BrokenBoard{"UpgradeNotAnUpgrade",
                    R"({"rows": ["P"], "legend": {}, "player": {"upgrades": ["SuiShi"]}})",
                    "player.upgrades[0]: \"SuiShi\" is not an upgrade"},
        BrokenBoard{"SecondDrill",
                    R"({"rows": ["P"], "legend": {},
                        "player": {"upgrades": ["YuanTieZuan", "NieHeZuan"]}})",
                    "player.upgrades[1]: no free upgrade slot takes \"NieHeZuan\""},
        BrokenBoard{"StackAboveLimit",
                    R"({"rows": ["P"], "legend": {}, "player": {"backpack": [["SuiShi", 11]]}})",
                    "player.backpack[0]: a slot takes from 1 to 10 of \"SuiShi\", not 11"},
        BrokenBoard{"ZeroCount",
                    R"({"rows": ["P"], "legend": {}, "player": {"backpack": [["SuiShi", 0]]}})",
                    "player.backpack[0]: a slot takes from 1 to 10 of \"SuiShi\", not 0"},
        BrokenBoard{"UnstackableTwice",
                    R"({"rows": ["P"], "legend": {}, "player": {"backpack": [["HuCang", 2]]}})",
                    "player.backpack[0]: a slot takes from 1 to 1 of \"HuCang\", not 2"},
        BrokenBoard{"MoreEntriesThanSlots",
                    R"({"rows": ["P"], "legend": {}, "player": {"backpack": [
                        ["SuiShi", 1], ["SuiShi", 1], ["SuiShi", 1], ["SuiShi", 1],
                        ["SuiShi", 1], ["SuiShi", 1]]}})",
                    "player.backpack: has 6 entries for 5 slots"},
        BrokenBoard{"MalformedEntry",
                    R"({"rows": ["P"], "legend": {}, "player": {"backpack": [["SuiShi"]]}})",
                    "player.backpack[0]: must be [card id, count], not [\"SuiShi\"]"},
        BrokenBoard{"TrainNotACarriage",
                    R"({"rows": ["P#"], "legend": {"#": "SuiShi"}, "train": [{"at": [1, 0]}]})",
                    "train[0]: \"SuiShi\" at [1, 0] is not a carriage"},
        BrokenBoard{"TrainOnEmptyCell",
                    R"({"rows": ["P."], "legend": {}, "train": [{"at": [1, 0]}]})",
                    "train[0]: the rows put no card at [1, 0]"},
        BrokenBoard{"TrainBeyondTheRows",
                    R"({"rows": ["P"], "legend": {}, "train": [{"at": [0, 1]}]})",
                    "train[0]: the rows put no card at [0, 1]"},
        BrokenBoard{"TrainOffTheBoard",
                    R"({"rows": ["P"], "legend": {}, "train": [{"at": [-1, 0]}]})",
                    "train[0]: cell [-1, 0] is off the 50 × 120 board"},
        BrokenBoard{"TrainNotNextToPlayer",
                    R"({"rows": ["P.H"], "legend": {"H": "HuCang"}, "train": [{"at": [2, 0]}]})",
                    "train[0]: [2, 0] is not next to [0, 0], the player's cell"},
        BrokenBoard{"TrainGap",
                    R"({"rows": ["PH", ".", "H"], "legend": {"H": "HuCang"},
                        "train": [{"at": [1, 0]}, {"at": [0, 2]}]})",
                    "train[1]: [0, 2] is not next to [1, 0], the member before it"},
        BrokenBoard{"TrainTwice",
                    R"({"rows": ["PHH"], "legend": {"H": "HuCang"},
                        "train": [{"at": [1, 0]}, {"at": [2, 0]}, {"at": [1, 0]}]})",
                    "train[2]: [1, 0] is already in the train"},
        BrokenBoard{"TrainBackpackOnAFurnace",
                    R"({"rows": ["PF"], "legend": {"F": "LightFurnaceCard_1"},
                        "train": [{"at": [1, 0], "backpack": [["SuiShi", 1]]}]})",
                    "train[0]: \"LightFurnaceCard_1\" has no backpack to fill"},
        BrokenBoard{
            "TrainUnknownKey",
            R"({"rows": ["PH"], "legend": {"H": "HuCang"}, "train": [{"at": [1, 0], "x": 1}]})",
            "train[0]: unknown field \"x\""},
        BrokenBoard{"TrainAtMissing",
                    R"({"rows": ["PH"], "legend": {"H": "HuCang"}, "train": [{}]})",
                    "train[0]: at is missing"}),
    [](const ::testing::TestParamInfo<BrokenBoard>& each) { return std::string(each.param.name); });

// Covers the two failures that come before any board rule is checked: text that is not JSON, and a
// file that is not there.
TEST(BoardFile, BadJsonAndAMissingFileNameTheFile) {
    // The comma after the only row and the missing closing brace make this invalid JSON.
    const auto bad = Parse("{\"rows\": [\"P\",]");
    ASSERT_FALSE(bad.ok());
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. What follows is the parser's own account of the error and is left open.
    EXPECT_EQ(bad.error().rfind(kFile + ": not valid JSON: ", 0), 0u) << bad.error();

    testing::TempDir dir;
    const auto missing = LoadBoard(dir.path() / "none.json", Rules());
    ASSERT_FALSE(missing.ok());
    // LoadBoard gets no separate name, so its message has to use the display name derived from the
    // path. The file is never created in the fresh directory.
    EXPECT_EQ(missing.error(), DisplayName(dir.path() / "none.json") + ": file not found");
}

}  // namespace
}  // namespace game
