// What the board's model holds beyond the cards, taken into a save and laid back into a
// new game: the story's flags as one value, read by the story there, and the random stream
// going on with exactly the draws the saved game would have made.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../scene/BuiltSceneFixture.h"
#include "game/StoryManager.h"
#include "game/resume/SaveCapture.h"
#include "game/resume/SaveRestore.h"

namespace game {
namespace {

using scenetest::kFrame;

/// A whole game in a headless scene of its own, stopped on the title with the consent
/// confirmed. The game's single managers are its own while it is the last one built, so
/// only one is alive at a time.
class Game {
public:
    Game() {
        scene_.SetPlatform(&platform_);
        GameScene::Switches switches;
        switches.skipStory = true;
        built_ = GameScene::Build(scene_, scenetest::RealContent(), switches);
        scene_.Step(kFrame);
        if (engine::GameObject* consent = scene_.Find("Canvas/PrivacyAgreement")) {
            consent->SetActive(false);
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Generates the board and steps until the player's card stands on it.
    void Start() {
        built_->refs().gameManager->StartButtonDown();
        for (int frame = 0; frame < 600 && !board().playerDisplay; ++frame) {
            scene_.Step(kFrame);
        }
        ASSERT_TRUE(board().playerDisplay) << "the game never started";
    }

    CardManager& board() const { return *built_->refs().cardManager; }
    StoryManager& story() const { return *built_->refs().storyManager; }

    std::vector<int> Draws(int count) const {
        std::vector<int> draws;
        for (int i = 0; i < count; ++i) {
            draws.push_back(board().model().random().Range(0, 1 << 30));
        }
        return draws;
    }

private:
    backend::HeadlessPlatform platform_;
    // The scene goes first: its objects were cloned from the templates the built game keeps.
    std::unique_ptr<GameScene> built_;
    engine::Scene scene_{7};
};

/// Every other flag, starting with the first or the second: between the two, each flag is
/// once set and once clear.
StoryFlags Alternate(bool first) {
    StoryFlags f;
    bool on = first;
    for (bool* flag : {&f.isScening, &f.isBackHome, &f.isMakeDill, &f.isMakeCarriage,
                       &f.isInGravity, &f.isInDeathSea, &f.isTheEnd, &f.openingBegun}) {
        *flag = on;
        on = !on;
    }
    return f;
}

TEST(ModelResume, TheStoryFlagsComeBackWholeAndTheStoryReadsThem) {
    for (const bool first : {true, false}) {
        const StoryFlags flags = Alternate(first);
        SaveGame save;
        {
            Game saved;
            saved.Start();
            // Set where the story sets them; the save takes them from the board's model.
            saved.story().flags() = flags;
            save = CaptureGame(saved.board(), SavedOrigin{7, ""});
        }
        EXPECT_EQ(save.story.flags, flags);
        Game resumed;
        RestoreGame(save, resumed.board(), resumed.story());
        EXPECT_EQ(resumed.board().model().storyFlags(), flags);
        const StoryManager& story = resumed.story();
        const bool read[] = {story.isScening(),      story.isBackHome(),  story.isMakeDill(),
                             story.isMakeCarriage(), story.isInGravity(), story.isInDeathSea(),
                             story.isTheEnd(),       story.openingBegun()};
        bool expected = first;
        for (const bool flag : read) {
            EXPECT_EQ(flag, expected) << "starting with " << first;
            expected = !expected;
        }
    }
}

TEST(ModelResume, TheRandomStreamGoesOnWithTheDrawsTheSavedGameWouldHaveMade) {
    std::vector<int> fromTheStart;
    {
        const Game fresh;
        fromTheStart = fresh.Draws(32);
    }
    SaveGame save;
    std::vector<int> uninterrupted;
    {
        Game saved;
        saved.Start();
        save = CaptureGame(saved.board(), SavedOrigin{7, ""});
        uninterrupted = saved.Draws(32);
    }
    // Generation has drawn: the stream stands far from where a new game's begins.
    ASSERT_NE(uninterrupted, fromTheStart);
    Game resumed;
    RestoreGame(save, resumed.board(), resumed.story());
    EXPECT_EQ(resumed.Draws(32), uninterrupted);
}

}  // namespace
}  // namespace game
