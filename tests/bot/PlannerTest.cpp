// The bot's plans: walks that respect the train and gravity, and the look-ahead that picks
// steps and digs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/Planner.h"

namespace {

using bot::CostField;
using bot::Pos;
using bot::Terrain;
using bot::Train;

/// A terrain from text rows: '.' open, '#' a card to dig, 'X' a wall; `top` is the row of
/// the first line, columns start at 0.
Terrain Board(const std::vector<std::string>& rows, int top, int height = 120) {
    const int width = static_cast<int>(rows.front().size());
    Terrain t(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            t.Set({x, y}, Terrain::Kind::Wall);
        }
    }
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
            t.Set({x, top + r},
                  c == '.'   ? Terrain::Kind::Open
                  : c == '#' ? Terrain::Kind::Rock
                             : Terrain::Kind::Wall,
                  1);
        }
    }
    return t;
}

bool HeadAt(const Train& t, Pos p) {
    return t.head() == p;
}

TEST(BotWalk, ALoneCarTurnsRoundInADeadEnd) {
    const Terrain t = Board({"XXXXX", "X...X", "XXXXX"}, 20);
    const Train start{{{3, 21}}};
    const CostField guide(t, {{1, 21}}, 1, true);
    const auto walk = bot::FindWalk(
        t, start,
        [](const Train& tr) {
            return HeadAt(tr, {1, 21});
        },
        guide);
    ASSERT_TRUE(walk.has_value());
    EXPECT_EQ(walk->steps.size(), 2u);
}

TEST(BotWalk, ATrainCannotPassItselfInAOneWideTunnelButTurnsInARoom) {
    // The carriage trails behind the player, between it and the goal.
    const Train start{{{3, 21}, {2, 21}}};
    const auto goal = [](const Train& tr) { return HeadAt(tr, {1, 21}); };
    const Terrain tunnel = Board({"XXXXX", "X...X", "XXXXX"}, 20);
    EXPECT_FALSE(bot::FindWalk(tunnel, start, goal, CostField(tunnel, {{1, 21}}, 1, true)));
    // A room of two by two at the end is a loop to turn the train round in.
    const Terrain room = Board({"XXXXX", "X...X", "XX..X", "XXXXX"}, 20);
    EXPECT_TRUE(bot::FindWalk(room, start, goal, CostField(room, {{1, 21}}, 1, true)));
}

TEST(BotWalk, InTheGravityZoneAWalkCountsTheFallAfterIt) {
    // A shaft below the ledge: stepping over it drops the lone car two rows towards home.
    const Terrain t = Board({"X.XX", "X.XX", "X..X", "XXXX"}, 50);
    const Train start{{{2, 52}}};
    const CostField guide(t, {{1, 50}}, 1, true);
    const auto walk = bot::FindWalk(
        t, start,
        [](const Train& tr) {
            return HeadAt(tr, {1, 50});
        },
        guide);
    ASSERT_TRUE(walk.has_value());
    EXPECT_EQ(walk->steps, (std::vector<Pos>{{-1, 0}}));
    EXPECT_EQ(walk->end.head(), (Pos{1, 50}));
}

TEST(BotLookAhead, InTheGravityZoneATrainClimbsAwayFromHomeByStepsNotAShaft) {
    // Solid rock from row 50 on, the train of two standing in a pocket at row 50; the goal
    // lies five rows deeper. Digging straight on would drop the train back, so the chosen
    // moves must leave it deeper after each pair.
    std::vector<std::string> rows(12, std::string(12, '#'));
    rows[0][5] = '.';
    rows[0][4] = '.';
    Terrain t = Board(rows, 50);
    Train train{{{5, 50}, {4, 50}}};
    std::vector<Pos> goals;
    for (int x = 0; x < 12; ++x) {
        goals.push_back({x, 55});
    }
    const std::unordered_map<Pos, int> visits;
    for (int move = 0; move < 6; ++move) {
        const CostField field(t, goals, 4);
        const auto choice = bot::ChooseMove(t, train, field, 4, 4, visits);
        ASSERT_TRUE(choice.has_value()) << move;
        const Pos target = train.head() + choice->first.dir;
        t.Set(target, Terrain::Kind::Open);
        train.Step(choice->first.dir);
        const bot::Holds holds = [&t](Pos p) { return !t.Open(p); };
        EXPECT_EQ(train.Settle(holds), 0) << "move " << move << " fell";
    }
    EXPECT_GE(train.head().y, 53);
}

TEST(BotCostField, WallsAreGoneRoundAndCardsCostTheirDigs) {
    const Terrain open = Board({"......", ".XXXX.", ".#....", "......"}, 20);
    const CostField round(open, {{0, 21}}, 4);
    EXPECT_EQ(round.At({0, 22}), 1);
    // Round the card at (1,22) by the open row below, never through the wall above.
    EXPECT_EQ(round.At({2, 22}), 5);
    // The only way crosses a card: digging costs 1 + 4 for it, walking cannot get there.
    const Terrain narrow = Board({"X.XX", "X#XX", "X.XX"}, 20);
    EXPECT_EQ(CostField(narrow, {{1, 20}}, 4).At({1, 22}), 6);
    EXPECT_EQ(CostField(narrow, {{1, 20}}, 4, true).At({1, 22}), bot::kUnreachable);
}

/// Plays `descent` on `terrain` as the game would and checks that no move ends in a fall:
/// the player stands where each move leads, and the train as the plan expects it. Returns
/// the terrain with the way dug.
Terrain ExpectNoFall(Terrain terrain, Train train, const bot::Descent& descent) {
    if (descent.moves.size() != descent.trains.size()) {
        ADD_FAILURE() << "a descent of " << descent.moves.size() << " moves and "
                      << descent.trains.size() << " trains";
        return terrain;
    }
    for (std::size_t i = 0; i < descent.moves.size(); ++i) {
        const Pos target = train.head() + descent.moves[i].dir;
        terrain.Set(target, Terrain::Kind::Open);
        train.Step(descent.moves[i].dir);
        const bot::Holds holds = [&terrain](Pos p) { return !terrain.Open(p); };
        EXPECT_EQ(train.Settle(holds), 0) << "move " << i << " fell";
        EXPECT_EQ(train.head(), target) << "move " << i;
        EXPECT_EQ(train, descent.trains[i]) << "move " << i;
    }
    return terrain;
}

TEST(BotDescent, ThroughSolidGroundTheTrainGoesDownInStepsItHangsIn) {
    // A train of three in a tunnel under a wall: a shaft of three rows would leave no
    // member resting on a card, so the way down must turn aside.
    std::vector<std::string> rows(14, std::string(12, '#'));
    rows[0] = "XXXXXXXXXXXX";
    rows[1] = "X...########";
    const Terrain t = Board(rows, 59);
    const Train train{{{3, 60}, {2, 60}, {1, 60}}};
    const auto descent = bot::FindDescent(t, train, 67, 4, 8);
    ASSERT_TRUE(descent.has_value());
    EXPECT_GE(descent->trains.back().head().y, 67);
    ExpectNoFall(t, train, *descent);
}

TEST(BotDescent, BelowAColumnTheTrainHangsFromItsFootIntoTheGroundBeneath) {
    // Two columns of rock hang from the roof over open air, the right one a row deeper; the
    // ground lies a row below its foot. Nothing holds a train in the air beside them, and a
    // shaft down the deeper column takes its foot away: the train must come down through
    // the pair and round the foot, and hang from it until it is deep in the ground.
    std::vector<std::string> rows{
        "XXXXXXXX",  // 60: the roof
        "....##..",  // 61
        "....##..",  // 62
        "....##..",  // 63
        "....##..",  // 64
        ".....#..",  // 65: the deeper column's foot
        "........",  // 66
    };
    rows.resize(16, "########");  // the ground, from row 67
    const Terrain t = Board(rows, 60);
    const Train train{{{3, 61}, {2, 61}, {1, 61}, {0, 61}}};
    const auto descent = bot::FindDescent(t, train, 71, 4, 6);
    ASSERT_TRUE(descent.has_value());
    ExpectNoFall(t, train, *descent);
    Pos at = train.head();
    for (const bot::Move& m : descent->moves) {
        at = at + m.dir;
        EXPECT_NE(at, (Pos{5, 65})) << "the foot was dug";
    }
}

TEST(BotDescent, AnAnchoredWayEndsWithThePlayerUnderACard) {
    // A column's foot over two rows of air, the ground below: reaching the ground's first
    // row leaves the train hanging by its tail with air over the player, and from there no
    // step keeps it up. An anchored way goes on until the player has a card overhead.
    std::vector<std::string> rows{
        "XXXXXXXX",  // 60: the roof
        "....##..",  // 61
        "....##..",  // 62
        "....##..",  // 63
        ".....#..",  // 64: the column's foot
        "........",  // 65
        "........",  // 66
    };
    rows.resize(16, "########");  // the ground, from row 67
    const Terrain t = Board(rows, 60);
    const Train train{{{3, 61}, {2, 61}, {1, 61}, {0, 61}}};
    const auto descent = bot::FindDescent(t, train, 67, 4, 6, 60000, true);
    ASSERT_TRUE(descent.has_value());
    const Terrain dug = ExpectNoFall(t, train, *descent);
    const Pos at = descent->trains.back().head();
    EXPECT_GE(at.y, 67);
    EXPECT_FALSE(dug.Open(at + Pos{0, -1})) << "the player ends with air overhead";
}

}  // namespace
