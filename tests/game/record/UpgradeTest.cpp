/*
 * Checks how upgrades act on a player's statistics, how a carriage looks up a fitted upgrade, how
 * a backpack counts its slots and how the furnace turns a stack into fuel. An upgrade is known by
 * its identifier alone: OnAdd applies the change that belongs to it and OnRemove takes the same
 * amount away. Neither one checks what is fitted, so callers have to pair them. Identifiers that
 * switch on a rule change no statistic and are looked up with HaveUpgrade instead. The log is
 * shared by the tests, so those that count its lines clear it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/record/BackpackCard.h"
#include "game/record/CarriageCard.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

namespace game {
namespace {

// The other fields keep their defaults, since both the effect and the lookup go by the identifier.
std::shared_ptr<UpgradeCard> Upgrade(const std::string& id) {
    auto upgrade = std::make_shared<UpgradeCard>();
    upgrade->id = id;
    return upgrade;
}

struct Stats {
    int excavationDepth, fuelConsumption, detectionRange, fuel, fuelLimit, hp, hpLimit;
    // Compares every member, so a test also notices a change to a statistic the upgrade should
    // have left alone.
    bool operator==(const Stats&) const = default;
};

Stats StatsOf(const PlayerCard& p) {
    // The values are matched to the members by position and all are int, so a swapped pair would
    // compile without a word. Keep this order in step with the declaration of Stats.
    return {p.excavationDepth, p.fuelConsumption, p.detectionRange, p.fuel, p.fuelLimit, p.hp,
            p.hpLimit};
}

// Neither another case nor a mere beginning of the identifier counts as a match.
TEST(HaveUpgrade, MatchesTheIdentifierExactly) {
    CarriageCard carriage;
    EXPECT_FALSE(carriage.HaveUpgrade("YinLiQi"));

    carriage.upgrades.push_back(Upgrade("YinLiQi"));
    EXPECT_TRUE(carriage.HaveUpgrade("YinLiQi"));
    EXPECT_FALSE(carriage.HaveUpgrade("yinliqi"));
    EXPECT_FALSE(carriage.HaveUpgrade("YinLi"));
    EXPECT_FALSE(carriage.HaveUpgrade("GuanYuTanCeQi"));

    // The same upgrade may be in the list twice; the lookup still answers yes.
    carriage.upgrades.push_back(Upgrade("YinLiQi"));
    EXPECT_TRUE(carriage.HaveUpgrade("YinLiQi"));
}

// The effect table as the game's rules give it; every other identifier changes nothing.
struct EffectCase {
    const char* id;
    int excavationDepth, fuelConsumption, detectionRange;  // change on fitting
};
// Each row holds the change on fitting, and removal must give exactly its opposite. A new upgrade
// with an effect needs a row here to be covered by the test below.
constexpr EffectCase kEffects[] = {
    {"YuanTieZuan", 1, 0, 0},
    {"NieHeZuan", 2, 0, 0},
    {"DanJinZuan", 3, 0, 0},
    {"ChenShiZuan", 4, 0, 0},
    {"AnBingZuan", 5, 0, 0},
    {"HaiShaZuan", 6, 0, 0},
    {"QiuTaiZuan", 7, 0, 0},
    {"Nie2XingFaDongJi", 0, -1, 0},
    {"WeiGuangFaDongJi", 0, -1, 0},
    {"ChenAiFaDongJi", 0, -1, 0},
    {"JinGangFaDongJi", 0, -2, 0},
    {"YunMuFaDongJi", 0, -2, 0},
    {"TaiHeFaDongJi", 0, -3, 0},
    {"WenDingTanCeQi", 0, 0, 1},
    // Rules tested elsewhere with HaveUpgrade: no statistic.
    {"YinLiQi", 0, 0, 0},
    {"WeiGuangTanCeQi", 0, 0, 0},
    {"isWeiGuangFaDongJi", 0, 0, 0},
    {"GuanYuTanCeQi", 0, 0, 0},
    {"ChangJuLiZhuaGou", 0, 0, 0},
};

TEST(UpgradeEffect, FittingChangesItsStatisticAndRemovingRestoresIt) {
    for (const EffectCase& c : kEffects) {
        PlayerCard player;
        const Stats before = StatsOf(player);
        const auto upgrade = Upgrade(c.id);

        upgrade->OnAdd(player);
        // Starts from the whole earlier state and adds only the row's changes, so fuel, hit points
        // and their limits are required to stay as they were.
        Stats expected = before;
        expected.excavationDepth += c.excavationDepth;
        expected.fuelConsumption += c.fuelConsumption;
        expected.detectionRange += c.detectionRange;
        EXPECT_EQ(StatsOf(player), expected) << c.id;

        upgrade->OnRemove(player);
        EXPECT_EQ(StatsOf(player), before) << c.id;
    }
}

// Consumption starts at 5: the first engine brings it to 2, and then -3 and -2 bring it to -3. The
// same upgrade fitted twice counts twice.
TEST(UpgradeEffect, EffectsAddUpWithoutBounds) {
    PlayerCard player;
    Upgrade("TaiHeFaDongJi")->OnAdd(player);
    EXPECT_EQ(player.fuelConsumption, 2);
    Upgrade("TaiHeFaDongJi")->OnAdd(player);
    Upgrade("JinGangFaDongJi")->OnAdd(player);
    EXPECT_EQ(player.fuelConsumption, -3);  // nothing stops it below zero

    // Removing one never fitted still subtracts: the pairing is the caller's job.
    Upgrade("QiuTaiZuan")->OnRemove(player);
    // The default strength of 1 less 7.
    EXPECT_EQ(player.excavationDepth, -6);
}

// OnAdd and OnRemove write the statistics silently, so a view subscribed to StatusUpdate learns of
// the new values only when something else raises it.
TEST(UpgradeEffect, FittingOrRemovingRaisesNothing) {
    PlayerCard player;
    struct Board {
        int raises = 0;
        void PlayerUpdate() { ++raises; }
    } board;
    player.StatusUpdate.Subscribe(&board, &Board::PlayerUpdate);
    Upgrade("YuanTieZuan")->OnAdd(player);
    Upgrade("YuanTieZuan")->OnRemove(player);
    // An identifier with no statistic of its own takes a different path through both methods, and
    // that one must keep quiet as well.
    Upgrade("YinLiQi")->OnAdd(player);
    Upgrade("YinLiQi")->OnRemove(player);
    EXPECT_EQ(board.raises, 0);
}

TEST(UpgradeEffect, AnIdentifierWithoutAnEffectIsLoggedOnAddAndAnErrorOnRemove) {
    PlayerCard player;
    const Stats before = StatsOf(player);
    engine::Debug::Clear();

    // The same text is logged on both sides but at different levels: Info when fitting, since a
    // rule upgrade such as this one rightly has no statistic, and Error when removing an
    // identifier nobody knows.
    Upgrade("YinLiQi")->OnAdd(player);
    ASSERT_EQ(engine::Debug::Lines().size(), 1u);
    EXPECT_EQ(engine::Debug::Lines()[0].text, "未找到升级卡牌ID：YinLiQi");
    EXPECT_EQ(engine::Debug::Lines()[0].level, engine::LogLevel::Info);

    Upgrade("NoSuchPart")->OnRemove(player);
    ASSERT_EQ(engine::Debug::Lines().size(), 2u);
    EXPECT_EQ(engine::Debug::Lines()[1].text, "未找到升级卡牌ID：NoSuchPart");
    EXPECT_EQ(engine::Debug::Lines()[1].level, engine::LogLevel::Error);

    EXPECT_EQ(StatsOf(player), before);

    // A known upgrade writes nothing.
    Upgrade("WenDingTanCeQi")->OnAdd(player);
    EXPECT_EQ(engine::Debug::Lines().size(), 2u);
    engine::Debug::Clear();
}

// Removal tells three kinds of identifier apart: those with a statistic, those that only switch on
// a rule, which pass without a log line, and unknown ones, which are errors. A new rule upgrade
// has to be known to OnRemove too, or taking it off would log an error.
TEST(UpgradeEffect, RemovingAnUpgradeThatSwitchesOnARuleIsNoError) {
    PlayerCard player;
    const Stats before = StatsOf(player);
    for (const char* id : {"YinLiQi", "WeiGuangTanCeQi", "isWeiGuangFaDongJi", "GuanYuTanCeQi",
                           "ChangJuLiZhuaGou"}) {
        engine::Debug::Clear();
        Upgrade(id)->OnRemove(player);
        // The message after << is evaluated only when the check fails, and then there is a line to
        // read, so indexing the first one is in order here.
        EXPECT_TRUE(engine::Debug::Lines().empty()) << id << ": " << engine::Debug::Lines()[0].text;
    }
    // An identifier the rules do not know is still an error, and the match is exact.
    for (const char* id : {"yinliqi", "YinLiQi ", "WeiGuangTanCeQi2", ""}) {
        engine::Debug::Clear();
        Upgrade(id)->OnRemove(player);
        // ASSERT rather than EXPECT, because the lines below index the log and must not run when
        // it is empty.
        ASSERT_EQ(engine::Debug::Lines().size(), 1u) << id;
        EXPECT_EQ(engine::Debug::Lines()[0].text, std::string("未找到升级卡牌ID：") + id);
        EXPECT_EQ(engine::Debug::Lines()[0].level, engine::LogLevel::Error) << id;
    }
    EXPECT_EQ(StatsOf(player), before);
    engine::Debug::Clear();
}

// A stack of 7 and a single card make 8 cards but fill 2 slots: the stack count plays no part.
TEST(BackpackSlots, CountOccupiedSlotsNotCards) {
    BackpackCard backpack;
    EXPECT_EQ(backpack.SlotNum(), 0);
    auto stack = std::make_shared<Card>();
    stack->stackCount = 7;
    backpack.cards = {stack, std::make_shared<Card>()};
    EXPECT_EQ(backpack.SlotNum(), 2);
}

// The gain is stack size times fuel value: 3 x 20 on top of 10 gives 70, while 20 on top of 90
// stops at the default limit of 100. A card worth 0 leaves the tank as it was.
TEST(LightFurnace, BurnsTheWholeStackCappedAtTheFuelLimit) {
    struct Case {
        int stack, fuelValue, fuel, fuelAfter;
    };
    const Case cases[] = {
        {1, 20, 50, 70},
        {3, 20, 10, 70},
        {1, 20, 90, 100},  // the rest is lost
        {3, 0, 40, 40},
    };
    // One const furnace serves every case, as burning changes the player and leaves the furnace
    // itself untouched.
    const LightFurnaceCard furnace;
    for (const Case& c : cases) {
        PlayerCard player;
        player.fuel = c.fuel;
        Card stone;
        stone.stackCount = c.stack;
        stone.producedFuelQuantity = c.fuelValue;
        furnace.UseLight(stone, player);
        EXPECT_EQ(player.fuel, c.fuelAfter) << c.stack << " x " << c.fuelValue;
    }
}

}  // namespace
}  // namespace game
