#include <gtest/gtest.h>

#include <limits>

#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"

namespace game {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct StatusCounter {
    int raises = 0;
    void PlayerUpdate() { ++raises; }
};

TEST(PlayerStats, ChangeFuel) {
    struct Case {
        int fuel, fuelLimit, hp, num;
        int fuelAfter, hpAfter;
    };
    const Case cases[] = {
        {90, 100, 100, 30, 100, 100},  // filled up to the limit
        {40, 100, 100, 20, 60, 100},   // room enough
        {3, 100, 100, -5, -2, 100},    // the last payment overdraws the tank
        {0, 100, 100, -5, 0, 90},      // dry: paid from the hit points, doubled
        {-2, 100, 100, -5, -2, 90},    // overdrawn counts as dry
        {0, 100, 4, -5, 0, -6},        // hit points are not bounded here
        {120, 100, 100, 0, 100, 100},  // any refill pulls fuel down to the limit
        {1, 100, 100, -5, -4, 100},    // above 0, however little, pays from fuel
        // The ends of the int range: held there, never wrapped round.
        {0, 100, 100, kMin, 0, kMin + 100},
        {0, 100, -100, kMin, 0, kMin},
        {0, 100, kMin, -1, 0, kMin},
        {50, 100, 100, kMax, 100, 100},
        {kMax, kMax, 100, 7, kMax, 100},
        {1, 100, 100, kMin, kMin + 1, 100},
    };
    for (const Case& c : cases) {
        PlayerCard player;
        player.fuel = c.fuel;
        player.fuelLimit = c.fuelLimit;
        player.hp = c.hp;
        player.ChangeFuel(c.num);
        EXPECT_EQ(player.fuel, c.fuelAfter) << "fuel " << c.fuel << " num " << c.num;
        EXPECT_EQ(player.hp, c.hpAfter) << "fuel " << c.fuel << " num " << c.num;
    }
}

TEST(PlayerStats, ChangeHPKeepsHitPointsWithinZeroAndTheLimit) {
    struct Case {
        int hp, hpLimit, num, hpAfter;
    };
    const Case cases[] = {
        {20, 100, -30, 0},  {-6, 100, 10000, 100}, {50, 100, 10, 60},
        {95, 100, 10, 100}, {-6, 100, 3, 0},       {100, 150, 20, 120},
    };
    for (const Case& c : cases) {
        PlayerCard player;
        player.hp = c.hp;
        player.hpLimit = c.hpLimit;
        player.ChangeHP(c.num);
        EXPECT_EQ(player.hp, c.hpAfter) << "hp " << c.hp << " num " << c.num;
    }
}

TEST(PlayerStats, LoweredFuelLimitLeavesFuelUntilTheNextRefill) {
    PlayerCard player;
    player.fuelLimit = 150;
    player.fuel = 120;
    player.ChangeFuelLimit(-50);
    EXPECT_EQ(player.fuelLimit, 100);
    EXPECT_EQ(player.fuel, 120);
    player.ChangeFuel(0);
    EXPECT_EQ(player.fuel, 100);
}

TEST(PlayerStats, ExcavationPaysTheConsumptionAndFinallyCostsHitPoints) {
    PlayerCard player;
    player.fuel = 7;
    player.fuelConsumption = 5;
    player.Excavation();
    EXPECT_EQ(player.fuel, 2);
    player.Excavation();
    EXPECT_EQ(player.fuel, -3);
    EXPECT_EQ(player.hp, 100);
    player.Excavation();
    EXPECT_EQ(player.fuel, -3);
    EXPECT_EQ(player.hp, 90);
}

TEST(PlayerStats, EachOperationNotifiesOnceAndADigTwice) {
    PlayerCard player;
    StatusCounter board;
    player.StatusUpdate.Subscribe(&board, &StatusCounter::PlayerUpdate);

    player.ChangeFuelLimit(50);
    EXPECT_EQ(board.raises, 1);
    player.ChangeFuel(-5);
    EXPECT_EQ(board.raises, 2);
    player.ChangeFuel(10);
    EXPECT_EQ(board.raises, 3);
    player.ChangeHP(-10);
    EXPECT_EQ(board.raises, 4);
    player.Excavation();
    EXPECT_EQ(board.raises, 6);
    player.fuel = 0;
    player.Excavation();  // paid in hit points: still twice
    EXPECT_EQ(board.raises, 8);
}

TEST(ObjectCardExcavation, CutsByTheStrengthAboveTheRequirement) {
    struct Case {
        int strength, required, count, cut, countAfter;
    };
    const Case cases[] = {
        {1, 0, 1, 2, -1},  // a strong dig overshoots zero
        {1, 1, 2, 1, 1},   // the requirement met exactly cuts one
        {1, 2, 2, 0, 2},   // one short: nothing
        {1, 3, 3, 0, 3},   // far short: nothing, and never a negative cut
        {5, 3, 3, 3, 0},  {0, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        ObjectCard card;
        card.requiredExcavation = c.required;
        card.excavationCount = c.count;
        EXPECT_EQ(card.Excavation(c.strength), c.cut)
            << "strength " << c.strength << " required " << c.required;
        EXPECT_EQ(card.excavationCount, c.countAfter)
            << "strength " << c.strength << " required " << c.required;
    }
}

}  // namespace
}  // namespace game
