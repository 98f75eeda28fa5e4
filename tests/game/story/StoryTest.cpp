// The story's moments over the real scene: the opening with its music and its wait for the
// first sensing, the ending once with its own music and closing card, the two first-make
// stories crafting starts, and chats that cannot play or are only written to the log.

#include <gtest/gtest.h>

#include <string>

#include "../scene/BuiltSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/StoryManager.h"
#include "game/audio/AudioManager.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/dialog/DialogManager.h"

namespace game::storytest {
namespace {

using scenetest::kFrame;

class StoryTest : public scenetest::BuiltScene {
protected:
    StoryTest() {
        PassFrontScreens();
        board().CreatePlayerCard({25.0f, 16.0f});
        scene.Step(kFrame);
    }

    StoryManager& story() const { return *refs().storyManager; }
    DialogManager& dialogs() const { return *refs().dialogManager; }
    PlayerCardDisplay& player() const { return *board().playerDisplay; }

    /// The id of the chat in progress, or "" when none is.
    std::string Chatting() const {
        return dialogs().GetChatStatus() ? dialogs().nowChatRecord()->chatID : "";
    }
    /// Clicks the chat in progress to its end, a click a frame (a chat that follows it in
    /// the frame of the last click is left alone).
    void ClickThrough() {
        const std::string chat = Chatting();
        ASSERT_NE(chat, "");
        for (int i = 0; i < 10 && Chatting() == chat; ++i) {
            dialogs().clickPanel->onClick.Raise();
            scene.Step(kFrame);
        }
        ASSERT_NE(Chatting(), chat);
    }
    bool Playing(const char* name) const {
        const engine::AudioSource* source = refs().audioManager->FindAudio(name, false);
        return source != nullptr && source->isPlaying();
    }
    bool SensingShown() const { return scene.Find("Canvas/SensingButton")->activeSelf(); }
    void StartOpening() { board().storyCues.gameStarted(board()); }
    void Step(float row) { board().storyCues.playerStepped(player(), row); }
};

TEST_F(StoryTest, TheOpeningPlaysStart1ASecondAfterTheStartWithTheTitlesMusicGoingOn) {
    StartOpening();
    Run(0.95f);
    EXPECT_EQ(Chatting(), "");
    EXPECT_TRUE(Playing("CoreBgm")) << "the tune plays from the first screen on";
    Run(0.1f);
    EXPECT_EQ(Chatting(), "Start1");
    EXPECT_TRUE(Playing("CoreBgm"));
    EXPECT_TRUE(refs().audioManager->FindAudio("CoreBgm", false)->loop);
    EXPECT_FALSE(SensingShown()) << "the button waits for the chat";
}

TEST_F(StoryTest, Start2FollowsTheFirstSensingAfterStart1HasEnded) {
    StartOpening();
    Run(1.05f);
    ClickThrough();
    scene.Step(kFrame);
    EXPECT_TRUE(SensingShown());
    Run(2.0f);
    EXPECT_EQ(Chatting(), "") << "no sensing yet: the opening waits";
    board().storyCues.sensed();
    EXPECT_TRUE(story().isScening());
    scene.Step(kFrame);
    EXPECT_EQ(Chatting(), "Start2");
}

TEST_F(StoryTest, SensingDuringStart1NeitherCutsItShortNorDelaysStart2) {
    StartOpening();
    Run(1.05f);
    board().storyCues.sensed();
    Run(1.0f);
    EXPECT_EQ(Chatting(), "Start1") << "never before Start1 has ended";
    // The frame of the last click shows the button and plays Start2 at once.
    ClickThrough();
    EXPECT_TRUE(SensingShown());
    EXPECT_EQ(Chatting(), "Start2");
}

TEST_F(StoryTest, TheEndingRunsOnceWithItsOwnMusicAndEndsOnTheClosingCard) {
    // The way down has passed the depth stories already.
    story().flags().isInGravity = true;
    story().flags().isInDeathSea = true;
    refs().audioManager->PlayBGM("CoreBgm", true);
    auto& backpack = *player().backpackDisplay;
    backpack.SetCarriageActive(true);
    Step(99.0f);
    EXPECT_TRUE(story().isTheEnd());
    EXPECT_FALSE(Playing("CoreBgm")) << "all music stops at once";
    EXPECT_EQ(backpack.gameObject().GetComponent<engine::CanvasGroup>()->alpha(), 0.0f)
        << "the panels close";
    Run(1.95f);
    EXPECT_FALSE(Playing("TheEndBgm"));
    Run(0.1f);
    EXPECT_TRUE(Playing("TheEndBgm"));
    Step(99.0f);  // the bottom row again: no second ending
    Run(2.9f);
    EXPECT_EQ(Chatting(), "");
    Run(0.1f);
    EXPECT_EQ(Chatting(), "TheEnd");
    ClickThrough();
    const engine::GameObject& closing = *scene.Find("Canvas/TheEndView");
    Run(1.9f);
    EXPECT_FALSE(closing.activeSelf());
    Run(0.2f);
    EXPECT_TRUE(closing.activeSelf()) << "two seconds after the chat the card fades in";
    Run(2.5f);
    EXPECT_FLOAT_EQ(closing.GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    Step(99.0f);
    Run(6.0f);
    EXPECT_EQ(Chatting(), "") << "the ending ran once";
}

struct MadeCase {
    const char* name;
    const char* first;   ///< id of the first card made
    const char* second;  ///< id of the second, or nullptr
    bool makeDrill;
    bool markCarriage;
    const char* chatting;  ///< the chat in progress after the makes
    std::size_t bubbles;
};

class CardMadeTest : public StoryTest, public ::testing::WithParamInterface<MadeCase> {};

TEST_P(CardMadeTest, TheFirstMakeAndTheFirstCarriageEachStartTheirStoryOnce) {
    const MadeCase& c = GetParam();
    ASSERT_TRUE(refs().carriageManager->craftingCues.cardMade) << "the story set the cue";
    refs().carriageManager->craftingCues.cardMade(*board().GetCardSO(c.first));
    if (c.second != nullptr) {
        refs().carriageManager->craftingCues.cardMade(*board().GetCardSO(c.second));
    }
    EXPECT_EQ(story().isMakeDill(), c.makeDrill);
    EXPECT_EQ(story().isMakeCarriage(), c.markCarriage);
    EXPECT_EQ(Chatting(), c.chatting);
    EXPECT_EQ(dialogs().shownDialogs().size(), c.bubbles);
}

INSTANTIATE_TEST_SUITE_P(
    Makes, CardMadeTest,
    ::testing::Values(
        MadeCase{"AnUpgradeFirst", "YuanTieZuan", nullptr, true, false, "MakeDrill", 1},
        // Both start in one step: MakeDrill's first bubble stays, pushed up.
        MadeCase{"ACarriageFirst", "HuCang", nullptr, true, true, "MarkCarriage", 2},
        MadeCase{"ADeviceThenACarriage", "BaoZhaZhuangZhi", "RanLiaoShi", true, true,
                 "MarkCarriage", 2},
        MadeCase{"TwoUpgrades", "YuanTieZuan", "NieHeZuan", true, false, "MakeDrill", 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoryTest, TheFirstMakeRoutineWaitsForTheCarriageChatThatReplacedItsOwn) {
    refs().carriageManager->craftingCues.cardMade(*board().GetCardSO("LightFurnaceCard_1"));
    scene.Step(kFrame);
    EXPECT_TRUE(scene.scheduler().AnyRunning(
        [this](const engine::Object& owner) { return &owner == &story(); }));
    ClickThrough();
    scene.Step(kFrame);
    EXPECT_FALSE(scene.scheduler().AnyRunning(
        [this](const engine::Object& owner) { return &owner == &story(); }));
}

TEST_F(StoryTest, AStoryWhoseChatIsMissingIsLoggedAndTheOpeningGoesOn) {
    dialogs().chats.clear();
    StartOpening();
    Run(1.1f);
    EXPECT_TRUE(engine::Debug::Contains("Chat not found: Start1"));
    EXPECT_TRUE(SensingShown()) << "nothing waits on a chat that never started";
    board().storyCues.sensed();
    scene.Step(kFrame);
    EXPECT_TRUE(engine::Debug::Contains("Chat not found: Start2"));
}

TEST_F(StoryTest, SkippedChatsGoToTheLogWhileFlagsMusicAndTheButtonBehaveAsBefore) {
    story().skipStory = true;
    StartOpening();
    Run(1.05f);
    EXPECT_FALSE(dialogs().GetChatStatus());
    EXPECT_TRUE(dialogs().shownDialogs().empty());
    EXPECT_TRUE(Playing("CoreBgm"));
    const Chat& start1 = *dialogs().GetChat("Start1");
    EXPECT_TRUE(engine::Debug::Contains("Start1: " + start1.contents.front()));
    EXPECT_TRUE(engine::Debug::Contains("Start1: " + start1.contents.back()));
    scene.Step(kFrame);
    EXPECT_TRUE(SensingShown());
    board().storyCues.sensed();
    scene.Step(kFrame);
    EXPECT_TRUE(engine::Debug::Contains("Start2: " + dialogs().GetChat("Start2")->contents[0]));
    EXPECT_FALSE(dialogs().clickPanel->gameObject().activeSelf()) << "nothing takes the taps";
}

}  // namespace
}  // namespace game::storytest
