// Statistics, stacks and cuts held at the ends of the int range: no operation of the
// records overflows, whatever values it is given.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "game/record/LightFurnaceCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/Saturating.h"
#include "game/record/UpgradeCard.h"

namespace game {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
// The range reaches one further down than up, so the negative of kIntMin does not fit in an int.
// Many of the rows below turn on that one missing value.
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(Saturating, EveryOperationStopsAtTheEndItRunsInto) {
    struct Case {
        int (*operation)(int, int);
        int a, b, result;
    };
    // Results that fit must come out exact, not clamped: kIntMax + kIntMin is -1, and -1 - kIntMin
    // lands precisely on kIntMax. By contrast 0 - kIntMin is one too large and stops at kIntMax.
    const Case cases[] = {
        {&SaturatingAdd, kIntMax, 1, kIntMax},       {&SaturatingAdd, kIntMin, -1, kIntMin},
        {&SaturatingAdd, kIntMax, kIntMin, -1},      {&SaturatingAdd, 40, 2, 42},
        {&SaturatingSub, kIntMin, 1, kIntMin},       {&SaturatingSub, 0, kIntMin, kIntMax},
        {&SaturatingSub, kIntMax, -1, kIntMax},      {&SaturatingSub, -1, kIntMin, kIntMax},
        {&SaturatingMul, 2, kIntMin, kIntMin},       {&SaturatingMul, -2, kIntMin, kIntMax},
        {&SaturatingMul, kIntMax, kIntMax, kIntMax}, {&SaturatingMul, kIntMax, -2, kIntMin},
        {&SaturatingMul, -1, kIntMin, kIntMax},      {&SaturatingMul, 999, -7, -6993},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.operation(c.a, c.b), c.result) << c.a << ", " << c.b;
    }
}

TEST(Saturating, PlayerStatisticsStayAtTheEndsOfTheRange) {
    struct Case {
        const char* what;
        std::function<void(PlayerCard&)> act;
        // A pointer to member lets one loop read a different statistic for each row.
        int PlayerCard::*statistic;
        int expected;
    };
    const Case cases[] = {
        {"fuel limit raised past the top",
         [](PlayerCard& p) {
             // The limit starts at 100, so the first call already runs into the top and the second
             // adds to a value that is there.
             p.ChangeFuelLimit(kIntMax);
             p.ChangeFuelLimit(kIntMax);
         },
         &PlayerCard::fuelLimit, kIntMax},
        {"fuel limit lowered past the bottom",
         [](PlayerCard& p) {
             // From 100 the first call still fits, giving kIntMin + 100; it is the second that has
             // to be held.
             p.ChangeFuelLimit(kIntMin);
             p.ChangeFuelLimit(kIntMin);
         },
         &PlayerCard::fuelLimit, kIntMin},
        {"hit points healed past the top",
         [](PlayerCard& p) {
             // The limit must go up first, or healing would stop at 100 and never come near the
             // end of the range.
             p.hpLimit = kIntMax;
             p.ChangeHP(kIntMax);
         },
         &PlayerCard::hp, kIntMax},
        {"hit points hurt past the bottom",
         [](PlayerCard& p) {
             // Starting below zero makes the sum pass kIntMin. Wrapped round it would be a large
             // positive number and end at the limit of 100 instead of 0.
             p.hp = -5;
             p.ChangeHP(kIntMin);
         },
         &PlayerCard::hp, 0},
        {"a dig of the most negative consumption refills",
         [](PlayerCard& p) {
             p.fuel = 10;
             // A dig pays the negated consumption. Negating kIntMin is held at kIntMax, adding
             // that to 10 is held again, and the refill is then cut to the fuel limit of 100.
             p.fuelConsumption = kIntMin;
             p.Excavation();
         },
         &PlayerCard::fuel, 100},
        {"a dry dig of the largest consumption",
         [](PlayerCard& p) {
             p.fuel = 0;
             // With no fuel the cost is doubled and taken from the hit points: twice -kIntMax is
             // held at kIntMin, and 100 hit points on top give kIntMin + 100.
             p.fuelConsumption = kIntMax;
             p.Excavation();
         },
         &PlayerCard::hp, kIntMin + 100},
    };
    for (const Case& c : cases) {
        PlayerCard player;
        c.act(player);
        EXPECT_EQ(player.*(c.statistic), c.expected) << c.what;
    }
}

// The cut is depth - required + 1 and never below 0. Depth 5 against 0 cuts 6, and a count already
// at kIntMin stays there; equal values of kIntMax cut 1, taking kIntMin + 2 to kIntMin + 1.
TEST(Saturating, TheDigsCutNeverOverflows) {
    struct Case {
        int depth, required, count;
        int cut, countAfter;
    };
    const Case cases[] = {
        {kIntMax, 0, 3, kIntMax, 3 - kIntMax}, {kIntMax, kIntMin, 3, kIntMax, 3 - kIntMax},
        {kIntMin, kIntMax, 3, 0, 3},           {kIntMin, 0, 3, 0, 3},
        {5, 0, kIntMin, 6, kIntMin},           {kIntMax, kIntMax, kIntMin + 2, 1, kIntMin + 1},
    };
    for (const Case& c : cases) {
        ObjectCard card;
        card.requiredExcavation = c.required;
        card.excavationCount = c.count;
        EXPECT_EQ(card.Excavation(c.depth), c.cut) << c.depth << " vs " << c.required;
        EXPECT_EQ(card.excavationCount, c.countAfter) << c.depth << " vs " << c.required;
    }
}

TEST(Saturating, UpgradesAndTheFurnaceHoldTheStatisticAtItsEnd) {
    PlayerCard player;
    player.excavationDepth = kIntMax;
    UpgradeCard drill;
    drill.id = "QiuTaiZuan";  // +7 strength
    drill.OnAdd(player);
    EXPECT_EQ(player.excavationDepth, kIntMax);
    // Removal subtracts 7, so the strength is moved to the bottom first to give it an end to run
    // into.
    player.excavationDepth = kIntMin;
    drill.OnRemove(player);
    EXPECT_EQ(player.excavationDepth, kIntMin);

    LightFurnaceCard furnace;
    Card stone;
    stone.stackCount = 999;
    stone.producedFuelQuantity = kIntMax;
    player.fuel = 5;
    // The value of the stack, 999 times kIntMax, is held at kIntMax, as is its sum with the 5 in
    // the tank, before the fuel limit cuts it.
    furnace.UseLight(stone, player);
    EXPECT_EQ(player.fuel, player.fuelLimit);
}

}  // namespace
}  // namespace game
