// What the bot reads off the dump: a card's name only where the screen shows its face.

#include <gtest/gtest.h>

#include "bot/Memory.h"
#include "bot/Sight.h"

namespace {

using nlohmann::ordered_json;

ordered_json Cell(const char* id, bool hide, bool front) {
    return ordered_json{{"id", id}, {"hide", hide}, {"front", front}, {"count", 1}, {"stack", 3}};
}

TEST(BotSight, CoveredAndFaceDownCardsKeepTheirNamesHidden) {
    ordered_json dump;
    dump["phase"] = "play";
    dump["grid"] = {{"width", 4},
                    {"height", 1},
                    {"rows",
                     {{nullptr, Cell("YuanNie", true, false), Cell("DanJin", false, false),
                       Cell("SuiShi", false, true)}}}};
    const bot::Sight s = bot::ReadSight(dump);
    ASSERT_EQ(s.width, 4);
    EXPECT_EQ(s.At({0, 0}).kind, bot::Seen::Kind::Empty);
    EXPECT_EQ(s.At({1, 0}).kind, bot::Seen::Kind::Covered);
    EXPECT_EQ(s.At({2, 0}).kind, bot::Seen::Kind::FaceDown);
    EXPECT_EQ(s.At({3, 0}).kind, bot::Seen::Kind::FaceUp);
    EXPECT_EQ(s.At({1, 0}).id, "");
    EXPECT_EQ(s.At({2, 0}).id, "");
    EXPECT_EQ(s.At({3, 0}).id, "SuiShi");
    EXPECT_EQ(s.At({3, 0}).stack, 3);
    // Beyond the edge reads as a card, never as a way.
    EXPECT_FALSE(s.At({4, 0}).empty());
}

TEST(BotSight, TheBackpacksCountStacksByName) {
    ordered_json dump;
    dump["phase"] = "play";
    dump["backpacks"] = {
        {{"owner", "Player"},
         {"pos", {25, 16}},
         {"slots",
          {{{"path", "a"}, {"card", "a/UICard"}, {"id", "YuanTie"}, {"stack", 4}},
           {{"path", "b"}}}}},
        {{"owner", "HuCang"},
         {"pos", {25, 15}},
         {"slots", {{{"path", "c"}, {"card", "c/UICard"}, {"id", "YuanTie"}, {"stack", 3}}}}}};
    const bot::Sight s = bot::ReadSight(dump);
    EXPECT_EQ(s.Carried("YuanTie"), 7);
    EXPECT_EQ(s.Carried("SuiShi"), 0);
    EXPECT_EQ(s.FreeSlots(), 1);
    ASSERT_NE(s.FindCard("YuanTie"), nullptr);
    EXPECT_EQ(s.FindCard("YuanTie")->card, "a/UICard");
}

}  // namespace

namespace {

// A dump of a 12 by 20 board with the player at (2, 2): the listed cards are the ones whose
// views are on.
ordered_json ScreenDump(ordered_json cards) {
    ordered_json dump;
    dump["phase"] = "play";
    dump["player"] = {{"pos", {2, 2}}};
    dump["onScreen"] = {{"width", 12}, {"height", 20}, {"cells", std::move(cards)}};
    return dump;
}

ordered_json At(int x, int y, ordered_json cell) {
    cell["at"] = {x, y};
    return cell;
}

}  // namespace

TEST(BotSight, OnlyTheScreenIsSeenAndMemoryKeepsTheRest) {
    bot::Memory memory;
    // First look: a face-up card far below (its view still on), an empty cell by the player.
    bot::Sight first = bot::ReadSight(ScreenDump({At(9, 15, Cell("SuiShi", false, true))}));
    memory.Recall(first);
    EXPECT_TRUE(first.At({3, 2}).empty());                        // near, nothing there
    EXPECT_EQ(first.At({9, 15}).id, "SuiShi");                    // a view that is on
    EXPECT_EQ(first.At({9, 16}).kind, bot::Seen::Kind::Covered);  // never seen: fog
    EXPECT_EQ(first.At({11, 2}).kind, bot::Seen::Kind::Covered);  // beyond the screen
    EXPECT_FALSE(first.OnScreen({9, 16}));
    // Second look: the card's view is off. It is remembered as it was, though it may have
    // gone since.
    bot::Sight second = bot::ReadSight(ScreenDump(ordered_json::array()));
    memory.Recall(second);
    EXPECT_FALSE(second.OnScreen({9, 15}));
    EXPECT_EQ(second.At({9, 15}).id, "SuiShi");
    EXPECT_EQ(second.At({9, 15}).kind, bot::Seen::Kind::FaceUp);
    EXPECT_TRUE(second.At({3, 2}).empty());
}

TEST(BotSight, AFaceDownCardOnScreenShowsItsBackOnly) {
    const bot::Sight s = bot::ReadSight(ScreenDump({At(3, 3, Cell("YuanTie", false, false))}));
    EXPECT_EQ(s.At({3, 3}).kind, bot::Seen::Kind::FaceDown);
    EXPECT_TRUE(s.At({3, 3}).id.empty());
}
