/*
 * Generates a whole board from the real catalogue and map tables and looks at the result cell by
 * cell. A test changes what it needs on the board and calls Generate, which steps frames until the
 * game has started. The grid, the views and the cards are read afterwards; what the start of the
 * game would disturb, such as the empty start cell or the state of the random generator, is read
 * from the callback at row 119, the last one. The board is 50 columns wide, and a fixed seed makes
 * the draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/core/Random.h"

namespace game::testing {
namespace {

/// Generation over the game's own catalogue, with the map routine run on the board.
class MapGenerationTest : public BoardFixture {
protected:
    // The seed goes to the base fixture, whose board draws from it. The default of 7 is repeated
    // in EachCellDrawsAtMostOnce, so the two must change together.
    explicit MapGenerationTest(std::uint64_t seed = 7) : BoardFixture(seed) {
        const Content& content = RealContent();
        board->cardCollection =
            std::make_shared<const CardCollection>(content.cards.cardCollection);
        board->authoredPlayer = content.cards.player;
        board->mapTables = content.map;
        board->mapSize = {50.0f, 120.0f};
    }

    /// Runs the map routine to its end; `onReport` sees each row as it is reported.
    void Generate(const std::function<void(int)>& onReport = {}) {
        // The routine holds this lambda across frames, so onReport is captured by copy and not by
        // reference.
        board->StartCoroutine(board->CreateMap([this, onReport](int row) {
            reports.push_back(row);
            if (onReport) {
                onReport(row);
            }
        }));
        // The game starting marks the end of generation. Rows 10 to 119 at two a frame need about
        // 55 frames, so the limit of 200 only stops a routine that never finishes from hanging the
        // run.
        for (int frame = 0; frame < 200 && !board->playerDisplay; ++frame) {
            Step();
        }
        ASSERT_TRUE(board->playerDisplay) << "the game never started";
    }

    std::string IdAt(int x, int y) const {
        const CardPtr card = board->GetCard(static_cast<float>(x), static_cast<float>(y));
        return card != nullptr ? card->id : std::string();
    }

    std::vector<int> reports;
};

TEST_F(MapGenerationTest, TheStartCellStaysEmptyAndTheColumnAboveItIsFixed) {
    bool startCellEmpty = false;
    Generate([&](int row) {
        // Looked at before the game starts and puts the player there.
        if (row == 119) {
            startCellEmpty = board->GetCard(25.0f, 16.0f) == nullptr;
        }
    });
    EXPECT_TRUE(startCellEmpty);
    const std::vector<std::string> column = {"YuanTie", "Air",    "SuiShi",
                                             "YuanTie", "SuiShi", "SuiShi"};
    // Row 16 is the start cell, so these six rows are the ones directly above it; index 0 of the
    // list is row 10.
    for (int y = 10; y <= 15; ++y) {
        EXPECT_EQ(IdAt(25, y), column[static_cast<std::size_t>(y - 10)]) << "row " << y;
    }
}

TEST_F(MapGenerationTest, TheDevicesLieFaceDownAndHiddenInTheirPockets) {
    Generate();
    for (const auto& [x, id] :
         {std::pair{9, "BaoZhaZhuangZhi2"}, std::pair{34, "BaoZhaZhuangZhi"}}) {
        const CardPtr device = board->GetCard(static_cast<float>(x), 18.0f);
        ASSERT_NE(device, nullptr) << id;
        EXPECT_EQ(device->id, id);
        EXPECT_TRUE(Is<ApparatusCard>(device));
        EXPECT_EQ(device->status, CardStatus::Back);
        EXPECT_TRUE(device->isHide);
        // Match returns the catalogue's own record. The placed device must be a different object,
        // or turning or uncovering it would change the catalogue too.
        EXPECT_NE(device, board->cardCollection->Match(id));
    }
    // The pockets are hidden air.
    EXPECT_EQ(IdAt(9, 19), "Air");
    EXPECT_TRUE(board->GetCard(9.0f, 19.0f)->isHide);
}

TEST_F(MapGenerationTest, BandsWallCaveAndEmptyDepths) {
    Generate();
    for (int x = 0; x < 50; ++x) {
        EXPECT_EQ(IdAt(x, 40), "JinGangShi") << "column " << x;
        EXPECT_EQ(IdAt(x, 41), "JinGangShi") << "column " << x;
        // Rows from 100 down hold no card at all, which is not the same as the hidden "Air" cards
        // found higher up.
        for (int y = 100; y < 120; ++y) {
            EXPECT_EQ(board->cardGrid().At(x, y), nullptr) << "(" << x << ", " << y << ")";
        }
    }
    // Rows 64 to 82 are the cave. A rock column stands from row 64 to just above its limit: column
    // 17 is rock at 64 and 65 and air from 66, column 47 is rock down to 81. Column 18 has no
    // rock, so it is air throughout.
    for (int y = 64; y <= 82; ++y) {
        EXPECT_EQ(IdAt(17, y) != "Air", y < 66) << "column 17, row " << y;
        EXPECT_EQ(IdAt(47, y) != "Air", y < 82) << "column 47, row " << y;
        EXPECT_EQ(IdAt(18, y), "Air") << "row " << y;
    }
    const std::set<std::string> caveRock = {"JuanShi", "YunMu", "HaiSha", "WhiteLightStone",
                                            "SkullLightStone"};
    EXPECT_TRUE(caveRock.count(IdAt(17, 64)) == 1) << IdAt(17, 64);
}

// Fills a list with copies that carry the given stack size. The source holds shared pointers, so
// setting stackCount on its elements would change the real content that other tests read.
template <class T>
void CloneList(const std::vector<std::shared_ptr<T>>& from, std::vector<std::shared_ptr<T>>& to,
               int stackCount) {
    for (const auto& card : from) {
        to.push_back(CloneAs<T>(*card));
        to.back()->stackCount = stackCount;
    }
}

TEST_F(MapGenerationTest, EveryPlacedCardIsACopyInAStackOfOne) {
    // Authored stacks of 7 must still be placed one card at a time.
    const CardCollection& real = RealContent().cards.cardCollection;
    auto stacks = std::make_shared<CardCollection>();
    CloneList(real.objectCards, stacks->objectCards, 7);
    CloneList(real.upgradeCards, stacks->upgradeCards, 7);
    CloneList(real.carriageCards, stacks->carriageCards, 7);
    CloneList(real.craftingCards, stacks->craftingCards, 7);
    CloneList(real.apparatusCards, stacks->apparatusCards, 7);
    board->cardCollection = stacks;
    Generate();

    int placed = 0;
    for (int x = 0; x < 50; ++x) {
        for (int y = 10; y < 100; ++y) {
            const CardPtr card = board->cardGrid().At(x, y);
            // By now the player stands in the start cell; that card was not placed by the map
            // routine and is left out of the count.
            if (card == nullptr || Is<PlayerCard>(card)) {
                continue;
            }
            ++placed;
            EXPECT_EQ(card->stackCount, 1) << card->id << " at (" << x << ", " << y << ")";
            EXPECT_EQ(card->pos, (engine::Vector2{static_cast<float>(x), static_cast<float>(y)}));
            EXPECT_NE(card, stacks->Match(card->id)) << "an authored record was placed";
        }
    }
    // Everything but the start cell is filled down to row 99 (hidden air included).
    EXPECT_EQ(placed, 50 * 90 - 1);
}

TEST_F(MapGenerationTest, EveryPlacedCardHasAnInitialisedViewAtItsCell) {
    Generate();
    std::vector<CardDisplay*> views;
    // One view is expected for each placed card: 50 columns by 90 rows, less the start cell, is
    // 4499.
    layoutObject->GetComponentsInChildren(views);
    EXPECT_EQ(views.size(), static_cast<std::size_t>(50 * 90 - 1));
    for (CardDisplay* view : views) {
        ASSERT_NE(view->card, nullptr);
        // A single listener shows the view was bound to its card once: none would mean it was
        // never initialised, two that it was bound twice.
        EXPECT_EQ(view->card->UpdateCard.Count(), 1u) << view->card->id;
        const engine::Vector2 expected = board->PosCconversion(view->card->pos);
        EXPECT_FLOAT_EQ(view->transform().localPosition().x, expected.x);
        EXPECT_FLOAT_EQ(view->transform().localPosition().y, expected.y);
    }
}

/// The draws the row-band tables call for, in cell order: every cell of a drawing row
/// once, except the fixed placements and the start cell; in the cave only rock draws.
std::vector<int> ExpectedDrawBounds(const CardManager& board, int width, int rows) {
    // These rows choose between two outcomes; other drawing rows draw out of 100.
    const std::set<int> coinRows = {10, 25, 39, 60, 83};
    // Gives the first air row of a rock column in the cave. Columns not listed get 0, which makes
    // every cave row of theirs count as air.
    const auto caveLimit = [](int x) {
        const std::vector<std::pair<int, int>> columns = {
            {5, 76},  {9, 79},  {13, 72}, {16, 68}, {17, 66}, {22, 74}, {26, 79},
            {27, 80}, {32, 77}, {35, 70}, {40, 75}, {41, 79}, {46, 81}, {47, 82}};
        for (const auto& [column, limit] : columns) {
            if (column == x) {
                return limit;
            }
        }
        return 0;
    };
    std::vector<int> bounds;
    for (int y = 10; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool fixed =
                board.GetReplaceCard({static_cast<float>(x), static_cast<float>(y)}) != nullptr;
            // None of these cells may use up a draw: fixed placements, the start cell, the two
            // wall rows made of one card, and the empty depths.
            if (fixed || (x == 25 && y == 16) || y == 40 || y == 41 || y >= 100) {
                continue;
            }
            // Column 17 has limit 66, so its rows 64 and 65 draw while 66 to 82 do not; column 18
            // has limit 0 and never draws here.
            if (y >= 64 && y <= 82 && y >= caveLimit(x)) {
                continue;
            }
            bounds.push_back(coinRows.count(y) == 1 ? 2 : 100);
        }
    }
    return bounds;
}

TEST_F(MapGenerationTest, EachCellDrawsAtMostOnce) {
    std::uint64_t afterMap = 0;
    // The next number is taken at the last report, before the game starts, so that nothing the
    // game itself may draw can shift it.
    Generate([&](int row) {
        if (row == 119) {
            afterMap = static_cast<std::uint64_t>(board->model().random().Range(0, 1 << 30));
        }
    });
    // The same seed, drawn exactly as the tables say, is at the same place afterwards.
    engine::Random reference(7);
    // Each draw moves the generator on, so one draw too many or too few during generation would
    // leave the two generators at different places and the wide final draws would almost surely
    // differ.
    for (int bound : ExpectedDrawBounds(*board, 50, 120)) {
        reference.Range(0, bound);
    }
    EXPECT_EQ(afterMap, static_cast<std::uint64_t>(reference.Range(0, 1 << 30)));
}

class ShowAllMapTest : public MapGenerationTest {};

TEST_F(ShowAllMapTest, EveryPlacedCardStartsUncoveredAndAirVanishes) {
    // The flag has to be set before Generate, since cards are uncovered as part of the map being
    // built.
    board->showAllMap = true;
    Generate();
    int air = 0;
    for (int x = 0; x < 50; ++x) {
        for (int y = 10; y < 100; ++y) {
            const CardPtr card = board->cardGrid().At(x, y);
            if (card == nullptr) {
                continue;
            }
            // The player's card in the start cell is checked here too, as this loop does not skip
            // it.
            EXPECT_FALSE(card->isHide) << card->id << " at (" << x << ", " << y << ")";
            air += card->id == "Air" ? 1 : 0;
        }
    }
    EXPECT_EQ(air, 0);
    EXPECT_EQ(board->GetCard(25.0f, 11.0f), nullptr);  // fixed air, uncovered: empty
    const CardPtr device = board->GetCard(9.0f, 18.0f);
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->isHide);
    EXPECT_EQ(device->status, CardStatus::Back);  // uncovered, still face down
}

// Runs the same fixture once for each seed. GetParam can be used in the constructor because gtest
// sets the parameter before it creates the test object.
class SeededMapTest : public MapGenerationTest,
                      public ::testing::WithParamInterface<std::uint64_t> {
protected:
    SeededMapTest() : MapGenerationTest(GetParam()) {}
};

TEST_P(SeededMapTest, TheStartCellIsEmptyAndTheColumnFixedWhateverTheDraws) {
    bool startCellEmpty = false;
    // Fixed cells must come out alike under any seed, so only those are compared here; drawn cells
    // differ from seed to seed.
    Generate([&](int row) {
        if (row == 119) {
            startCellEmpty = board->GetCard(25.0f, 16.0f) == nullptr;
        }
    });
    EXPECT_TRUE(startCellEmpty);
    EXPECT_EQ(IdAt(25, 10), "YuanTie");
    EXPECT_EQ(IdAt(25, 11), "Air");
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededMapTest, ::testing::Values(1u, 2u, 3u, 99u));

}  // namespace
}  // namespace game::testing
