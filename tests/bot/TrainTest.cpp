// The bot's model of the train: steps, falls in the gravity zone and what holds it.

#include <gtest/gtest.h>

#include <set>

#include "bot/Train.h"

namespace {

using bot::Pos;
using bot::Train;

/// Cards at the listed cells, nothing elsewhere.
bot::Holds CardsAt(std::set<std::pair<int, int>> cells) {
    return [cells](Pos p) { return cells.count({p.x, p.y}) > 0; };
}

TEST(BotTrain, AStepPullsEachMemberIntoTheCellOfTheOneAhead) {
    Train t{{{5, 50}, {4, 50}, {4, 49}}};
    t.Step({0, 1});
    EXPECT_EQ(t.cells, (std::vector<Pos>{{5, 51}, {5, 50}, {4, 50}}));
}

TEST(BotTrain, FallsRowByRowUntilAMemberRestsOnACard) {
    // Player deeper than its carriage, both over open cells; a card four rows up the
    // carriage's column catches the carriage.
    Train t{{{10, 60}, {10, 59}}};
    EXPECT_EQ(t.Settle(CardsAt({{10, 55}})), 3);
    EXPECT_EQ(t.cells, (std::vector<Pos>{{10, 57}, {10, 56}}));
}

TEST(BotTrain, OwnMembersHoldNothingUpButAnyOtherCardDoes) {
    const Train vertical{{{3, 50}, {3, 49}}};
    // The player rests on its own carriage, which rests on open space: it falls.
    EXPECT_TRUE(vertical.MustFall(CardsAt({{3, 50}, {3, 49}})));
    // One foreign card under the carriage holds the whole train.
    EXPECT_FALSE(vertical.MustFall(CardsAt({{3, 48}})));
    // A card under the player alone does too.
    const Train sideways{{{3, 50}, {4, 50}}};
    EXPECT_FALSE(sideways.MustFall(CardsAt({{3, 49}})));
}

TEST(BotTrain, NoFallAtTheGravityBoundOrAbove) {
    const auto nothing = CardsAt({});
    for (int row : {10, 43}) {
        Train t{{{7, row}}};
        EXPECT_EQ(t.Settle(nothing), 0) << row;
    }
    // From row 44 a lone player falls exactly one row, to the bound.
    Train t{{{7, 44}}};
    EXPECT_EQ(t.Settle(nothing), 1);
    EXPECT_EQ(t.head(), (Pos{7, 43}));
}

}  // namespace
