// The bot's decisions on hand-made sights, through hands that only keep its commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeHands.h"
#include "bot/Bot.h"

namespace {

using bot::Command;
using bottest::FakeHands;

bot::Sight Consent(bool ticked) {
    bot::Sight s;
    s.phase = "title";
    s.consentShown = true;
    s.consentTicked = ticked;
    s.consentToggle = "Canvas/PrivacyAgreement/Toggle";
    s.consentConfirm = "Canvas/PrivacyAgreement/ConfirmButton";
    return s;
}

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
                           bot::BotResult* result = nullptr) {
    FakeHands hands(std::move(sights), allowed);
    bot::Bot player(hands, {});
    const bot::BotResult r = player.Play();
    if (result != nullptr) {
        *result = r;
    }
    return hands.given();
}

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
    end.endRounds = 4321;
    bot::BotResult result;
    const auto given = Given({last, end}, 100, &result);
    ASSERT_FALSE(given.empty());
    EXPECT_TRUE(given[0] == Command(bot::Wait{1.0f})) << bot::ScriptLine(given[0]);
    EXPECT_TRUE(result.ending);
    EXPECT_EQ(result.reason, "the ending has played");
    EXPECT_EQ(result.rounds, 4321) << "the rounds the closing card shows";
}

}  // namespace
