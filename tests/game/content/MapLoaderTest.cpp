// The map file: its bands, caves and fixed placements load as written, and every broken
// entry is one message naming the file, the entry and the problem.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TempDir.h"
#include "game/content/Content.h"
#include "game/content/MapLoader.h"

namespace game {
namespace {

using json = nlohmann::json;

// Builds a card with nothing but an id and a name derived from it, so "Air" gets the name
// "Air-name". T has to offer id and cardName; other fields keep their defaults.
template <class T>
std::shared_ptr<T> Record(const std::string& id) {
    auto card = std::make_shared<T>();
    card->id = id;
    card->cardName = id + "-name";
    return card;
}

// Built on the first call and then shared. Rules() hands out its address, so the collection has to
// outlive the rules made from it, which the static local guarantees. BaoZhaZhuangZhi sits among
// the apparatus cards while the rest are object cards, so the valid map loads only if the loader
// looks in both lists.
const CardCollection& Catalogue() {
    static const CardCollection catalogue = [] {
        CardCollection c;
        for (const char* id : {"Air", "SuiShi", "YuanTie", "JinGangShi"}) {
            c.objectCards.push_back(Record<ObjectCard>(id));
        }
        c.apparatusCards.push_back(Record<ApparatusCard>("BaoZhaZhuangZhi"));
        return c;
    }();
    return catalogue;
}

// A board 50 columns wide and 120 rows deep. The limits in the expected messages follow from these
// numbers: columns 0 to 49 and rows 10 to 119.
MapRules Rules() {
    return {&Catalogue(), 50, 120};
}

// Keeps the entries in the order given, without sorting or checking them, so a case can pass
// thresholds that repeat or fall. An upTo is inclusive: {65, SuiShi}, {99, YuanTie} gives SuiShi
// the rolls 0 to 65 and YuanTie 66 to 99.
json Draws(std::initializer_list<std::pair<int, const char*>> entries) {
    json list = json::array();
    for (const auto& [upTo, card] : entries) {
        // The nested braces become a JSON object because each inner pair starts with a string. A
        // plain pair of numbers, such as the rows below, becomes an array instead.
        list.push_back({{"upTo", upTo}, {"card", card}});
    }
    return list;
}

/// A coin row, a drawn band, a band of one card, a gap, then a cave.
json ValidMap() {
    // The error cases reach into this list by index, so the order is part of the contract: 0 is
    // the coin row, 1 the drawn band, 2 the band of one card and 3 the cave. A band inserted in
    // between would shift their edits and their messages.
    json bands = json::array();
    // A draw of 2 rolls 0 or 1, so the last threshold is 1 and each card takes one roll.
    bands.push_back(
        {{"rows", {10, 10}}, {"draw", 2}, {"cards", Draws({{0, "SuiShi"}, {1, "Air"}})}});
    bands.push_back(
        {{"rows", {11, 20}}, {"draw", 100}, {"cards", Draws({{65, "SuiShi"}, {99, "YuanTie"}})}});
    bands.push_back({{"rows", {21, 22}}, {"card", "JinGangShi"}});
    // Rows 23 to 29 before it belong to no band. Column 3 is rock in rows 30 to 34 and open from
    // 35. Column 49 opens at 41, one past the band's last row, so it never opens inside the band;
    // it is also the last column of the 50-wide board, which the smaller board in a later test
    // relies on.
    bands.push_back({{"rows", {30, 40}},
                     {"draw", 10},
                     {"cards", Draws({{9, "YuanTie"}})},
                     {"columns", {{{"x", 3}, {"airFrom", 35}}, {{"x", 49}, {"airFrom", 41}}}},
                     {"elsewhere", "Air"}});
    json placements = json::array();
    placements.push_back({{"at", {9, 18}}, {"card", "BaoZhaZhuangZhi"}, {"hidden", true}});
    // Leaves out hidden on purpose: the load test expects a missing flag to read as false.
    placements.push_back({{"at", {25, 11}}, {"card", "Air"}});
    return {{"bands", bands}, {"fixedPlacements", placements}};
}

TEST(MapFile, BandsCavesAndPlacementsLoadAsWritten) {
    // ReadMap takes the parsed document, so no file is opened here; the path just serves as the
    // label at the front of messages.
    const auto result = ReadMap(ValidMap(), "data/map.json", Rules());
    ASSERT_TRUE(result.ok()) << result.error();
    const MapTables& map = result.value();

    const RowBand* coin = map.BandAt(10);
    // An assertion that ends the test, because the lines below dereference the pointer. The other
    // bands are guarded in the same way.
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->draws, 2);
    EXPECT_EQ(*coin->Pick(0), "SuiShi");
    EXPECT_EQ(*coin->Pick(1), "Air");
    // With a draw of 2 the rolls end at 1. A roll past the last threshold finds no card and gives
    // null instead of falling back to the last entry.
    EXPECT_EQ(coin->Pick(2), nullptr);

    const RowBand* drawn = map.BandAt(20);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->firstRow, 11);
    EXPECT_EQ(*drawn->Pick(65), "SuiShi");  // thresholds are inclusive
    EXPECT_EQ(*drawn->Pick(66), "YuanTie");
    // A band without columns is solid in all its cells; open cells come from a cave's columns.
    EXPECT_TRUE(drawn->IsSolid(0, 11));

    const RowBand* wall = map.BandAt(22);
    ASSERT_NE(wall, nullptr);
    // Zero draws marks a band of one card: nothing is rolled and the name is in card itself.
    EXPECT_EQ(wall->draws, 0);
    EXPECT_EQ(wall->card, "JinGangShi");

    EXPECT_EQ(map.BandAt(9), nullptr);   // home
    EXPECT_EQ(map.BandAt(25), nullptr);  // a gap stays empty
    // The first row after the cave. Both ends of rows are inclusive, so 40 would still be inside.
    EXPECT_EQ(map.BandAt(41), nullptr);

    const RowBand* cave = map.BandAt(30);
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->elsewhere, "Air");
    EXPECT_TRUE(cave->IsSolid(3, 34));
    EXPECT_FALSE(cave->IsSolid(3, 35));  // open from airFrom on
    EXPECT_TRUE(cave->IsSolid(49, 40));  // rock the whole way down
    EXPECT_FALSE(cave->IsSolid(4, 30));  // not a column

    ASSERT_EQ(map.fixedPlacements.size(), 2u);
    // The pair in "at" is column first, then row: [9, 18] is x 9, y 18.
    EXPECT_EQ(map.fixedPlacements[0].x, 9);
    EXPECT_EQ(map.fixedPlacements[0].y, 18);
    EXPECT_EQ(map.fixedPlacements[0].card, "BaoZhaZhuangZhi");
    EXPECT_TRUE(map.fixedPlacements[0].hidden);
    EXPECT_FALSE(map.fixedPlacements[1].hidden);
}

// Shows that the limits come from the rules passed in and are not fixed in the loader. With 40
// columns the last one is 39, so the cave's column 49 falls outside.
TEST(MapFile, TheBoardsSizeBoundsRowsColumnsAndCells) {
    // The same file on a smaller board: its cave's last column and rows no longer fit.
    const auto narrow = ReadMap(ValidMap(), "data/map.json", {&Catalogue(), 40, 120});
    ASSERT_FALSE(narrow.ok());
    EXPECT_EQ(narrow.error(),
              "data/map.json: bands[3] (rows 30 to 40) columns[1]: x must be from 0 to 39, not 49");
    // With 40 rows the last one is 39, so the cave misses by a single row, its row 40.
    const auto shallow = ReadMap(ValidMap(), "data/map.json", {&Catalogue(), 50, 40});
    ASSERT_FALSE(shallow.ok());
    EXPECT_EQ(shallow.error(),
              "data/map.json: bands[3]: rows 30 to 40 must lie in the generated rows 10 to 39");
}

// One way to break the valid map. breakIt edits the document in place, and message is the entire
// expected error, compared exactly. name becomes the end of the test's name, so it has to be
// unique in the suite and made of letters, digits or underscores.
struct MapCase {
    const char* name;
    std::function<void(json&)> breakIt;
    std::string message;
};

// The leading :: is needed: inside namespace game, a bare testing finds game::testing, where the
// helpers such as TempDir live, and not the one of GoogleTest.
class MapLoaderErrorTest : public ::testing::TestWithParam<MapCase> {};

// Builds a new valid map for each case, so one case's edit can't leak into the next and the single
// edit is what the message must be about.
TEST_P(MapLoaderErrorTest, NamesTheFileTheEntryAndTheProblem) {
    json document = ValidMap();
    GetParam().breakIt(document);
    const auto result = ReadMap(document, "data/map.json", Rules());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), GetParam().message);
}

// Labels for messages about a band whose rows have already been accepted. Errors in the rows
// themselves, such as a wrong count, reversed ends or a range off the board, come before that and
// say just "bands[1]:". A band of one row is labelled "(row 10)".
const std::string kDrawn = "data/map.json: bands[1] (rows 11 to 20)";
const std::string kCave = "data/map.json: bands[3] (rows 30 to 40)";

// The cases run from the top-level fields through rows, draws, the choice of card or draw and the
// cave's columns to the placements. The lambda at the end turns a case's name into its test name,
// so a failure shows up by name and not by index.
INSTANTIATE_TEST_SUITE_P(
    Broken, MapLoaderErrorTest,
    ::testing::Values(
        MapCase{"NoBands", [](json& d) { d.erase("bands"); }, "data/map.json: bands is missing"},
        MapCase{"BandsNotAList", [](json& d) { d["bands"] = 3; },
                "data/map.json: bands must be a list of bands, not 3"},
        MapCase{"NoPlacements", [](json& d) { d.erase("fixedPlacements"); },
                "data/map.json: fixedPlacements is missing"},
        MapCase{"UnknownTopField", [](json& d) { d["caves"] = json::array(); },
                "data/map.json: unknown field \"caves\""},
        MapCase{"BandNotAnObject", [](json& d) { d["bands"][0] = 3; },
                "data/map.json: bands[0]: must be an object {...}, not 3"},
        MapCase{"RowsOneNumber", [](json& d) { d["bands"][1]["rows"] = {11}; },
                "data/map.json: bands[1]: rows must be two whole numbers [first, last], not 1 "
                "of them"},
        MapCase{"RowsReversed",
                [](json& d) {
                    d["bands"][1]["rows"] = {20, 11};
                },
                "data/map.json: bands[1]: rows must not end (11) before they start (20)"},
        MapCase{"RowsAtHome",
                [](json& d) {
                    // The end, row 10, is allowed; the start at row 5 is what puts the band
                    // outside.
                    d["bands"][0]["rows"] = {5, 10};
                },
                "data/map.json: bands[0]: rows 5 to 10 must lie in the generated rows 10 to "
                "119"},
        MapCase{"RowsBelowTheBoard",
                [](json& d) {
                    // Row 120 is one too far: 120 rows are numbered 0 to 119.
                    d["bands"][3]["rows"] = {30, 120};
                },
                "data/map.json: bands[3]: rows 30 to 120 must lie in the generated rows 10 to "
                "119"},
        MapCase{"BandsOverlap",
                [](json& d) {
                    // Sharing one row is enough to overlap, since band 1 includes its last row,
                    // 20.
                    d["bands"][2]["rows"] = {20, 22};
                },
                "data/map.json: bands[2] (rows 20 to 22): rows overlap bands[1] (rows 11 to 20)"},
        MapCase{"LaterBandOverlapsAnEarlierOne",
                [](json& d) {
                    // Rows 10 to 40 run into bands 0, 1 and 2, and the message names band 0. A
                    // check against just the band before would not find it.
                    d["bands"][3]["rows"] = {10, 40};
                },
                "data/map.json: bands[3] (rows 10 to 40): rows overlap bands[0] (row 10)"},
        MapCase{"UnknownCardInADraw",
                [](json& d) { d["bands"][1]["cards"][1]["card"] = "YuanTei"; },
                kDrawn + " cards[1]: card \"YuanTei\" is not in the catalogue"},
        MapCase{"ThresholdsNotRising",
                [](json& d) {
                    // An equal threshold is refused as well as a falling one: after an entry up to
                    // 65, a second one up to 65 would cover no roll at all.
                    d["bands"][1]["cards"] = Draws({{65, "SuiShi"}, {65, "YuanTie"}, {99, "Air"}});
                },
                kDrawn + " cards[1]: upTo must rise above the one before (65), not 65"},
        MapCase{"ThresholdsFalling",
                [](json& d) {
                    d["bands"][1]["cards"] = Draws({{65, "SuiShi"}, {40, "YuanTie"}, {99, "Air"}});
                },
                kDrawn + " cards[1]: upTo must rise above the one before (65), not 40"},
        MapCase{"ThresholdsEndShortOfTheTop",
                [](json& d) { d["bands"][1]["cards"][1]["upTo"] = 98; },
                kDrawn + ": cards must end at upTo 99, the draw's top, not 98"},
        MapCase{"ThresholdPastTheTop", [](json& d) { d["bands"][0]["cards"][1]["upTo"] = 2; },
                "data/map.json: bands[0] (row 10) cards[1]: upTo must be at most 1, the draw's "
                "top, not 2"},
        MapCase{"ThresholdBelowZero", [](json& d) { d["bands"][0]["cards"][0]["upTo"] = -1; },
                "data/map.json: bands[0] (row 10) cards[0]: upTo must be at least 0, not -1"},
        MapCase{"ThresholdNotANumber", [](json& d) { d["bands"][1]["cards"][0]["upTo"] = "65"; },
                kDrawn + " cards[0]: upTo must be a whole number, not \"65\""},
        MapCase{"UnknownFieldInADraw", [](json& d) { d["bands"][1]["cards"][0]["weight"] = 3; },
                kDrawn + " cards[0]: unknown field \"weight\""},
        MapCase{"DrawOfNothing", [](json& d) { d["bands"][1]["draw"] = 0; },
                kDrawn + ": draw must be from 1 to 10000, not 0"},
        MapCase{"DrawWithoutCards", [](json& d) { d["bands"][1].erase("cards"); },
                kDrawn + ": cards is missing"},
        MapCase{"DrawOfNoCards", [](json& d) { d["bands"][1]["cards"] = json::array(); },
                kDrawn + ": cards must not be empty"},
        MapCase{"CardAndDraw", [](json& d) { d["bands"][2]["draw"] = 2; },
                "data/map.json: bands[2] (rows 21 to 22): has card and a draw: give either card "
                "(every cell the same) or draw and cards"},
        MapCase{"NeitherCardNorDraw", [](json& d) { d["bands"][2].erase("card"); },
                "data/map.json: bands[2] (rows 21 to 22): needs card (every cell the same) or "
                "draw and cards"},
        MapCase{"UnknownBandCard", [](json& d) { d["bands"][2]["card"] = "JinGang"; },
                "data/map.json: bands[2] (rows 21 to 22): card \"JinGang\" is not in the "
                "catalogue"},
        MapCase{"ControlCharacterInACard",
                [](json& d) { d["bands"][2]["card"] = std::string("Jin\x01"); },
                "data/map.json: bands[2] (rows 21 to 22): card holds a control character (at "
                "byte 3)"},
        MapCase{"UnknownBandField", [](json& d) { d["bands"][2]["colums"] = json::array(); },
                "data/map.json: bands[2] (rows 21 to 22): unknown field \"colums\""},
        MapCase{"ColumnOffTheBoard", [](json& d) { d["bands"][3]["columns"][1]["x"] = 50; },
                kCave + " columns[1]: x must be from 0 to 49, not 50"},
        MapCase{"ColumnOpenBelowTheBand",
                [](json& d) { d["bands"][3]["columns"][0]["airFrom"] = 42; },
                kCave + " columns[0]: airFrom must be from 30 to 41, not 42"},
        MapCase{"ColumnOpenAboveTheBand",
                [](json& d) { d["bands"][3]["columns"][0]["airFrom"] = 29; },
                kCave + " columns[0]: airFrom must be from 30 to 41, not 29"},
        MapCase{"ColumnTwice", [](json& d) { d["bands"][3]["columns"][1]["x"] = 3; },
                kCave + " columns[1]: x 3 is already the column of columns[0]"},
        MapCase{"ColumnWithoutAirFrom",
                [](json& d) { d["bands"][3]["columns"][1].erase("airFrom"); },
                kCave + " columns[1]: airFrom is missing"},
        MapCase{"NoColumns", [](json& d) { d["bands"][3]["columns"] = json::array(); },
                kCave + ": columns must not be empty"},
        MapCase{"ColumnsWithoutElsewhere", [](json& d) { d["bands"][3].erase("elsewhere"); },
                kCave + ": columns need elsewhere, the card of the cave's open cells"},
        MapCase{"ElsewhereWithoutColumns", [](json& d) { d["bands"][2]["elsewhere"] = "Air"; },
                "data/map.json: bands[2] (rows 21 to 22): elsewhere belongs to a cave: it needs "
                "columns"},
        MapCase{"UnknownElsewhere", [](json& d) { d["bands"][3]["elsewhere"] = "Aire"; },
                kCave + ": elsewhere \"Aire\" is not in the catalogue"},
        MapCase{"PlacementOffTheBoard",
                [](json& d) {
                    // Column 50 is the first one off a 50-wide board; row 18 is fine, so the
                    // column alone causes the error.
                    d["fixedPlacements"][0]["at"] = {50, 18};
                },
                "data/map.json: fixedPlacements[0]: at must be a generated cell (columns 0 to 49, "
                "rows 10 to 119)"},
        MapCase{"PlacementAtHome",
                [](json& d) {
                    // Here the column is fine and row 5 lies before row 10, the first generated
                    // one. Both cases share one message that states both ranges.
                    d["fixedPlacements"][0]["at"] = {9, 5};
                },
                "data/map.json: fixedPlacements[0]: at must be a generated cell (columns 0 to 49, "
                "rows 10 to 119)"},
        MapCase{"PlacementOfThreeNumbers",
                [](json& d) {
                    d["fixedPlacements"][0]["at"] = {9, 18, 1};
                },
                "data/map.json: fixedPlacements[0]: at must be a cell [x, y], not 3 numbers"},
        MapCase{"UnknownPlacedCard", [](json& d) { d["fixedPlacements"][1]["card"] = "Nothing"; },
                "data/map.json: fixedPlacements[1] at (25, 11): card \"Nothing\" is not in the "
                "catalogue"},
        MapCase{"PlacementWithoutCard", [](json& d) { d["fixedPlacements"][1].erase("card"); },
                "data/map.json: fixedPlacements[1] at (25, 11): card is missing"},
        MapCase{"CellPlacedTwice", [](json& d) { d["fixedPlacements"][1]["at"] = {9, 18}; },
                "data/map.json: fixedPlacements[1] at (9, 18): the cell is already placed by "
                "fixedPlacements[0]"},
        MapCase{"HiddenNotAFlag", [](json& d) { d["fixedPlacements"][0]["hidden"] = 1; },
                "data/map.json: fixedPlacements[0] at (9, 18): hidden must be true or false, not "
                "1"}),
    [](const ::testing::TestParamInfo<MapCase>& c) { return std::string(c.param.name); });

// Takes the path of a real load: the broken map is written to disk and read back by LoadContent,
// which has to pass the map's message on.
TEST(MapFile, ABrokenMapFileStopsTheContentLoadWithItsMessage) {
    testing::TempDir dir;
    // Copies the whole shipped folder so that the other files are good and the map is the one
    // broken part. The copy has to come before the write below, because copying onto an existing
    // map.json would fail.
    std::filesystem::copy(DRILLTRAIN_DATA_DIR, dir.path(),
                          std::filesystem::copy_options::recursive);
    json map = ValidMap();
    map["fixedPlacements"][1]["card"] = "NoSuchCard";
    dir.Write("map.json", map.dump());
    const auto loaded = LoadContent(dir.path());
    ASSERT_FALSE(loaded.ok());
    // Searches for the message instead of comparing the whole error, since the text in front of it
    // depends on the temporary folder.
    EXPECT_NE(loaded.error().find("map.json: fixedPlacements[1] at (25, 11): card \"NoSuchCard\" "
                                  "is not in the catalogue"),
              std::string::npos)
        << loaded.error();
}

TEST(MapFile, TheShippedMapLoadsWithTheContent) {
    const auto loaded = LoadContent(DRILLTRAIN_DATA_DIR);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    ASSERT_NE(loaded.value().map, nullptr);
    // Every generated row of the shipped board but the empty depths has its band.
    for (int y = kFirstGeneratedRow; y < 100; ++y) {
        // A failed expectation lets the loop go on, so one run lists all rows without a band, each
        // with its number.
        EXPECT_NE(loaded.value().map->BandAt(y), nullptr) << "row " << y;
    }
}

}  // namespace
}  // namespace game
