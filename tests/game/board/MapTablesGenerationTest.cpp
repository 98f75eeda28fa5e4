// The generator builds the board the loaded map tables describe: the shipped tables and
// changed ones alike, cell for cell and draw for draw.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/core/Random.h"
#include "game/content/MapTables.h"

namespace game::testing {
namespace {

// With the shipped tables the rows from 100 to 119 are empty, so this height also compares the
// depths below the last filled row.
constexpr int kWidth = 50;
constexpr int kRows = 120;

using Grid = std::vector<std::vector<std::string>>;  // [y][x], "" for an empty cell

/// The board the tables give a seed, read off the data alone: cells in row order, the
/// start cell empty, a fixed placement before the band, one draw for each drawn cell.
Grid ExpectedBoard(const MapTables& tables, std::uint64_t seed) {
    // Starts from the board's own seed. The result of a draw depends on how many came before it,
    // so the loops must visit the cells in the generator's order, row by row and left to right.
    engine::Random random(seed);
    Grid grid(kRows, std::vector<std::string>(kWidth));
    for (int y = kFirstGeneratedRow; y < kRows; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::string& cell = grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            // Skipped before anything is drawn: a draw spent here would shift every later drawn
            // cell.
            if (x == 25 && y == 16) {
                continue;
            }
            const FixedPlacement* fixed = nullptr;
            // If two placements name the same cell, the first in the list counts.
            for (const FixedPlacement& placement : tables.fixedPlacements) {
                if (fixed == nullptr && placement.x == x && placement.y == y) {
                    fixed = &placement;
                }
            }
            const RowBand* band = tables.BandAt(y);
            // The order of these cases matters. A fixed placement wins over its band and takes no
            // draw, and it also works in a row that no band holds. The missing band must be ruled
            // out before IsSolid is asked, and only solid cells of a band with draws reach the
            // generator.
            if (fixed != nullptr) {
                cell = fixed->card;
            } else if (band == nullptr) {
                cell.clear();
            } else if (!band->IsSolid(x, y)) {
                cell = band->elsewhere;
            } else if (band->draws == 0) {
                cell = band->card;
            } else {
                const int draw = random.Range(0, band->draws);
                // The first entry whose upTo is not below the draw gives the card, and the check
                // for an empty cell keeps later entries from replacing it. With the entries {2,
                // "QiuTai"} and {3, "NingTu"}, draws 0 to 2 give QiuTai and 3 gives NingTu.
                for (const BandDraw& entry : band->table) {
                    if (cell.empty() && draw <= entry.upTo) {
                        cell = entry.card;
                    }
                }
            }
        }
    }
    return grid;
}

class MapTablesGenerationTest : public BoardFixture {
protected:
    // The seed is kept besides being handed to the base, because ExpectBoardOf replays the draws
    // from it.
    explicit MapTablesGenerationTest(std::uint64_t seed = 11) : BoardFixture(seed), seed_(seed) {
        const Content& content = RealContent();
        board->cardCollection =
            std::make_shared<const CardCollection>(content.cards.cardCollection);
        board->authoredPlayer = content.cards.player;
        board->mapSize = {static_cast<float>(kWidth), static_cast<float>(kRows)};
    }

    void Generate(std::shared_ptr<const MapTables> tables) {
        // The tables must be in place before the routine is started. They may be null, which
        // leaves the generated rows empty but still lets the game start.
        board->mapTables = std::move(tables);
        board->StartCoroutine(board->CreateMap({}));
        for (int frame = 0; frame < 200 && !board->playerDisplay; ++frame) {
            Step();
        }
        ASSERT_TRUE(board->playerDisplay) << "the game never started";
    }

    std::string IdAt(int x, int y) const {
        const CardPtr card = board->cardGrid().At(x, y);
        // The player stands in the start cell once the game runs. Reading that card as no card
        // matches the expected grid, which leaves the cell empty.
        return card != nullptr && !Is<PlayerCard>(card) ? card->id : std::string();
    }

    void ExpectBoardOf(const MapTables& tables) {
        const Grid expected = ExpectedBoard(tables, seed_);
        int differences = 0;
        for (int y = kFirstGeneratedRow; y < kRows; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::string& want =
                    expected[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                // The counter goes up for every wrong cell, but only the first five are described,
                // since one misplaced draw can upset thousands of cells after it. With 12 wrong
                // cells there are five messages, and the check below fails with the total.
                if (IdAt(x, y) != want && ++differences <= 5) {
                    ADD_FAILURE() << "(" << x << ", " << y << "): " << IdAt(x, y) << " where the "
                                  << "tables give " << (want.empty() ? "no card" : want);
                }
            }
        }
        EXPECT_EQ(differences, 0);
    }

    // Returns a copy, so a test can edit it without touching the loaded content.
    static MapTables Shipped() { return *RealContent().map; }

    // The reference points into tables.bands, so it must not be used after bands are added or
    // erased. A row that no band holds fails the test but still returns the first band, so the
    // list must not be empty.
    static RowBand& BandOf(MapTables& tables, int row) {
        for (RowBand& band : tables.bands) {
            if (band.HoldsRow(row)) {
                return band;
            }
        }
        ADD_FAILURE() << "no band holds row " << row;
        return tables.bands.front();
    }

    std::uint64_t seed_;
};

TEST_F(MapTablesGenerationTest, TheShippedTablesGiveTheirBoard) {
    Generate(RealContent().map);
    ExpectBoardOf(*RealContent().map);
}

class SeededTablesTest : public MapTablesGenerationTest,
                         public ::testing::WithParamInterface<std::uint64_t> {
protected:
    SeededTablesTest() : MapTablesGenerationTest(GetParam()) {}
};

TEST_P(SeededTablesTest, TheShippedTablesGiveTheirBoardWhateverTheSeed) {
    Generate(RealContent().map);
    ExpectBoardOf(*RealContent().map);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededTablesTest, ::testing::Values(2u, 42u, 123456789u));

TEST_F(MapTablesGenerationTest, ChangedTablesChangeTheBoard) {
    MapTables tables = Shipped();
    // The cave's rock stands in two new columns, one of them rock the whole way down.
    BandOf(tables, 70).columns = {{20, 70}, {30, 83}};
    // The wall is ice, the deepest band draws from four outcomes, rows 61 to 63 go empty.
    BandOf(tables, 40).card = "BingShi";
    // All edits through this reference come before the erase below, which moves the bands in the
    // vector.
    RowBand& deep = BandOf(tables, 90);
    deep.draws = 4;
    deep.table = {{2, "QiuTai"}, {3, "NingTu"}};
    std::erase_if(tables.bands, [](const RowBand& band) { return band.HoldsRow(62); });
    // A third pocket's device, and no fixed column over the start.
    std::erase_if(tables.fixedPlacements, [](const FixedPlacement& p) { return p.x == 25; });
    // Row 50 lies in a band of its own, so this placement also shows that a fixed card goes before
    // the band.
    tables.fixedPlacements.push_back({5, 50, "ZhongLiZhaDan", true});
    Generate(std::make_shared<const MapTables>(tables));

    ExpectBoardOf(tables);
    // The checks from here on name cells outright. They do not rest on ExpectedBoard, so a
    // misreading of the tables shared by it and the generator would still show.
    for (int y = 64; y <= 82; ++y) {
        EXPECT_EQ(IdAt(47, y), "Air") << "the old deep column, row " << y;
        EXPECT_EQ(IdAt(20, y) == "Air", y >= 70) << "column 20, row " << y;
        EXPECT_NE(IdAt(30, y), "Air") << "column 30, row " << y;
    }
    for (int x = 0; x < kWidth; ++x) {
        EXPECT_EQ(IdAt(x, 40), "BingShi") << "column " << x;
        EXPECT_EQ(IdAt(x, 62), "") << "column " << x;
        for (int y = 84; y < 100; ++y) {
            EXPECT_TRUE(IdAt(x, y) == "QiuTai" || IdAt(x, y) == "NingTu") << IdAt(x, y);
        }
    }
    const CardPtr device = board->cardGrid().At(5, 50);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->id, "ZhongLiZhaDan");
    EXPECT_EQ(device->status, CardStatus::Back);
    EXPECT_TRUE(device->isHide);
}

TEST_F(MapTablesGenerationTest, WithoutTablesTheGeneratedRowsStayEmpty) {
    // Generate also asserts that the game started, so missing tables must not stop the routine;
    // the player's own card reads as empty through IdAt.
    Generate(nullptr);
    for (int y = kFirstGeneratedRow; y < kRows; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            EXPECT_EQ(IdAt(x, y), "") << "(" << x << ", " << y << ")";
        }
    }
}

}  // namespace
}  // namespace game::testing
