// The settings in the built scene: the gear in front of every screen, the panel wired to the
// audio manager's groups and the localizer, every change handed on to be kept, every label
// of the canvas shown in the player's language, and the title's own picture.

#include <gtest/gtest.h>

#include <vector>

#include "BuiltSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/settings/LocalText.h"
#include "game/settings/Localizer.h"
#include "game/ui/SettingsPanel.h"

namespace game::scenetest {
namespace {

// Tests the settings panel inside the built scene, from the kept values handed in at the start to
// the record handed out after each change. The fixture starts with an effects volume of 0.5 and a
// hook that appends every record it receives to keptSettings. Tests then act on the panel and read
// the result from the audio manager, the localizer or the labels. The size of keptSettings
// therefore tells how often the game asked for settings to be kept.
class SettingsSceneTest : public BuiltScene {
protected:
    // One frame is stepped so that the starting settings have been applied before a test body
    // begins.
    SettingsSceneTest() : BuiltScene(Switches(), Keeping()) { scene.Step(kFrame); }

    static GameScene::Switches Switches() { return {}; }
    GameScene::Kept Keeping() {
        GameScene::Kept kept;
        // Differs from the full volume the music group starts with, so a kept value that was
        // ignored can be told from one that was applied.
        kept.settings.effectsVolume = 0.5f;
        kept.keep = [this](const PlayerSettings& settings) { keptSettings.push_back(settings); };
        return kept;
    }

    SettingsPanel& settings() const { return *refs().settingsPanel; }
    std::vector<PlayerSettings> keptSettings;
};

TEST_F(SettingsSceneTest, TheGearIsInFrontOfEveryScreenAndThePanelStartsClosed) {
    const engine::GameObject& canvas = refs().canvas->gameObject();
    // Later siblings are drawn over earlier ones, so the last child of the canvas is in front.
    // Anything added to the canvas after it would cover the gear.
    EXPECT_EQ(canvas.child(canvas.childCount() - 1)->name(), "Settings");
    EXPECT_TRUE(settings().openButton->gameObject().activeInHierarchy());
    EXPECT_FALSE(settings().isOpen());
    settings().Open();
    EXPECT_TRUE(settings().isOpen());
    settings().Close();
    EXPECT_FALSE(settings().isOpen());
}

TEST_F(SettingsSceneTest, TheStartingSettingsReachTheAudioManagersGroups) {
    const AudioManager& audio = *refs().audioManager;
    EXPECT_FLOAT_EQ(audio.GetBgmVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.GetSEVolume(), 0.5f) << "the kept volume, applied at the start";
    // Applying the starting values must not go through the same path as a change by the player, or
    // each start would write the settings again.
    EXPECT_TRUE(keptSettings.empty()) << "nothing is kept until the player changes something";
}

TEST_F(SettingsSceneTest, EachChangeActsAtOnceAndIsHandedOnToBeKept) {
    AudioManager& audio = *refs().audioManager;
    const engine::AudioSource* music = audio.bgmSource.front().Get();
    ASSERT_NE(music, nullptr);
    // Read while the group volume is still 1, so this is the source's own volume; the group's
    // volume multiplies it and does not replace it.
    const float base = music->volume();
    // Each step is a tenth: three down from 1.0 gives 0.7, shown as 70%.
    settings().StepMusic(-3);
    EXPECT_FLOAT_EQ(audio.GetBgmVolume(), 0.7f);
    EXPECT_FLOAT_EQ(music->volume(), base * 0.7f) << "every source of the group follows";
    settings().ChooseLanguage(Language::English);
    EXPECT_EQ(refs().localizer->language(), Language::English);
    // One record for the music step and one for the language. Each record is complete, so the last
    // one also carries the 0.7 set before and the untouched 0.5.
    ASSERT_EQ(keptSettings.size(), 2u);
    EXPECT_EQ(keptSettings.back(), (PlayerSettings{Language::English, 0.7f, 0.5f}));
    EXPECT_EQ(settings().musicValue->text(), "70%");
}

/// Every text label under `root`, and whether it has a LocalText.
void Labels(const engine::GameObject& root, std::vector<const engine::GameObject*>& without,
            int& with) {
    // The root itself is tested as well. The count is added to and not reset, so the caller starts
    // it at zero.
    if (root.GetComponent<engine::Text>() != nullptr) {
        if (root.GetComponent<LocalText>() != nullptr) {
            ++with;
        } else {
            without.push_back(&root);
        }
    }
    // Goes down whether or not this object has a text, since a label may have children with labels
    // of their own.
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        Labels(*root.child(i), without, with);
    }
}

TEST_F(SettingsSceneTest, EveryLabelOfTheCanvasShowsThePlayersLanguage) {
    std::vector<const engine::GameObject*> without;
    int with = 0;
    Labels(refs().canvas->gameObject(), without, with);
    // Guards against a walk that finds next to nothing and so reports nothing missing.
    EXPECT_GT(with, 30);
    for (const engine::GameObject* label : without) {
        // Does not stop at the first one, so a single run names every label that lacks the
        // component.
        ADD_FAILURE() << label->Path() << " has no LocalText";
    }
    settings().ChooseLanguage(Language::English);
    // The labels get a frame to take up the new language before one is read.
    scene.Step(kFrame);
    EXPECT_EQ(scene.Find("Canvas/TitleView/StartButton/Text")->GetComponent<engine::Text>()->text(),
              "Start");
}

TEST_F(SettingsSceneTest, TheTitleShowsItsOwnPicture) {
    const engine::GameObject* picture = scene.Find("Canvas/TitleView/Picture");
    ASSERT_NE(picture, nullptr);
    const auto* image = picture->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "TitlePicture");
    // Needs the title view above it to be active too, not just the picture itself.
    EXPECT_TRUE(picture->activeInHierarchy());
}

}  // namespace
}  // namespace game::scenetest
