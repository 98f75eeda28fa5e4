// The bot's decisions on hand-made sights, through hands that only keep its commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeHands.h"
#include "bot/Bot.h"

namespace {

using bot::Command;
using bottest::FakeHands;

// Both paths are filled in whatever the tick, so the two consent cases differ in the flag alone
// and any difference in the commands comes from it.
bot::Sight Consent(bool ticked) {
    bot::Sight s;
    s.phase = "title";
    s.consentShown = true;
    s.consentTicked = ticked;
    s.consentToggle = "Canvas/PrivacyAgreement/Toggle";
    s.consentConfirm = "Canvas/PrivacyAgreement/ConfirmButton";
    return s;
}

// A sight of play in progress with fuel and health at their limits; tests add just what their
// situation needs.
bot::Sight Playing(bot::Pos at) {
    bot::Sight s;
    s.phase = "play";
    s.player.pos = at;
    s.player.fuel = s.player.fuelLimit = 100;
    s.player.hp = s.player.hpLimit = 100;
    return s;
}

/// The commands the bot gives in a run of `sights` cut short after `allowed` commands.
std::vector<Command> Given(std::vector<bot::Sight> sights, std::size_t allowed,
                           bot::BotResult* result = nullptr, std::vector<bot::Recipe> book = {}) {
    // Declared before the bot, which works through it, so it also outlives the bot.
    FakeHands hands(std::move(sights), allowed, std::move(book));
    bot::Bot player(hands, {});
    const bot::BotResult r = player.Play();
    if (result != nullptr) {
        *result = r;
    }
    // Handed back by value, since the hands end with this function.
    return hands.given();
}

// Checks only the opening commands of each case, plus the reason for giving up: no sight here
// reaches play, so the bot must end by reporting that the game did not start.
TEST(BotDecision, GettingIntoTheGamePassesTheConsentAsShownOrPressesStart) {
    struct Case {
        const char* moment;
        bot::Sight sight;
        std::vector<Command> first;
    };
    bot::Sight title;
    title.phase = "title";
    const Case cases[] = {
        {"consent unticked",
         Consent(false),
         {bot::TapUi{"Canvas/PrivacyAgreement/Toggle"},
          bot::TapUi{"Canvas/PrivacyAgreement/ConfirmButton"}, bot::RunFrames{30}}},
        {"consent ticked",
         Consent(true),
         {bot::TapUi{"Canvas/PrivacyAgreement/ConfirmButton"}, bot::RunFrames{30}}},
        {"title", title, {bot::StartGame{}}},
    };
    for (const Case& c : cases) {
        bot::BotResult result;
        const auto given = Given({c.sight}, 100, &result);
        // Stops the test if too few commands came, because the range and front() below would
        // otherwise read past the end.
        ASSERT_GE(given.size(), c.first.size()) << c.moment;
        EXPECT_TRUE(std::vector<Command>(given.begin(), given.begin() + c.first.size()) == c.first)
            << c.moment << ": " << bot::ScriptLine(given.front());
        EXPECT_EQ(result.reason, "the game did not start") << c.moment;
    }
}

TEST(BotDecision, AGameThatStartsIsPlayedFromItsFirstLook) {
    bot::Sight title;
    title.phase = "title";
    bot::Sight chat = Playing({25, 8});
    chat.chatting = true;
    chat.chatClick = "Canvas/ClickPanel";
    // The limit equals the number of expected commands, so the whole list can be compared without
    // what the bot would do next.
    const auto given = Given({title, chat}, 3);
    const std::vector<Command> expected{bot::StartGame{}, bot::TapUi{"Canvas/ClickPanel"},
                                        bot::RunFrames{6}};
    EXPECT_TRUE(given == expected);
}

TEST(BotDecision, ACutShortRunStopsAtTheCommandThatWasRefused) {
    bot::Sight chat = Playing({25, 30});
    chat.chatting = true;
    chat.chatClick = "Canvas/ClickPanel";
    bot::BotResult result;
    // One command is allowed, so the tap is kept and the next one refused. The refused command
    // must not appear in the list.
    const auto given = Given({chat}, 1, &result);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_TRUE(given[0] == Command(bot::TapUi{"Canvas/ClickPanel"}));
    EXPECT_EQ(result.reason, "the run was cut short");
}

TEST(BotDecision, AtTheLastRowTheBotLetsTheEndingPlay) {
    bot::Sight last = Playing({25, 99});
    bot::Sight end = last;
    end.theEnd = true;
    end.endScreen = true;
    // An arbitrary number found only in the second sight, so finding it in the result shows that
    // it was read from there.
    end.endRounds = 4321;
    bot::BotResult result;
    const auto given = Given({last, end}, 100, &result);
    ASSERT_FALSE(given.empty());
    EXPECT_TRUE(given[0] == Command(bot::Wait{1.0f})) << bot::ScriptLine(given[0]);
    EXPECT_TRUE(result.ending);
    EXPECT_EQ(result.reason, "the ending has played");
    EXPECT_EQ(result.rounds, 4321) << "the rounds the closing card shows";
}

TEST(BotDecision, AtHomeACarriedDrillIsFittedThroughItsBackpackAndTheUpgradePanel) {
    bot::Recipe drill;
    drill.id = "GoldDrill";
    drill.kind = "Drill";
    drill.strength = 3;
    bot::Sight home = Playing({25, 5});
    home.LayScreen(50, 100);
    // The pack stands on the player's own cell and starts closed, which is why the first expected
    // command taps (25, 5).
    home.backpacks = {{"Player", {25, 5}, "Canvas/Pack", false, {}}};
    home.backpacks[0].slots = {{"Canvas/Pack/Slot0", "Canvas/Pack/Slot0/Card", "GoldDrill", 1},
                               {"Canvas/Pack/Slot1", "", "", 0}};
    // The slot's kind matches the recipe's, and its last two fields, card and id, are blank
    // because nothing is fitted yet.
    home.upgradeSlots = {{"Canvas/Upgrades/Drill", "Drill", "", ""}};
    home.upgradeButtons = {"Canvas/UpgradeButton"};
    home.upgradePanel = "Canvas/Upgrades";
    // Each sight copies the one before and changes what the last step achieved, so the order of
    // these copies matters.
    bot::Sight packOpen = home;
    packOpen.backpacks[0].shown = true;
    bot::Sight bothOpen = packOpen;
    bothOpen.upgradePanelShown = true;
    bot::Sight fitted = bothOpen;
    // Fitting shows in three places that must agree: the player's upgrades, the emptied pack slot
    // and the filled panel slot. Both panels are still open, which leaves the closing taps to do.
    fitted.player.upgrades = {"GoldDrill"};
    fitted.backpacks[0].slots[0] = {"Canvas/Pack/Slot0", "", "", 0};
    fitted.upgradeSlots[0].card = "Canvas/Upgrades/Drill/Card";
    fitted.upgradeSlots[0].id = "GoldDrill";

    // Open the pack, open the panel, drag the card, close both, with frames run between. The
    // sights hold no Close paths; those are the panel paths with "/Close" added.
    const std::vector<Command> expected{
        bot::TapCell{25, 5, 0},
        bot::RunFrames{3},
        bot::TapUi{"Canvas/UpgradeButton"},
        bot::RunFrames{5},
        bot::DragToUi{"Canvas/Pack/Slot0/Card", "Canvas/Upgrades/Drill"},
        bot::RunFrames{5},
        bot::TapUi{"Canvas/Pack/Close"},
        bot::TapUi{"Canvas/Upgrades/Close"},
        bot::RunFrames{3},
    };
    // Two looks at home (starting, then the turn's), then one after each step.
    const auto given =
        Given({home, home, packOpen, bothOpen, fitted}, expected.size(), nullptr, {drill});
    // Must stop on a mismatch, because the loop indexes both lists by the expected length.
    ASSERT_EQ(given.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Comparing step by step names the position and command that differ.
        EXPECT_TRUE(given[i] == expected[i]) << i << ": " << bot::ScriptLine(given[i]);
    }
}

}  // namespace
