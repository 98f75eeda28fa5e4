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
    // column catches the train, which ends stacked on it.
    Train t{{{10, 60}, {10, 59}}};
    const auto holds = CardsAt({{10, 55}});
    EXPECT_GT(t.Settle(holds), 0);
    EXPECT_FALSE(t.MustFall(holds));
    EXPECT_TRUE(t.Has({10, 56}));
    EXPECT_TRUE(t.Has({10, 57}));
}

TEST(BotTrain, EachRoundAMemberWithNothingUnderItDrops) {
    // The carriage rests on a card, so the train as a whole holds; but the player has
    // nothing under it and drops a row, pulling the carriage after it as in a step.
    Train t{{{6, 50}, {5, 50}}};
    const auto holds = CardsAt({{5, 49}});
    EXPECT_FALSE(t.MustFall(holds));
    t.RoundGravity(holds);
    EXPECT_EQ(t.cells, (std::vector<Pos>{{6, 49}, {6, 50}}));
    // A member standing on another member stays: a stack on a card holds.
    Train stack{{{6, 52}, {6, 51}, {6, 50}}};
    stack.RoundGravity(CardsAt({{6, 49}}));
    EXPECT_EQ(stack.cells, (std::vector<Pos>{{6, 52}, {6, 51}, {6, 50}}));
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

TEST(BotTrain, NothingDropsAtTheGravityBoundOrAbove) {
    const auto nothing = CardsAt({});
    for (int row : {10, 43}) {
        Train t{{{7, row}}};
        t.Settle(nothing);
        EXPECT_EQ(t.head(), (Pos{7, row})) << row;
    }
    // From row 44 a lone player drops exactly one row, to the bound, and stays there.
    Train t{{{7, 44}}};
    t.Settle(nothing);
    EXPECT_EQ(t.head(), (Pos{7, 43}));
}

}  // namespace
