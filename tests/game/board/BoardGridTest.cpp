/*
 * Checks the board component's grid on a 50 by 120 board: which board is the shared instance, how
 * cells scale to positions, how reads and writes treat places off the board, catalogue lookup, and
 * the table of fixed placements. The tests put records in through Put, which touches the grid
 * alone, or Spawn, which makes a view as well, then read them back through GetCard or the raw
 * grid. The instance pointer and the log are global, so checks on the log rely on the fixture
 * emptying it before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"

namespace game::testing {
namespace {

class BoardGridTest : public BoardFixture {
protected:
    BoardGridTest() { MakeBoard(50, 120); }

    // Counts through the raw grid rather than GetCard, whose clamping could hide a card that
    // landed in the wrong cell.
    int CardsOnBoard() const {
        int count = 0;
        for (int x = 0; x < board->cardGrid().width(); ++x) {
            for (int y = 0; y < board->cardGrid().height(); ++y) {
                count += board->cardGrid().At(x, y) != nullptr ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(BoardGridTest, WakingSetsTheInstanceAndOnlyTheInstanceClearsIt) {
    EXPECT_EQ(CardManager::instance, board);
    EXPECT_EQ(board->maxExcavationCount, 3);
    {
        engine::Scene other;
        auto tree = engine::GameObject::CreateDetached("Other");
        auto& second = tree->AddComponent<CardManager>();
        other.Adopt(std::move(tree));
        EXPECT_EQ(CardManager::instance, &second);
        // Put back by hand, so that the second board is destroyed at the end of this block while
        // the pointer names another.
        CardManager::instance = board;
    }
    // The second board went away while it was not the instance.
    EXPECT_EQ(CardManager::instance, board);
    {
        // Here the newcomer is still the instance when its scene goes, so the pointer becomes
        // null; it does not return to the first board, though that one is alive.
        engine::Scene other;
        auto tree = engine::GameObject::CreateDetached("Other");
        tree->AddComponent<CardManager>();
        other.Adopt(std::move(tree));
    }
    EXPECT_EQ(CardManager::instance, nullptr);
}

// Each axis is the index times the card size plus the index times the spacing: cell (3, 10) gives
// (1.23, -6.1).
TEST_F(BoardGridTest, PositionsScaleByCardSizeAndSpacing) {
    const engine::Vector2 at = board->PosCconversion({3.0f, 10.0f});
    EXPECT_FLOAT_EQ(at.x, 3.0f * 0.38f + 3.0f * 0.03f);
    EXPECT_FLOAT_EQ(at.y, 10.0f * -0.56f + 10.0f * -0.05f);
}

struct ClampCase {
    engine::Vector2 asked;
    engine::Vector2 read;
};

// Positions are cut to whole cells and held to the board's range, so 2.9 reads column 2 and 57
// reads column 49. The 1e20 case needs the limit applied before the conversion to int, which is
// undefined for a value that large.
TEST_F(BoardGridTest, ReadsOffTheBoardReadTheNearestEdgeCell) {
    const std::vector<ClampCase> cases = {
        {{-3.0f, 4.0f}, {0.0f, 4.0f}},       {{57.0f, 130.0f}, {49.0f, 119.0f}},
        {{2.9f, 4.9f}, {2.0f, 4.0f}},        {{-0.5f, 7.0f}, {0.0f, 7.0f}},
        {{50.0f, 0.0f}, {49.0f, 0.0f}},      {{1e20f, -1e20f}, {49.0f, 0.0f}},
        {{49.99f, 119.99f}, {49.0f, 119.0f}}};
    for (const ClampCase& c : cases) {
        auto card = Put("SuiShi", c.read.x, c.read.y);
        EXPECT_EQ(board->GetCard(c.asked.x, c.asked.y), card)
            << "(" << c.asked.x << ", " << c.asked.y << ")";
        EXPECT_EQ(board->GetCard(c.asked), card) << "(" << c.asked.x << ", " << c.asked.y << ")";
        // Two cases share the cell (49, 119); clearing it means a read can find only the card its
        // own case placed.
        board->RemoveCardGrid(c.read);
    }
}

TEST_F(BoardGridTest, NoGridReadsAsEmpty) {
    // A 0 by 0 grid has no edge cell to clamp to, so the read has to answer null before it indexes
    // anything.
    board->model().Reset(0, 0);
    EXPECT_EQ(board->GetCard(3.0f, 3.0f), nullptr);
    Put("SuiShi", 3.0f, 3.0f);  // ignored: nothing is on the board before the map
    EXPECT_EQ(board->GetCard(3.0f, 3.0f), nullptr);
}

// Writes are dropped where reads would clamp: row -0.5 reads as row 0, but a card written there
// must not end up in row 0.
TEST_F(BoardGridTest, WritesOffTheBoardChangeNothing) {
    for (const engine::Vector2 pos :
         {engine::Vector2{-1.0f, 4.0f}, engine::Vector2{50.0f, 4.0f}, engine::Vector2{4.0f, -0.5f},
          engine::Vector2{4.0f, 120.0f}}) {
        Put("SuiShi", pos.x, pos.y);
        EXPECT_EQ(CardsOnBoard(), 0) << "(" << pos.x << ", " << pos.y << ")";
    }
    auto edge = Put("SuiShi", 49.0f, 4.0f);
    EXPECT_EQ(board->cardGrid().At(49, 4), edge);
    EXPECT_EQ(CardsOnBoard(), 1);

    // Clearing off the board does not clear the edge cell the read would clamp to.
    board->RemoveCardGrid({50.0f, 4.0f});
    EXPECT_EQ(board->cardGrid().At(49, 4), edge);
}

TEST_F(BoardGridTest, AWriteReplacesTheCellAndAClearEmptiesItWhateverItHolds) {
    CardDisplay* firstView = Spawn("SuiShi", 4.0f, 4.0f);
    ASSERT_NE(firstView, nullptr);
    auto second = Put("YuanTie", 4.0f, 4.0f);
    EXPECT_EQ(board->GetCard(4.0f, 4.0f), second);
    // A frame runs first, so that a removal put off until the next step would show too.
    Step();
    // The first card's view stays in the scene.
    EXPECT_TRUE(engine::Ref<CardDisplay>(firstView));

    board->RemoveCardGrid({4.0f, 4.0f});
    EXPECT_EQ(board->GetCard(4.0f, 4.0f), nullptr);
}

TEST_F(BoardGridTest, CatalogueLookupSearchesTheListsInOrderByIdOrName) {
    // "SuiShi-name" is an object card's name; make it also a later carriage's id.
    catalogue->carriageCards.push_back(Authored<CarriageCard>("SuiShi-name"));
    EXPECT_EQ(board->GetCardSO("Air"), catalogue->objectCards[0]);
    EXPECT_EQ(board->GetCardSO("YuanTieZuan-name"), catalogue->upgradeCards[0]);
    // An earlier list's name beats a later list's id, so ids and names are compared in the same
    // pass; trying every id first would return the carriage.
    EXPECT_EQ(board->GetCardSO("SuiShi-name"), catalogue->objectCards[1]);
    EXPECT_EQ(board->GetCardSO("BaoZhaZhuangZhi2"), catalogue->apparatusCards[1]);
    EXPECT_TRUE(engine::Debug::Lines().empty());

    EXPECT_EQ(board->GetCardSO("NoSuchCard"), nullptr);
    ASSERT_EQ(engine::Debug::Lines().size(), 1u);
    EXPECT_EQ(engine::Debug::Lines()[0].text, "未找到资源：NoSuchCard");
}

// The comparison is strict and uses the fraction: 43 gives 0 but 43.5 gives 1, so the row must not
// be cut to a whole number first.
TEST_F(BoardGridTest, GravityStartsAboveRow43) {
    EXPECT_EQ(board->GetGravity(43.0f), 0);
    EXPECT_EQ(board->GetGravity(43.5f), 1);
    EXPECT_EQ(board->GetGravity(44.0f), 1);
    EXPECT_EQ(board->GetGravity(-1.0f), 0);
}

TEST_F(BoardGridTest, TheDumpWritesOneLinePerRowFromTheLastRow) {
    MakeBoard(3, 2);
    Put("SuiShi", 0.0f, 1.0f);
    board->DebugCardGrid();
    const auto& lines = engine::Debug::Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "第1行: 1 0 0 ");
    EXPECT_EQ(lines[1].text, "第0行: 0 0 0 ");
}

TEST_F(BoardGridTest, FixedPlacementsAnswerByCellFirstListedFirst) {
    // The cells come from the game's own tables and the cards from the small catalogue, so the
    // tables must be set before SetReplaceCard reads them.
    board->mapTables = RealContent().map;
    board->SetReplaceCard();
    const CardPtr airAt = board->GetReplaceCard({25.0f, 11.0f});
    EXPECT_EQ(airAt, catalogue->objectCards[0]);  // the authored record itself

    const CardPtr device = board->GetReplaceCard({9.0f, 18.0f});
    ASSERT_NE(device, nullptr);
    EXPECT_NE(device, catalogue->apparatusCards[1]);  // a prepared copy
    EXPECT_EQ(device->id, "BaoZhaZhuangZhi2");
    EXPECT_EQ(device->status, CardStatus::Back);
    EXPECT_TRUE(device->isHide);
    EXPECT_TRUE(Is<ApparatusCard>(device));
    EXPECT_EQ(board->GetReplaceCard({34.0f, 18.0f})->id, "BaoZhaZhuangZhi");

    // Filling the table again lists every cell twice: the first entry answers.
    board->SetReplaceCard();
    EXPECT_EQ(board->GetReplaceCard({9.0f, 18.0f}), device);
    EXPECT_EQ(board->GetReplaceCard({9.0f, 17.0f}), nullptr);
    // Cells are matched exactly, unlike GetCard, which would cut 9.5 down to column 9.
    EXPECT_EQ(board->GetReplaceCard({9.5f, 18.0f}), nullptr);
}

TEST_F(BoardGridTest, APlacementByIdLooksTheCardUpThroughTheInstance) {
    const CardManager::ReplaceCard byId(1.0f, 2.0f, "YuanTie");
    EXPECT_EQ(byId.card, catalogue->objectCards[2]);
    EXPECT_EQ(byId.pos, (engine::Vector2{1.0f, 2.0f}));
    // An unknown id leaves the placement with a null card and a line in the log, so users of the
    // table have to expect null.
    const CardManager::ReplaceCard missing(1.0f, 2.0f, "Nothing");
    EXPECT_EQ(missing.card, nullptr);
    EXPECT_TRUE(engine::Debug::Contains("未找到资源：Nothing"));
}

}  // namespace
}  // namespace game::testing
