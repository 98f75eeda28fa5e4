// The home chores' decisions on small hand-made sights: which card is fitted where, where a
// carriage goes, what is made at which station, which buttons close the panels.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "bot/HomePolicy.h"

namespace {

using bot::Pos;
using bot::Recipe;
using bot::Sight;
using bot::SlotView;

// A recipe with empty `needs`, so it costs nothing to make. Only drills are given a strength here;
// the other kinds stay at 0.
Recipe Card(const char* id, const char* kind, int strength = 0) {
    Recipe r;
    r.id = id;
    r.kind = kind;
    r.strength = strength;
    return r;
}

// The two drills differ in strength, 2 against 4, which decides which one may push out the other.
// No recipe needs material, so making one depends only on a free slot and a station.
bot::Stock Book() {
    bot::Stock stock;
    stock.SetRecipes({Card("IronDrill", "Drill", 2), Card("GoldDrill", "Drill", 4),
                      Card("Wagon", "Carriage"), Card("Grapple", "Attachment")});
    return stock;
}

/// A player at home with one backpack holding `carried` (an id per slot, "" for free).
Sight Home(const std::vector<std::string>& carried) {
    Sight s;
    s.phase = "play";
    // Row 5 is a home row. The position is set before the screen is laid, and a test that moves
    // the player afterwards lays the screen again.
    s.player.pos = {25, 5};
    s.LayScreen(50, 100);
    bot::BackpackView pack;
    pack.owner = "Player";
    pack.pos = s.player.pos;
    pack.panel = "Canvas/Backpack";
    for (std::size_t i = 0; i < carried.size(); ++i) {
        const std::string path = pack.panel + "/Slot" + std::to_string(i);
        // A free slot keeps its own path but has no card path, no id and a stack of 0. For {"",
        // "Wagon"}, Slot0 is free and Slot1 holds one wagon at "Canvas/Backpack/Slot1/Card".
        const bool held = !carried[i].empty();
        pack.slots.push_back({path, held ? path + "/Card" : "", carried[i], held ? 1 : 0});
    }
    s.backpacks.push_back(pack);
    return s;
}

// An empty `fitted` gives a free slot: both the card path and the id are empty. ("D", "Drill",
// "IronDrill") gives the card path "Canvas/Upgrades/D/Card".
bot::UpgradeSlotView UpgradeSlot(const char* name, const char* kind, const char* fitted) {
    const std::string path = std::string("Canvas/Upgrades/") + name;
    const std::string id = fitted;
    return {path, kind, id.empty() ? "" : path + "/Card", id};
}

TEST(HomePolicy, AnUpgradeGoesIntoAFreeSlotOfItsKindOrPushesOutAWeakerCard) {
    struct Case {
        const char* why;
        std::vector<std::string> carried;
        std::vector<bot::UpgradeSlotView> slots;
        const char* fitted;    ///< the carried card chosen, "" for none
        const char* slot;      ///< the slot it goes into
        const char* occupant;  ///< the card it pushes out
    };
    // Pushing out takes a strictly stronger card: 4 over 2 does, 2 over 2 does not, or two equal
    // drills could displace each other endlessly. Carried cards are tried in backpack order, not
    // by strength, so the iron drill in the third slot wins the free slot although the gold one
    // lies behind it.
    const Case cases[] = {
        {"a free drill slot", {"GoldDrill"}, {UpgradeSlot("D", "Drill", "")}, "GoldDrill", "D", ""},
        {"a weaker drill fitted",
         {"GoldDrill"},
         {UpgradeSlot("D", "Drill", "IronDrill")},
         "GoldDrill",
         "D",
         "IronDrill"},
        {"a stronger drill fitted",
         {"IronDrill"},
         {UpgradeSlot("D", "Drill", "GoldDrill")},
         "",
         "",
         ""},
        {"as strong as the fitted one",
         {"IronDrill"},
         {UpgradeSlot("D", "Drill", "IronDrill")},
         "",
         "",
         ""},
        {"a free slot beats pushing one out",
         {"GoldDrill"},
         {UpgradeSlot("D1", "Drill", "IronDrill"), UpgradeSlot("D2", "Drill", "")},
         "GoldDrill",
         "D2",
         ""},
        {"only slots of another kind",
         {"GoldDrill"},
         {UpgradeSlot("A", "Attachment", "")},
         "",
         "",
         ""},
        {"a carriage is no upgrade", {"Wagon"}, {UpgradeSlot("D", "Drill", "")}, "", "", ""},
        {"the first card that fits wins",
         {"", "Wagon", "IronDrill", "GoldDrill"},
         {UpgradeSlot("D", "Drill", "")},
         "IronDrill",
         "D",
         ""},
        {"a card the book does not make", {"Pebble"}, {UpgradeSlot("D", "Drill", "")}, "", "", ""},
    };
    const bot::Stock stock = Book();
    for (const Case& c : cases) {
        Sight s = Home(c.carried);
        s.upgradeSlots = c.slots;
        const auto fit = bot::ChooseUpgrade(s, stock);
        // Wrapping `fitted` in a string compares the text, not two pointers. The assertion ends
        // the whole test on a mismatch, so the checks below never read an empty result.
        ASSERT_EQ(fit.has_value(), std::string(c.fitted) != "") << c.why;
        if (!fit) {
            continue;
        }
        EXPECT_EQ(fit->card.id, c.fitted) << c.why;
        EXPECT_EQ(fit->slot, std::string("Canvas/Upgrades/") + c.slot) << c.why;
        const std::string occupant = c.occupant;
        EXPECT_EQ(fit->occupantId, occupant) << c.why;
        // A free slot has no occupant path; otherwise it is the slot's path plus "/Card", just as
        // UpgradeSlot builds it.
        EXPECT_EQ(fit->occupant,
                  occupant.empty() ? "" : std::string("Canvas/Upgrades/") + c.slot + "/Card")
            << c.why;
    }
}

TEST(HomePolicy, ACardWithoutItsInterfaceCardIsNotChosen) {
    Sight s = Home({"GoldDrill", "Wagon"});
    s.upgradeSlots = {UpgradeSlot("D", "Drill", "")};
    // Only the card paths are cleared; the ids stay. Both cards would otherwise qualify, the drill
    // for the free slot and the wagon as a carriage, so the missing path alone rules them out.
    for (SlotView& slot : s.backpacks[0].slots) {
        slot.card.clear();
    }
    const bot::Stock stock = Book();
    EXPECT_FALSE(bot::ChooseUpgrade(s, stock));
    EXPECT_FALSE(bot::ChooseCarriage(s, stock));
}

TEST(HomePolicy, TheFirstCarriedCarriageIsAdded) {
    const bot::Stock stock = Book();
    EXPECT_FALSE(bot::ChooseCarriage(Home({"GoldDrill", ""}), stock));
    const auto add = bot::ChooseCarriage(Home({"GoldDrill", "Wagon", "Wagon"}), stock);
    ASSERT_TRUE(add);
    // Slot0 holds a drill, which is no carriage. Of the two wagons behind it, the one in the lower
    // slot is taken.
    EXPECT_EQ(add->card.path, "Canvas/Backpack/Slot1");
}

TEST(HomePolicy, ACarriageGoesOnAFreeReachableHomeCellNextToTheTail) {
    struct Case {
        const char* why;
        // Head first: the front is the player's car and the last cell is the tail, where the
        // carriage is joined.
        std::vector<Pos> train;
        std::vector<Pos> cards;        ///< cells where a card lies
        std::vector<Pos> unreachable;  ///< cells a finger does not reach
        std::optional<Pos> cell;
    };
    // Right of the tail is preferred, then left, and only then a cell above or below. A tail on
    // row 9 still has row 8 to use, but (25, 10) is no longer home. At (0, 0) the left and upper
    // neighbours are off the board, which leaves (0, 1) once the right is taken.
    const Case cases[] = {
        {"right of a lone car", {{25, 5}}, {}, {}, Pos{26, 5}},
        {"a card on the right", {{25, 5}}, {{26, 5}}, {}, Pos{24, 5}},
        {"out of reach on the right", {{25, 5}}, {}, {{26, 5}}, Pos{24, 5}},
        {"behind the tail, not the head", {{25, 5}, {26, 5}}, {}, {}, Pos{27, 5}},
        {"the train's own cell is skipped", {{27, 5}, {26, 5}}, {{26, 6}, {26, 4}}, {}, Pos{25, 5}},
        {"below home is no place", {{25, 9}}, {{26, 9}, {24, 9}}, {}, Pos{25, 8}},
        {"boxed in", {{25, 9}}, {{26, 9}, {24, 9}, {25, 8}}, {}, std::nullopt},
        {"the board's corner", {{0, 0}}, {{1, 0}}, {}, Pos{0, 1}},
        {"the corner filled", {{0, 0}}, {{1, 0}, {0, 1}}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        Sight s = Home({});
        // The sight must agree with the train handed over beside it, so the player is moved to the
        // head and the screen laid anew before any card is put down.
        s.player.pos = c.train.front();
        s.LayScreen(50, 100);
        for (Pos p : c.cards) {
            s.Show(p, bot::Seen{bot::Seen::Kind::FaceDown, {}, 0});
        }
        const bot::Train train{c.train};
        const auto reachable = [&c](Pos p) {
            return std::find(c.unreachable.begin(), c.unreachable.end(), p) == c.unreachable.end();
        };
        EXPECT_EQ(bot::CarriageCell(s, train, reachable), c.cell) << c.why;
    }
}

TEST(HomePolicy, WhatIsMadeWaitsForAFreeSlotAndAStationAndGoesToTheNearestStation) {
    const bot::Stock stock = Book();
    Sight s = Home({"", ""});
    const std::vector<bot::Goal> goals = stock.Open(s);
    ASSERT_FALSE(goals.empty()) << "the book offers something to make";
    const Recipe* first = stock.Find(goals.front().id);
    ASSERT_NE(first, nullptr);
    // Pointers are compared, not contents: both calls must return the same entry of this stock.
    EXPECT_EQ(bot::NextCraftable(s, stock), first) << "needs nothing, so it can be made";

    EXPECT_FALSE(bot::ChooseMake(s, stock)) << "no station in sight";
    bot::CraftingView near, far;
    near.pos = {23, 4};
    far.pos = {30, 5};
    // From (25, 5) the near station is two columns and one row away, the far one five columns.
    // Placing it between two far ones shows that neither the first nor the last is simply taken.
    s.crafting = {far, near, far};
    const auto make = bot::ChooseMake(s, stock);
    ASSERT_TRUE(make);
    EXPECT_EQ(make->recipe, first);
    EXPECT_EQ(make->station, 1u);

    Sight full = Home({"Wagon", "Grapple"});
    // The same stations are in sight, so the lack of a free slot is the only thing that can stop
    // the making.
    full.crafting = s.crafting;
    EXPECT_FALSE(bot::ChooseMake(full, stock)) << "nowhere to put what is made";
}

TEST(HomePolicy, TheClosingButtonsOfEveryShownPanelAreTappedInTurn) {
    Sight s = Home({"Wagon"});
    EXPECT_FALSE(bot::AnyPanelShown(s));
    EXPECT_TRUE(bot::PanelClosers(s).empty());

    s.backpacks.push_back(s.backpacks[0]);
    s.backpacks[1].panel = "Canvas/Backpack2";
    s.backpacks[1].shown = true;
    bot::CraftingView station;
    station.shown = true;
    station.cancel = "Canvas/Craft/Cancel";
    bot::CraftingView bare;
    bare.shown = true;  // no cancel button read: nothing to tap for it
    s.crafting = {station, bare};
    s.upgradePanelShown = true;
    s.upgradePanel = "Canvas/Upgrades";
    EXPECT_TRUE(bot::AnyPanelShown(s));
    // Backpacks come first, then stations, then the upgrade panel. Four panels are shown but only
    // three give a button, and the first backpack is skipped because it is not shown. Backpacks
    // and upgrades close by their panel's path plus "/Close", a station by the cancel path it
    // carries.
    const std::vector<std::string> expected{"Canvas/Backpack2/Close", "Canvas/Craft/Cancel",
                                            "Canvas/Upgrades/Close"};
    EXPECT_EQ(bot::PanelClosers(s), expected);

    Sight onlyBare = Home({});
    onlyBare.crafting = {bare};
    // A panel can be open with nothing to tap, so an empty list of closers does not mean that
    // every panel is closed.
    EXPECT_TRUE(bot::AnyPanelShown(onlyBare));
    EXPECT_TRUE(bot::PanelClosers(onlyBare).empty());
}

TEST(HomePolicy, EachKindOfCardHasItsPageInTheCraftingPanel) {
    // Pages count from 1; 0 stands for a kind that has no page.
    const std::pair<const char*, int> pages[] = {{"Drill", 1},      {"Engine", 2}, {"Detector", 3},
                                                 {"Attachment", 4}, {"Device", 5}, {"Carriage", 6},
                                                 {"Material", 0}};
    for (const auto& [kind, page] : pages) {
        EXPECT_EQ(bot::PageOf(kind), page) << kind;
    }
}

}  // namespace
