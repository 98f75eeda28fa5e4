// Choosing what to make: each card weighed by what it does against what it still needs,
// on a small book of recipes made up for the cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bot/Choice.h"
#include "bot/Stock.h"

namespace {

using bot::Goal;
using bot::Outlook;
using bot::Recipe;

using Needs = std::vector<std::pair<std::string, int>>;

/// A recipe that does nothing but cost `needs`; the cases below add what it does.
Recipe Card(const char* id, const char* kind, Needs needs) {
    Recipe r;
    r.id = id;
    r.kind = kind;
    r.needs = std::move(needs);
    return r;
}

Recipe Drill(const char* id, int strength, Needs needs) {
    Recipe r = Card(id, "Drill", std::move(needs));
    r.strength = strength;
    return r;
}

Recipe Engine(const char* id, int saved, Needs needs) {
    Recipe r = Card(id, "Engine", std::move(needs));
    r.fuelSaved = saved;
    return r;
}

std::vector<Recipe> Book() {
    Recipe wagon = Card("Wagon", "Carriage", {{"iron", 3}});
    wagon.slots = 5;
    Recipe tank = Card("Tank", "Carriage", {{"nickel", 2}});
    tank.fuelRoom = 50;
    Recipe furnace = Card("Furnace", "Carriage", {{"iron", 2}});
    furnace.burns = {"glowstone"};
    return {
        Drill("IronDrill", 1, {{"iron", 3}}),
        Drill("NickelDrill", 2, {{"nickel", 3}, {"iron", 2}}),
        Drill("GoldDrill", 3, {{"gold", 3}}),
        Drill("DeepDrill", 6, {{"titanium", 3}}),
        Engine("NickelEngine", 1, {{"nickel", 4}}),
        Engine("GlowEngine", 1, {{"glowstone", 2}, {"iron", 1}}),
        wagon,
        tank,
        furnace,
        Card("Charge", "Device", {{"iron", 1}}),
        Card("Grapple", "Attachment", {{"iron", 2}}),
    };
}

std::vector<std::string> Ids(const std::vector<Goal>& goals) {
    std::vector<std::string> ids;
    for (const Goal& g : goals) {
        ids.push_back(g.id);
    }
    return ids;
}

bool Has(const std::vector<Goal>& goals, const std::string& id) {
    for (const Goal& g : goals) {
        if (g.id == id) {
            return true;
        }
    }
    return false;
}

int CountOf(const std::vector<Goal>& goals, const std::string& id) {
    for (const Goal& g : goals) {
        if (g.id == id) {
            return g.count;
        }
    }
    return 0;
}

std::string Show(const std::vector<Goal>& goals) {
    std::string text;
    for (const std::string& id : Ids(goals)) {
        text += id + " ";
    }
    return text;
}

// Near the surface: iron, nickel and glowstone cut with the bare car, all seen high up.
Outlook Start() {
    Outlook o;
    o.strength = 1;
    o.fuelPerDig = 5;
    o.range = 1;
    o.deepest = 15;
    o.bottom = 99;
    o.cutWith = {{"iron", 1}, {"glowstone", 1}};
    o.seenAt = {{"iron", 12}, {"nickel", 16}, {"glowstone", 14}};
    return o;
}

TEST(BotChoice, TheDrillChosenIsTheStrongestWhoseMaterialsTheDrillCanCut) {
    struct Case {
        const char* what;
        Outlook outlook;
        const char* drill;  ///< the drill among the goals, or "" for none
    };
    Outlook nickelCut = Start();
    nickelCut.cutWith["nickel"] = 1;
    Outlook nickelOwned = nickelCut;
    nickelOwned.owned["NickelDrill"] = 1;
    Outlook nickelFitted = nickelCut;
    nickelFitted.fitted = {"NickelDrill"};
    nickelFitted.owned["NickelDrill"] = 1;
    nickelFitted.strength = 3;
    Outlook goldSeen = nickelFitted;
    goldSeen.seenAt["gold"] = 30;
    Outlook goldDeep = goldSeen;
    goldDeep.seenAt["gold"] = 70;
    const Case cases[] = {
        // Nickel never cut: the nickel drill is a guess beyond the bare car's strength.
        {"only iron cut", Start(), "IronDrill"},
        // Once nickel came up, the iron drill would only be a step on the way.
        {"nickel cut", nickelCut, "NickelDrill"},
        // A drill carried counts as fitted: the next one up is planned for already.
        {"nickel drill carried", nickelOwned, "GoldDrill"},
        // With strength 3 fitted, gold (made into a +3 drill) is within reach.
        {"nickel drill fitted", nickelFitted, "GoldDrill"},
        {"gold seen", goldSeen, "GoldDrill"},
        // Gold seen only deep down: too little way is left below it to pay for the trip.
        {"gold seen deep", goldDeep, ""},
    };
    for (const Case& c : cases) {
        const auto goals = bot::Choose(Book(), c.outlook);
        std::string drill;
        int drills = 0;
        for (const std::string& id : Ids(goals)) {
            if (id.find("Drill") != std::string::npos) {
                drill = id;
                ++drills;
            }
        }
        EXPECT_EQ(drill, c.drill) << c.what << ": " << Show(goals);
        EXPECT_LE(drills, 1) << c.what << ": one drill replaces the others";
        EXPECT_FALSE(Has(goals, "DeepDrill")) << c.what << ": titanium was never seen or cut";
    }
}

TEST(BotChoice, OfTwoEnginesThatSaveTheSameTheOneWithLessStillToFindIsChosen) {
    Outlook o = Start();
    o.cutWith["nickel"] = 1;
    auto goals = bot::Choose(Book(), o);
    EXPECT_TRUE(Has(goals, "GlowEngine")) << Show(goals);
    EXPECT_FALSE(Has(goals, "NickelEngine")) << Show(goals);
    // With the nickel in the backpacks and the glowstone not, the nickel engine costs less.
    o.carried = {{"nickel", 4}};
    goals = bot::Choose(Book(), o);
    EXPECT_TRUE(Has(goals, "NickelEngine")) << Show(goals);
    EXPECT_FALSE(Has(goals, "GlowEngine")) << Show(goals);
    // Fitted, an engine that saves no more is not worth making.
    o.owned["NickelEngine"] = 1;
    o.fitted = {"NickelEngine"};
    o.fuelPerDig = 4;
    goals = bot::Choose(Book(), o);
    EXPECT_FALSE(Has(goals, "NickelEngine") || Has(goals, "GlowEngine")) << Show(goals);
}

TEST(BotChoice, WagonsAreWantedUpToTheTrainsLengthAndTanksAndFurnacesOnceAfterThem) {
    struct Case {
        int wagons, tanks, furnaces;
        bool stonesCut;
        int wagonGoal;
        bool tank, furnace;
    };
    const Case cases[] = {
        // A tank or a furnace would take the place in the train a wagon should have.
        {0, 0, 0, true, 2, false, false},
        {1, 0, 0, true, 1, false, false},
        {2, 0, 0, true, 0, true, true},
        {2, 1, 1, true, 0, false, false},
        // A furnace is worth something only once a stone it burns has been cut.
        {2, 0, 0, false, 0, true, false},
    };
    for (const Case& c : cases) {
        Outlook o = Start();
        o.cutWith["nickel"] = 1;
        if (!c.stonesCut) {
            o.cutWith.erase("glowstone");
        }
        for (const auto& [id, n] : {std::pair{"Wagon", c.wagons}, std::pair{"Tank", c.tanks},
                                    std::pair{"Furnace", c.furnaces}}) {
            if (n > 0) {
                o.owned[id] = n;
            }
        }
        const auto goals = bot::Choose(Book(), o);
        const std::string at = "with " + std::to_string(c.wagons) + " wagons: " + Show(goals);
        EXPECT_EQ(CountOf(goals, "Wagon"), c.wagonGoal) << at;
        EXPECT_EQ(Has(goals, "Tank"), c.tank) << at;
        EXPECT_EQ(Has(goals, "Furnace"), c.furnace) << at;
        EXPECT_FALSE(Has(goals, "Charge") || Has(goals, "Grapple"))
            << at << ": nothing the bot has a use for";
    }
}

TEST(BotChoice, WhatIsCarriedAlreadyMovesACardUp) {
    Outlook o = Start();
    o.cutWith["nickel"] = 1;
    o.deepest = 40;  // near the gravity zone a tank is worth its nickel
    o.owned = {{"Wagon", 2}};
    const auto before = Ids(bot::Choose(Book(), o));
    const auto tank = std::find(before.begin(), before.end(), "Tank");
    ASSERT_NE(tank, before.end());
    EXPECT_NE(tank, before.begin()) << "the tank's nickel is still to be found";
    // Everything the tank needs carried: it costs nothing more and goes first.
    o.carried = {{"nickel", 2}};
    const auto after = Ids(bot::Choose(Book(), o));
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "Tank");
}

TEST(BotChoice, FuelFarFromHomeIsWorthMoreTheDeeperTheBotHasBeen) {
    Outlook o = Start();
    o.cutWith["nickel"] = 1;
    o.carried = {{"nickel", 2}};
    o.owned = {{"Wagon", 2}};
    auto rank = [&](int deepest) {
        o.deepest = deepest;
        const auto ids = Ids(bot::Choose(Book(), o));
        return std::find(ids.begin(), ids.end(), "Tank") - ids.begin();
    };
    EXPECT_LT(rank(42), rank(12));
}

TEST(BotChoice, AMaterialIsAsHardAsWhatCutItOrElseAsTheDrillsMadeOfItSuggest) {
    struct Case {
        const char* material;
        int fittedStrength;  ///< of the drill fitted; the bare car cuts 1
        std::optional<int> hardness;
    };
    const Case cases[] = {
        {"iron", 1, 1},       // cut once by the bare car
        {"nickel", 1, 2},     // a +2 drill is made of it: cut by one point less
        {"nickel", 3, 2},     // the guess counts from the bare car, not from the drill fitted
        {"gold", 1, 3},       //
        {"glowstone", 1, 1},  // cut once; no drill is made of it
        {"dust", 1, std::nullopt},
    };
    for (const Case& c : cases) {
        Outlook o = Start();
        if (c.fittedStrength > 1) {
            o.fitted = {"NickelDrill"};
            o.strength = c.fittedStrength;
        }
        EXPECT_EQ(bot::Hardness(Book(), o, c.material), c.hardness) << c.material;
    }
}

TEST(BotChoice, ABetterCardOfAKindRanksHigher) {
    const auto book = Book();
    EXPECT_LT(bot::Rank(book[0]), bot::Rank(book[1]));
    EXPECT_LT(bot::Rank(book[1]), bot::Rank(book[3]));
    EXPECT_EQ(bot::Rank(book[4]), bot::Rank(book[5]));
    EXPECT_EQ(bot::Rank(book[9]), 0);
}

// The cards with rules of their own, beside a plain engine and a plain detector.
std::vector<Recipe> RuleBook() {
    std::vector<Recipe> book = Book();
    Recipe dust = Engine("DustEngine", 1, {{"iron", 2}});
    dust.freeDigEvery = 6;
    Recipe strongEngine = Engine("StrongEngine", 2, {{"gold", 2}});
    Recipe lens = Card("Lens", "Detector", {{"iron", 1}});
    lens.range = 1;
    Recipe wide = Card("WideSensor", "Detector", {{"iron", 1}});
    wide.senseRange = 5;
    Recipe amplifier = Card("Amplifier", "Attachment", {{"iron", 2}});
    amplifier.extraYield = 1;
    Recipe hook = Card("LongHook", "Attachment", {{"iron", 2}});
    hook.dropReach = 2;
    Recipe lift = Card("Lift", "Attachment", {{"iron", 1}});
    lift.upwardStrength = 1;
    Recipe blast = Card("Blast", "Device", {{"iron", 1}});
    blast.blastRange = 1;
    blast.countdown = 3;
    Recipe bomb = Card("Bomb", "Device", {{"iron", 1}});
    bomb.blastRange = 5;
    bomb.blastsColumn = true;
    book.insert(book.end(), {dust, strongEngine, lens, wide, amplifier, hook, lift, blast, bomb});
    return book;
}

TEST(BotChoice, ACardWithRulesOfItsOwnIsWeighedByWhatTheyDo) {
    struct Case {
        const char* what;
        void (*change)(Outlook&);
        std::vector<const char*> wanted, unwanted;
    };
    const Case cases[] = {
        // One paid dig in six let off beats a plain point less (the gold of two points less
        // is beyond the bare car), not two points less.
        {"no engine", [](Outlook&) {}, {"DustEngine"}, {"NickelEngine", "GlowEngine"}},
        {"the strong engine owned",
         [](Outlook& o) { o.owned["StrongEngine"] = 1; },
         {},
         {"DustEngine", "NickelEngine", "GlowEngine"}},
        // A wider view as the car moves is worth more than a wider sensing.
        {"no detector", [](Outlook&) {}, {"Lens"}, {"WideSensor"}},
        // The long hook lets charges go further; the lift only costs, and the amplifier's
        // card more is ballast to a bot that digs for what recipes ask.
        {"no attachment", [](Outlook&) {}, {"LongHook"}, {"Lift", "Grapple", "Amplifier"}},
        {"the long hook owned", [](Outlook& o) { o.owned["LongHook"] = 1; }, {}, {"LongHook"}},
        // Charges are wanted a few at a time; a bomb blasts towards home, the way back up,
        // which is dug already.
        {"near the surface", [](Outlook&) {}, {"Blast"}, {"Bomb"}},
        {"three charges carried", [](Outlook& o) { o.owned["Blast"] = 3; }, {}, {"Blast"}},
        // In the gravity zone a blast brings the cards it turns up down: none is made.
        {"below the gravity row", [](Outlook& o) { o.deepest = 50; }, {}, {"Blast", "Bomb"}},
    };
    const auto book = RuleBook();
    for (const Case& c : cases) {
        Outlook o = Start();
        c.change(o);
        const auto goals = bot::Choose(book, o);
        for (const char* id : c.wanted) {
            EXPECT_TRUE(Has(goals, id)) << c.what << ": " << id << " in " << Show(goals);
        }
        for (const char* id : c.unwanted) {
            EXPECT_FALSE(Has(goals, id)) << c.what << ": " << id << " in " << Show(goals);
        }
    }
    Outlook o = Start();
    EXPECT_EQ(CountOf(bot::Choose(book, o), "Blast"), 3) << "a stack of three charges";
    o.owned["Blast"] = 1;
    EXPECT_EQ(CountOf(bot::Choose(book, o), "Blast"), 2);
}

TEST(BotChoice, TheRankOfAnUpgradeCountsItsRulesAndADeviceHasNone) {
    const auto book = RuleBook();
    const auto rank = [&book](const std::string& id) {
        for (const Recipe& r : book) {
            if (r.id == id) {
                return bot::Rank(r);
            }
        }
        return -1;
    };
    EXPECT_LT(rank("NickelEngine"), rank("DustEngine")) << "so that the dust engine is fitted";
    EXPECT_LT(rank("DustEngine"), rank("StrongEngine"));
    // Ranked as worth as they are deep down: there the long hook's charges are not used.
    for (const char* none : {"LongHook", "Lift", "Amplifier"}) {
        EXPECT_EQ(rank(none), 0) << none;
    }
    EXPECT_EQ(rank("Blast"), 0);
}

}  // namespace

namespace {

// A board three columns wide, all empty.
bot::Sight Board(int rows) {
    bot::Sight s;
    s.phase = "play";
    s.width = 3;
    s.height = rows;
    s.cells.assign(static_cast<std::size_t>(3 * rows), bot::Seen{});
    return s;
}

void Put(bot::Sight& s, bot::Pos p, const char* id) {
    s.cells[static_cast<std::size_t>(p.y * s.width + p.x)] = {bot::Seen::Kind::FaceUp, id, 1};
}

TEST(BotStock, WhatTheBackpacksHoldAndWhatLiesFaceUpOnScreenIsLearnt) {
    bot::Stock stock;
    stock.SetRecipes(Book());
    bot::Sight s = Board(40);
    s.player.excavationDepth = 3;
    s.player.pos = {1, 20};
    Put(s, {0, 30}, "gold");
    Put(s, {2, 12}, "gold");
    Put(s, {1, 35}, "titanium");
    s.onScreen.assign(s.cells.size(), true);
    s.onScreen[static_cast<std::size_t>(35 * 3 + 1)] = false;  // only remembered
    s.backpacks = {
        {"Player", {1, 20}, "", false, {{"a", "c", "nickel", 4}, {"b", "d", "Wagon", 1}}}};
    stock.Learn(s);
    const Outlook o = stock.OutlookOf(s);
    EXPECT_EQ(o.cutWith, (std::map<std::string, int>{{"nickel", 3}}))
        << "a made card is no material";
    EXPECT_EQ(o.seenAt, (std::map<std::string, int>{{"gold", 12}}))
        << "the shallowest on screen; what is only remembered was learnt when it was seen";
    EXPECT_EQ(o.owned, (std::map<std::string, int>{{"Wagon", 1}}));
    EXPECT_EQ(o.deepest, 20);
    // Stronger later, the nickel still counts as cut by the weaker drill.
    s.player.excavationDepth = 5;
    s.player.pos = {1, 10};
    stock.Learn(s);
    EXPECT_EQ(stock.OutlookOf(s).cutWith.at("nickel"), 3);
    EXPECT_EQ(stock.OutlookOf(s).deepest, 20);
}

}  // namespace
