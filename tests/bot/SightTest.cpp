// What the bot reads off the dump: a card's name only where the screen shows its face.

#include <gtest/gtest.h>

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
