// The map's tables are data: a changed map file changes the board the game generates, and
// a broken one stops the game at start-up with one line and exit code 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::RunGame;

json ShippedMap() {
    std::ifstream file(std::string(DRILLTRAIN_DATA_DIR) + "/map.json");
    return json::parse(file);
}

/// A copy of the shipped data folder with its own map file.
std::filesystem::path DataWithMap(const std::string& folder, const json& map) {
    // Clearing the folder first keeps files of an earlier run out of the copy. The map is written
    // after the copy so that it replaces the shipped one, and the temporary stream closes at the
    // end of its statement, so the file is complete before the game reads it.
    const auto dir = scenario::ScratchDir() / folder;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(DRILLTRAIN_DATA_DIR, dir, std::filesystem::copy_options::recursive);
    std::ofstream(dir / "map.json", std::ios::binary) << map.dump(2);
    return dir;
}

// Returns a reference into the caller's map, so assigning to the result edits that map. Both ends
// of a band's range count as inside. If no band matches, the test is marked failed and the first
// band is returned only to have something to refer to.
json& BandHolding(json& map, int row) {
    for (json& band : map["bands"]) {
        if (band["rows"][0] <= row && row <= band["rows"][1]) {
            return band;
        }
    }
    ADD_FAILURE() << "no band holds row " << row;
    return map["bands"][0];
}

TEST(MapData, AChangedMapFileGivesTheBoardItDescribes) {
    json map = ShippedMap();
    BandHolding(map, 90) = {{"rows", {84, 99}}, {"card", "QiuTai"}};
    // Adds to the band in place, keeping its other keys, whereas the line above replaces a whole
    // band.
    BandHolding(map, 70)["columns"] = {{{"x", 10}, {"airFrom", 83}}};
    const auto dir = DataWithMap("changed-map", map);
    const auto r = RunGame({"--headless", "--seed", "3", "--data", dir.string(), "--script",
                            scenario::TempFile("changed-map.txt", "start\ndump\n").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = scenario::Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    const json& rows = dumps[0]["grid"]["rows"];
    const auto idAt = [&rows](int x, int y) {
        const json& cell = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        return cell.is_null() ? std::string() : cell["id"].get<std::string>();
    };
    for (int x = 0; x < 50; ++x) {
        for (int y = 84; y < 100; ++y) {
            EXPECT_EQ(idAt(x, y), "QiuTai") << "(" << x << ", " << y << ")";
        }
        for (int y = 64; y <= 82; ++y) {
            // Compares two truths, so it checks both ways: column 10 must not be air from row 64
            // to 82, and each other column must be. At (10, 82) both sides are false; at (11, 82)
            // both are true.
            EXPECT_EQ(idAt(x, y) == "Air", x != 10) << "(" << x << ", " << y << ")";
        }
    }
}

TEST(MapData, ABrokenMapFileIsOneLineAndExitCodeTwo) {
    json map = ShippedMap();
    // Starting at row 20 makes this band share rows 20 to 24 with the one that covers 16 to 24.
    BandHolding(map, 30)["rows"] = {20, 38};
    const auto dir = DataWithMap("overlapping-map", map);
    const auto r = RunGame({"--headless", "--data", dir.string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("map.json: bands[4] (rows 20 to 38): rows overlap bands[2] (rows 16 to "
                         "24)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace
