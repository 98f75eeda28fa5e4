// The desktop's keys act through the same pointer a finger uses: an arrow taps the
// neighbouring cell, the space bar the sensing button, Escape quits before the game.

#include <gtest/gtest.h>

#include <sstream>

#include "app/DesktopKeys.h"
#include "app/Driver.h"
#include "app/Frontend.h"
#include "app/GameSession.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "backend/headless/HeadlessPlatform.h"
#include "game/StoryManager.h"
#include "game/card/CardManager.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/hud/ChatLogPanel.h"
#include "game/ui/SettingsPanel.h"

namespace {

using backend::KeyCode;

// Gives each test a fresh game that takes scripted input through Run and keys through OnKey, both
// acting on the same session. The driver and the keys are built on the session, and the session is
// given a pointer to the platform, so the members are declared in that order: C++ destroys them in
// reverse, and the platform outlives them all.
class DesktopKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::GameSession::Config config;
        config.dataDir = DRILLTRAIN_DATA_DIR;
        config.seed = 7;
        config.skipStory = true;
        config.sounds = game::SoundData::LengthsOnly;  // headless: nothing is heard
        std::string error;
        session = app::GameSession::Create(config, &platform, error);
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body, so
        // no test runs with a null session.
        ASSERT_NE(session, nullptr) << error;
        frontend = std::make_unique<app::HeadlessFrontend>(session->scene());
        driver = std::make_unique<app::Driver>(*session, *frontend, std::nullopt);
        keys = std::make_unique<app::DesktopKeys>(*session);
    }

    // Parses the script and drives the session with it. Successive calls continue the same game,
    // which lets a test press keys between two scripts. What the script prints is dropped. A
    // failed ASSERT returns from Run only, so the calling test goes on to its next line.
    void Run(const std::string& script) {
        std::istringstream in(script);
        const app::ParsedScript parsed = app::ParseScript(in);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        std::ostringstream out;
        std::string error;
        ASSERT_EQ(driver->Run(parsed.commands, out, error), app::Driver::Outcome::Done) << error;
    }

    game::CardManager& board() { return *session->refs().cardManager; }

    backend::HeadlessPlatform platform;
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<app::HeadlessFrontend> frontend;
    std::unique_ptr<app::Driver> driver;
    std::unique_ptr<app::DesktopKeys> keys;
};

TEST_F(DesktopKeysTest, EscapeOnTheConsentScreenQuits) {
    // No script has run yet, so the new session is still on its first screen.
    keys->OnKey(KeyCode::Escape);
    EXPECT_TRUE(platform.quitRequested());
}

TEST_F(DesktopKeysTest, EscapeOnTheTitleQuits) {
    Run("tap-ui Canvas/PrivacyAgreement/Toggle\ntap-ui Canvas/PrivacyAgreement/ConfirmButton\n");
    // Escape quits from the consent screen too, so without this check the test could pass without
    // ever reaching the title.
    ASSERT_STREQ(app::Phase(*session), "title");
    keys->OnKey(KeyCode::Escape);
    EXPECT_TRUE(platform.quitRequested());
}

TEST_F(DesktopKeysTest, TheUpArrowDigsTheCardAboveThePlayer) {
    Run("start\nwait 2\n");
    // Rows run down the screen: "up" is the fixed rock at (25, 15), towards home.
    const game::CardPtr above = board().GetCard(25.0f, 15.0f);
    ASSERT_NE(above, nullptr);
    const long rounds = board().roundsPlayed();
    keys->OnKey(KeyCode::Up);
    // The two frames let the game take in the press, and "idle" waits until the dig and the
    // pick-up are over before the checks.
    Run("frames 2\nidle\n");
    EXPECT_EQ(board().roundsPlayed(), rounds + 1) << "a dig is one round";
    // Breaking the card does not move the car: it stays at (25, 16), and entering the freed cell
    // would take another press.
    EXPECT_EQ(board().player()->pos, (engine::Vector2{25.0f, 16.0f}));
    // The fixed gravel breaks at the first dig and goes into the player's backpack.
    EXPECT_EQ(above->id, "SuiShi");
    EXPECT_EQ(board().GetCard(25.0f, 15.0f), nullptr);
    ASSERT_EQ(board().player()->cards.size(), 1u);
    EXPECT_EQ(board().player()->cards.front()->id, "SuiShi");
}

TEST_F(DesktopKeysTest, SpacePressesTheSensingButtonOnceItIsShown) {
    Run("start\n");
    keys->OnKey(KeyCode::Space);  // still hidden: nothing happens
    Run("frames 2\n");
    EXPECT_FALSE(game::StoryManager::instance->isScening());
    Run("wait 1.5\n");
    // The fuel is read just before the second press, so the drop measured below is the price of
    // that press alone.
    const int fuel = board().player()->fuel;
    keys->OnKey(KeyCode::Space);
    Run("frames 2\n");
    EXPECT_TRUE(game::StoryManager::instance->isScening());
    EXPECT_LT(board().player()->fuel, fuel) << "sensing costs fuel";
}

TEST_F(DesktopKeysTest, EscapeClosesAnOpenCraftingPanel) {
    Run("start\nwait 2\ntap 23 7\nframes 2\n");
    // This is a reference to the live panel, so IsShown() gives its current state both before and
    // after the key.
    const game::CraftingDisplay& panel = *session->refs().carriageManager->craftingDisplays[0];
    ASSERT_TRUE(panel.IsShown());
    keys->OnKey(KeyCode::Escape);
    EXPECT_FALSE(panel.IsShown());
    // Escape is used up by the panel it closes and does not also ask the platform to quit.
    EXPECT_FALSE(platform.quitRequested());
}

TEST_F(DesktopKeysTest, EscapeClosesTheChatLogBeforeAnyPanelBehindIt) {
    Run("start\nwait 2\ntap 23 7\nframes 2\ntap-ui Canvas/ChatLog/Open\nframes 2\n");
    const game::CraftingDisplay& panel = *session->refs().carriageManager->craftingDisplays[0];
    const game::ChatLogPanel& log = *session->refs().chatLog;
    ASSERT_TRUE(log.isOpen());
    ASSERT_TRUE(panel.IsShown());
    keys->OnKey(KeyCode::Escape);
    EXPECT_FALSE(log.isOpen());
    // One press closes one layer. The panel behind the log must still be open here, or a single
    // Escape would have closed both.
    EXPECT_TRUE(panel.IsShown());
    keys->OnKey(KeyCode::Escape);
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(DesktopKeysTest, EscapeClosesTheSettingsBeforeItQuits) {
    // The settings are opened before the game starts, where a bare Escape would quit; that is what
    // makes the order of closing and quitting visible.
    Run("tap-ui Canvas/Settings/SettingsButton\n");
    const game::SettingsPanel& settings = *session->refs().settingsPanel;
    ASSERT_TRUE(settings.isOpen());
    keys->OnKey(KeyCode::Escape);
    EXPECT_FALSE(settings.isOpen());
    EXPECT_FALSE(platform.quitRequested()) << "the first Escape only closes the panel";
    keys->OnKey(KeyCode::Escape);
    EXPECT_TRUE(platform.quitRequested());
}

}  // namespace
