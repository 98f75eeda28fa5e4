// Where a charge is dropped, on small hand-made sights: by the digs its blast saves on the
// cards the bot means to dig, never where it breaks nothing, never twice at once.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bot/DevicePolicy.h"
#include "bot/HomePolicy.h"
#include "bot/Stock.h"

namespace {

using bot::Pos;
using bot::Recipe;
using bot::Seen;
using bot::Sight;

Recipe Charge(const char* id, int range, bool column = false) {
    Recipe r;
    r.id = id;
    r.kind = "Device";
    r.countdown = 3;
    r.blastRange = range;
    r.blastsColumn = column;
    return r;
}

Seen Rock(int wear, const char* id = "rock") {
    Seen seen{Seen::Kind::FaceUp, id, 1};
    seen.wear = wear;
    return seen;
}

/// A lone car at (5, 20) on a board 11 wide, every cell on screen, carrying `carried`.
Sight Below(const std::vector<std::string>& carried) {
    Sight s;
    s.phase = "play";
    s.player.pos = {5, 20};
    s.player.hp = 100;
    s.player.excavationDepth = 3;
    s.train = {{"Player", s.player.pos}};
    s.LayScreen(11, 100);
    bot::BackpackView pack;
    pack.owner = "Player";
    pack.pos = s.player.pos;
    for (std::size_t i = 0; i < carried.size(); ++i) {
        const std::string path = "Canvas/Backpack/Slot" + std::to_string(i);
        pack.slots.push_back({path, path + "/Card", carried[i], 2});
    }
    s.backpacks.push_back(pack);
    return s;
}

bot::BlastGround Ground(int hardness) {
    bot::BlastGround g;
    g.strength = 3;
    g.hardness = [hardness](const std::string& id) {
        return id == "rock" ? std::optional<int>(hardness) : std::nullopt;
    };
    g.willDig = [](Pos) { return true; };
    return g;
}

TEST(DevicePolicy, ABlastSavesTheDigsOfWornCardsTheDrillCanCut) {
    struct Case {
        const char* why;
        Seen card;
        int hardness;  ///< of "rock"; the drill is 3
        int saved;
    };
    const Case cases[] = {
        // Three digs of cut 1, all paid, become one free dig: two rounds and three payments.
        {"three digs of a hard card", Rock(3), 3, 5},
        // Six wear at cut 1: three digs are left after the blast, all paid.
        {"six wear", Rock(6), 3, 6},
        // Cut 3: one dig breaks it anyway, but the blast makes that dig free.
        {"a soft card", Rock(3), 1, 1},
        {"too hard for the drill", Rock(3), 4, 0},
        {"no pips: one dig", Rock(0), 3, 0},
        {"an unknown material", Rock(3, "ore"), 3, 0},
        // A back shows pips but not what it is: the hardest the drill still cuts.
        {"a back with pips", Seen{Seen::Kind::FaceDown, {}, 0, 3}, 1, 5},
        {"fog", Seen{Seen::Kind::Covered, {}, 0, 3}, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bot::DigsSaved(c.card, Ground(c.hardness)), c.saved) << c.why;
    }
}

/// The car at (5, 20) with a ring of four hard cards around (7, 20), two cells right of it.
Sight Ring(const std::vector<std::string>& carried = {"Charge"}) {
    Sight s = Below(carried);
    for (Pos p : {Pos{6, 20}, Pos{8, 20}, Pos{7, 19}, Pos{7, 21}}) {
        s.Show(p, Rock(3));
    }
    return s;
}

const std::vector<Recipe> kDevices{Charge("Charge", 1), Charge("Bomb", 5, true)};

TEST(DevicePolicy, AChargeGoesWhereItsBlastSavesMostWithinTheDropReach) {
    // Beside the car no free cell reaches more than one card: five digs do not pay.
    EXPECT_FALSE(bot::ChooseBlast(Ring(), kDevices, Ground(3), 1));
    // With the grapple's reach the charge goes into the ring: four cards caught.
    const auto place = bot::ChooseBlast(Ring(), kDevices, Ground(3), 2);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->card.id, "Charge");
    EXPECT_EQ(place->card.path, "Canvas/Backpack/Slot0");
    EXPECT_EQ(place->cell, (Pos{7, 20}));
    EXPECT_EQ(place->saved, 20);
}

TEST(DevicePolicy, NoChargeIsDroppedWhereItWouldNotPayOrWouldDoHarm) {
    struct Case {
        const char* why;
        void (*change)(Sight&, bot::BlastGround&);
    };
    const Case cases[] = {
        {"nothing carried", [](Sight& s, bot::BlastGround&) { s.backpacks[0].slots.clear(); }},
        {"the cards are not on the way",
         [](Sight&, bot::BlastGround& g) { g.willDig = [](Pos) { return false; }; }},
        {"too hard for the drill: a blast breaks nothing",
         [](Sight&, bot::BlastGround& g) { g.strength = 2; }},
        {"a charge already counts down in sight",
         [](Sight& s, bot::BlastGround&) {
             s.Show({2, 25}, {Seen::Kind::FaceUp, "Charge", 1});
         }},
        {"at home",
         [](Sight& s, bot::BlastGround&) {
             for (bot::Member& m : s.train) {
                 m.pos.y -= 15;
             }
             s.player.pos.y -= 15;
         }},
    };
    for (const Case& c : cases) {
        Sight s = Ring();
        bot::BlastGround g = Ground(3);
        c.change(s, g);
        EXPECT_FALSE(bot::ChooseBlast(s, kDevices, g, 2)) << c.why;
    }
}

TEST(DevicePolicy, ThePlayerTakesABlastOnlyWithHitPointsToSpare) {
    // A card on each side of the car, two below: the best cell is right under it.
    Sight s = Below({"Charge"});
    for (Pos p : {Pos{4, 21}, Pos{6, 21}, Pos{5, 22}}) {
        s.Show(p, Rock(3));
    }
    const auto place = bot::ChooseBlast(s, kDevices, Ground(3), 1);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->cell, (Pos{5, 21}));
    s.player.hp = 50;
    EXPECT_FALSE(bot::ChooseBlast(s, kDevices, Ground(3), 1));
}

TEST(DevicePolicy, NoBlastReachesIntoTheGravityZoneWhereTheCardsItTurnsUpWouldFall) {
    // The ring's lowest card on row `ringRow + 1`; the gravity zone starts below row 43.
    for (const int ringRow : {42, 43}) {
        Sight s = Below({"Charge"});
        const int shift = ringRow - 20;
        for (bot::Member& m : s.train) {
            m.pos.y += shift;
        }
        s.player.pos.y += shift;
        s.LayScreen(11, 100);
        for (Pos p : {Pos{6, 20}, Pos{8, 20}, Pos{7, 19}, Pos{7, 21}}) {
            s.Show(p + Pos{0, shift}, Rock(3));
        }
        const auto place = bot::ChooseBlast(s, kDevices, Ground(3), 2);
        ASSERT_TRUE(place) << "two cards of the ring are caught above the zone either way";
        // Around row 42 the ring's middle; around row 43 its middle would reach row 44.
        EXPECT_EQ(place->cell == (Pos{7, ringRow}), ringRow == 42) << ringRow;
        for (const Pos p : bot::BlastCells(s, kDevices[0], place->cell)) {
            EXPECT_LE(p.y, bot::kGravityAbove) << ringRow;
        }
    }
}

TEST(DevicePolicy, ABombBlastsItsColumnTowardsHomeAndAChargeADiamond) {
    const Sight s = Below({});
    const auto bomb = bot::BlastCells(s, kDevices[1], {5, 50});
    EXPECT_EQ(bomb, (std::vector<Pos>{{5, 45}, {5, 46}, {5, 47}, {5, 48}, {5, 49}}));
    const auto charge = bot::BlastCells(s, kDevices[0], {0, 50});
    EXPECT_EQ(charge, (std::vector<Pos>{{0, 49}, {0, 51}, {1, 50}})) << "the board's edge";
}

/// At home with a station near, carrying iron, `gravel` gravel and a glowstone.
Sight HomeWith(int gravel) {
    Sight s = Below({"iron", "gravel", "glow"});
    s.player.pos = {5, 5};
    s.player.excavationDepth = 1;
    s.train = {{"Player", s.player.pos}};
    s.LayScreen(11, 100);
    s.backpacks[0].slots[0].stack = 1;
    s.backpacks[0].slots[1].stack = gravel;
    s.backpacks[0].slots[2].stack = 1;
    s.backpacks[0].slots.push_back({"Canvas/Backpack/Slot3", "", "", 0});
    bot::CraftingView station;
    station.pos = {6, 4};
    s.crafting = {station};
    return s;
}

TEST(DevicePolicy, AChargeIsMadeOnlyFromWhatTheGoalsLeaveOverAndIsNoGoalToDigFor) {
    Recipe drill;
    drill.id = "IronDrill";
    drill.kind = "Drill";
    drill.strength = 1;
    drill.needs = {{"iron", 3}, {"gravel", 2}};
    Recipe charge = Charge("Charge", 1);
    charge.needs = {{"gravel", 3}, {"glow", 1}};
    bot::Stock stock;
    stock.SetRecipes({drill, charge});
    struct Case {
        int gravel;
        bool made;
    };
    for (const Case c : {Case{3, false}, Case{5, true}}) {
        const Sight s = HomeWith(c.gravel);
        stock.Learn(s);
        const auto open = stock.Open(s);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].id, "IronDrill") << "the charge is not dug for";
        ASSERT_EQ(stock.Extras(s).size(), 1u);
        EXPECT_EQ(stock.Extras(s)[0].id, "Charge");
        EXPECT_EQ(stock.Missing("glow", s), 0);
        EXPECT_FALSE(bot::ChooseMake(s, stock)) << "the drill still lacks iron";
        const auto make = bot::ChooseDeviceMake(s, stock);
        EXPECT_EQ(make.has_value(), c.made) << c.gravel << " gravel, two kept for the drill";
        if (make) {
            EXPECT_EQ(make->recipe->id, "Charge");
        }
    }
}

TEST(DevicePolicy, WhileACountdownRunsTheCarStepsClearOfTheBlast) {
    Sight s = Below({});
    // The charge right of the car at (6, 20): left is out of its reach.
    const Recipe charge = Charge("Charge", 1);
    EXPECT_EQ(bot::StepWhileCountingDown(s, charge, {6, 20}), (Pos{-1, 0}));
    // Boxed in but for the cell under the car: a step there still lets a round pass.
    s.Show({4, 20}, Rock(3));
    s.Show({5, 19}, Rock(3));
    EXPECT_EQ(bot::StepWhileCountingDown(s, charge, {6, 20}), (Pos{0, 1}));
    s.Show({5, 21}, Rock(3));
    EXPECT_FALSE(bot::StepWhileCountingDown(s, charge, {6, 20}));
}

}  // namespace
