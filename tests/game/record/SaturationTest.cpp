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

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(Saturating, EveryOperationStopsAtTheEndItRunsInto) {
    struct Case {
        int (*operation)(int, int);
        int a, b, result;
    };
    const Case cases[] = {
        {&SaturatingAdd, kMax, 1, kMax},    {&SaturatingAdd, kMin, -1, kMin},
        {&SaturatingAdd, kMax, kMin, -1},   {&SaturatingAdd, 40, 2, 42},
        {&SaturatingSub, kMin, 1, kMin},    {&SaturatingSub, 0, kMin, kMax},
        {&SaturatingSub, kMax, -1, kMax},   {&SaturatingSub, -1, kMin, kMax},
        {&SaturatingMul, 2, kMin, kMin},    {&SaturatingMul, -2, kMin, kMax},
        {&SaturatingMul, kMax, kMax, kMax}, {&SaturatingMul, kMax, -2, kMin},
        {&SaturatingMul, -1, kMin, kMax},   {&SaturatingMul, 999, -7, -6993},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.operation(c.a, c.b), c.result) << c.a << ", " << c.b;
    }
}

TEST(Saturating, PlayerStatisticsStayAtTheEndsOfTheRange) {
    struct Case {
        const char* what;
        std::function<void(PlayerCard&)> act;
        int PlayerCard::*statistic;
        int expected;
    };
    const Case cases[] = {
        {"fuel limit raised past the top",
         [](PlayerCard& p) {
             p.ChangeFuelLimit(kMax);
             p.ChangeFuelLimit(kMax);
         },
         &PlayerCard::fuelLimit, kMax},
        {"fuel limit lowered past the bottom",
         [](PlayerCard& p) {
             p.ChangeFuelLimit(kMin);
             p.ChangeFuelLimit(kMin);
         },
         &PlayerCard::fuelLimit, kMin},
        {"hit points healed past the top",
         [](PlayerCard& p) {
             p.hpLimit = kMax;
             p.ChangeHP(kMax);
         },
         &PlayerCard::hp, kMax},
        {"hit points hurt past the bottom",
         [](PlayerCard& p) {
             p.hp = -5;
             p.ChangeHP(kMin);
         },
         &PlayerCard::hp, 0},
        {"a dig of the most negative consumption refills",
         [](PlayerCard& p) {
             p.fuel = 10;
             p.fuelConsumption = kMin;
             p.Excavation();
         },
         &PlayerCard::fuel, 100},
        {"a dry dig of the largest consumption",
         [](PlayerCard& p) {
             p.fuel = 0;
             p.fuelConsumption = kMax;
             p.Excavation();
         },
         &PlayerCard::hp, kMin + 100},
    };
    for (const Case& c : cases) {
        PlayerCard player;
        c.act(player);
        EXPECT_EQ(player.*(c.statistic), c.expected) << c.what;
    }
}

TEST(Saturating, TheDigsCutNeverOverflows) {
    struct Case {
        int depth, required, count;
        int cut, countAfter;
    };
    const Case cases[] = {
        {kMax, 0, 3, kMax, 3 - kMax}, {kMax, kMin, 3, kMax, 3 - kMax},
        {kMin, kMax, 3, 0, 3},        {kMin, 0, 3, 0, 3},
        {5, 0, kMin, 6, kMin},        {kMax, kMax, kMin + 2, 1, kMin + 1},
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
    player.excavationDepth = kMax;
    UpgradeCard drill;
    drill.id = "QiuTaiZuan";  // +7 strength
    drill.OnAdd(player);
    EXPECT_EQ(player.excavationDepth, kMax);
    player.excavationDepth = kMin;
    drill.OnRemove(player);
    EXPECT_EQ(player.excavationDepth, kMin);

    LightFurnaceCard furnace;
    Card stone;
    stone.stackCount = 999;
    stone.producedFuelQuantity = kMax;
    player.fuel = 5;
    furnace.UseLight(stone, player);
    EXPECT_EQ(player.fuel, player.fuelLimit);
}

}  // namespace
}  // namespace game
