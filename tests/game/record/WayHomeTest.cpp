// The fuel of the way home, against boards worked out by hand.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/record/CarriageCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/WayHome.h"

namespace game {
namespace {

/// A board drawn in text from row `top` down, on a grid 7 cells wide with rock below the
/// drawing and open sky above it: "." empty, "P" the
/// player, "T" a member of the train, "C" a carriage standing on the board, "g" gravel
/// (needs strength 0, wears 2), "s" stone (needs 1, wears 3), "X" rock no drill of
/// strength 1 to 3 cuts (needs 5).
struct DrawnBoard {
    CardGrid grid{7, 30};
    GridCell player;
    std::vector<const Card*> train;
};

CardPtr Object(int required, int wear) {
    auto card = std::make_shared<ObjectCard>();
    card->requiredExcavation = required;
    card->excavationCount = wear;
    return card;
}

DrawnBoard Draw(int top, const std::vector<std::string>& rows) {
    DrawnBoard board;
    // Below the drawing the board is solid rock, so that no way runs round it.
    for (int y = top; y < board.grid.height(); ++y) {
        for (int x = 0; x < board.grid.width(); ++x) {
            board.grid.At(x, y) = Object(5, 1);
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const int x = static_cast<int>(c);
            const int y = top + static_cast<int>(r);
            CardPtr card;
            switch (rows[r][c]) {
                case 'P':
                    card = std::make_shared<CarriageCard>();
                    board.player = {x, y};
                    break;
                case 'T':
                    card = std::make_shared<CarriageCard>();
                    board.train.push_back(card.get());
                    break;
                case 'C':
                    card = std::make_shared<CarriageCard>();
                    break;
                case 'g':
                    card = Object(0, 2);
                    break;
                case 's':
                    card = Object(1, 3);
                    break;
                case 'X':
                    card = Object(5, 1);
                    break;
                default:
                    break;
            }
            board.grid.At(x, y) = card;
        }
    }
    board.train.insert(board.train.begin(), board.grid.At(board.player.x, board.player.y).get());
    return board;
}

std::optional<int> Fuel(const DrawnBoard& board, DiggingPower power) {
    return WayHomeFuel(board.grid, board.player, power, board.train);
}

TEST(WayHome, FuelOfHandWorkedBoards) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;  // from row 9, the last surface row, down
        DiggingPower power;
        std::optional<int> fuel;
    };
    const Case cases[] = {
        {"an open shaft up from row 14 costs nothing",
         {"XX.XXXX", "XX.XXXX", "XX.XXXX", "XX.XXXX", "XX.XXXX", "XXPXXXX"},
         {1, 5},
         0},
        {"a shaft of three gravel cards: one paid dig each",
         {"XX.XXXX", "XXgXXXX", "XXgXXXX", "XXgXXXX", "XXPXXXX"},
         {1, 5},
         15},
        {"stone wears 3 at a cut of 1, 2 at a cut of 2: three digs or two",
         {"XX.XXXX", "XXsXXXX", "XXPXXXX"},
         {1, 4},
         12},
        {"the same stone to a drill of strength 2", {"XX.XXXX", "XXsXXXX", "XXPXXXX"}, {2, 4}, 8},
        {"a detour through the open side shaft beats digging two stones",
         {"XX.X.XX", "XXsX.XX", "XXsX.XX", "XXP..XX"},
         {1, 5},
         0},
        {"the detour costs a gravel card, still cheaper than the stones",
         {"XX.X.XX", "XXsX.XX", "XXsX.XX", "XXPg.XX"},
         {1, 5},
         5},
        {"the surface row itself may need a dig", {"XXgXXXX", "XX.XXXX", "XXPXXXX"}, {1, 5}, 5},
        {"sealed in rock the drill cannot cut: no way",
         {"XX.XXXX", "XXXXXXX", "XXPXXXX", "XXXXXXX"},
         {1, 5},
         std::nullopt},
        {"a stronger drill cuts the same rock", {"XX.XXXX", "XXXXXXX", "XXPXXXX"}, {5, 5}, 5},
        {"a station above is not dug: no way",
         {"XX.XXXX", "XXCXXXX", "XXPXXXX"},
         {1, 5},
         std::nullopt},
        {"the train fills the shaft above: dig round it",
         {"XX..XXX", "XXTgXXX", "XXTgXXX", "XXPgXXX"},
         {1, 5},
         15},
        {"an engine that burns nothing digs for nothing",
         {"XX.XXXX", "XXgXXXX", "XXPXXXX"},
         {1, 0},
         0},
    };
    for (const Case& c : cases) {
        const DrawnBoard board = Draw(9, c.rows);
        EXPECT_EQ(Fuel(board, c.power), c.fuel) << c.what;
    }
}

TEST(WayHome, OnTheSurfaceTheWayIsFree) {
    const DrawnBoard board = Draw(8, {"gggPggg", "ggggggg"});
    EXPECT_EQ(Fuel(board, {1, 5}), 0);
}

TEST(WayHome, AStartOffTheGridHasNoWay) {
    const DrawnBoard board = Draw(12, {"..P...."});
    EXPECT_EQ(WayHomeFuel(board.grid, {-1, 12}, {1, 5}, board.train), std::nullopt);
    EXPECT_EQ(WayHomeFuel(board.grid, {3, 30}, {1, 5}, board.train), std::nullopt);
}

TEST(WayHome, ClearingFuelOfOneCard) {
    struct Case {
        int required, wear, strength, fuelPerDig;
        std::optional<int> fuel;
    };
    const Case cases[] = {
        {0, 2, 1, 5, 5},             // cut 2: one dig
        {1, 3, 1, 5, 15},            // cut 1: three digs
        {1, 3, 3, 5, 5},             // cut 3: one dig
        {2, 1, 1, 5, std::nullopt},  // too weak: free digs that never break it
        {2, 0, 1, 5, 0},             // broken by a blast: the free dig picks it up
        {0, 7, 2, 2, 6},             // cut 3: digs 3, 3, 1
        {0, 1000000000, 1, 5, std::numeric_limits<int>::max()},  // held at the top
    };
    for (const Case& c : cases) {
        auto card = std::make_shared<ObjectCard>();
        card->requiredExcavation = c.required;
        card->excavationCount = c.wear;
        EXPECT_EQ(ClearingFuel(*card, {c.strength, c.fuelPerDig}), c.fuel)
            << c.required << " " << c.wear << " " << c.strength;
    }
    EXPECT_EQ(ClearingFuel(CarriageCard(), {9, 5}), std::nullopt);
}

TEST(WayHome, RowsToSurface) {
    EXPECT_EQ(RowsToSurface(9), 0);
    EXPECT_EQ(RowsToSurface(3), 0);
    EXPECT_EQ(RowsToSurface(10), 1);
    EXPECT_EQ(RowsToSurface(99), 90);
}

}  // namespace
}  // namespace game
