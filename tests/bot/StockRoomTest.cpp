// Room in the backpacks: which full stacks are worth carrying, and finding a slot again
// once its panel is open.

#include <gtest/gtest.h>

#include "bot/Bands.h"
#include "bot/Sight.h"

namespace {

using nlohmann::ordered_json;

TEST(BotPlugs, BelowTheDarkIceOnlyTheMinedBandsCardsAreWorthAFullStack) {
    struct Case {
        const char* id;
        bot::Band mining;
        bool plugs;
    };
    const bot::Band darkIce = bot::BandOf("AnBing");
    const bot::Band seaSand = bot::BandOf("HaiSha");
    const Case cases[] = {
        // Above the deep bands every full stack keeps its card from coming up again.
        {"SuiShi", darkIce, true},
        {"BingShi", darkIce, true},
        // In the sea sand band the ice and the wall are never dug again: they only take room.
        {"BingShi", seaSand, false},
        {"YeZuan", seaSand, false},
        {"JinGangShi", seaSand, false},
        {"JuanShi", seaSand, true},
        // Cards no band knows (made ones, carriages) are no plugs down there.
        {"HuCang", seaSand, false},
        // With nothing left to mine nothing changes.
        {"BingShi", bot::Band{}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bot::Plugs(c.id, c.mining), c.plugs)
            << c.id << " while mining from row " << c.mining.top;
    }
}

ordered_json Backpack(const char* owner, int x, int y, int panel, bool shown) {
    const std::string path = "Canvas/Panels/BackpackPanel[" + std::to_string(panel) + "]";
    const std::string slot = path + "/Viewport/Content/UICardSlot[";
    return {
        {"owner", owner},
        {"pos", {x, y}},
        {"panel", path},
        {"shown", shown},
        {"slots",
         {{{"path", slot + "0]"}, {"card", slot + "0]/UICard"}, {"id", "BingShi"}, {"stack", 10}},
          {{"path", slot + "1]"}, {"card", slot + "1]/UICard"}, {"id", "HaiSha"}, {"stack", 2}},
          {{"path", slot + "2]"}}}}};
}

TEST(BotPanels, ASlotIsFoundAgainByItsOwnerAfterItsPanelMovesInFront) {
    // Before: the player's backpack is panel 0, the carriage's panel 1. Opening the player's
    // moves it last, and both panels are renamed.
    ordered_json before;
    before["phase"] = "play";
    before["backpacks"] = {Backpack("Player", 30, 62, 0, false),
                           Backpack("HuCang", 30, 63, 1, false)};
    ordered_json after = before;
    after["backpacks"] = {Backpack("Player", 30, 62, 1, true),
                          Backpack("HuCang", 30, 63, 0, false)};
    const bot::Sight closed = bot::ReadSight(before);
    const bot::Sight open = bot::ReadSight(after);

    EXPECT_FALSE(closed.ShownSlot({30, 62}, 1).has_value());
    const auto slot = open.ShownSlot({30, 62}, 1);
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(slot->id, "HaiSha");
    EXPECT_EQ(slot->card, "Canvas/Panels/BackpackPanel[1]/Viewport/Content/UICardSlot[1]/UICard");
    EXPECT_FALSE(open.ShownSlot({30, 63}, 1).has_value());
    EXPECT_FALSE(open.ShownSlot({30, 62}, 3).has_value());
}

}  // namespace
