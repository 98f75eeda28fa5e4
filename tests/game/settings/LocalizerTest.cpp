// The player's language: texts looked up by their Chinese, shown in Chinese when the
// English is missing (logged once), labels that follow whatever code sets and every change
// of language, and the volume steps of the settings panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/settings/LocalText.h"
#include "game/settings/Localizer.h"
#include "game/settings/PlayerSettings.h"
#include "game/settings/Translations.h"

namespace game {
namespace {

// Checks how Chinese source texts become what the player sees, first on a Localizer alone and then
// through a LocalText on a label in a stepped scene. Table supplies a small set of translations,
// in which {} stands for a part filled in at run time. Missing translations are counted through
// the engine's log with LinesWith, so both fixtures clear the log first. The last test covers
// StepVolume, which needs neither scene nor table.
int LinesWith(const std::string& part) {
    int count = 0;
    for (const engine::LogLine& line : engine::Debug::Lines()) {
        count += line.text.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

std::shared_ptr<const Translations> Table() {
    auto table = std::make_shared<Translations>();
    table->Add("开始", "Start");
    table->Add("设置", "Settings");
    table->Add("深度 {}", "Depth {}");
    table->Add("{} 回家 {} 行", "{} Home: {} rows");
    return table;
}

// Each test gets a fresh Localizer, which starts in Chinese; the tests that do not set a language
// depend on that.
class LocalizerTest : public ::testing::Test {
protected:
    LocalizerTest() {
        engine::Debug::Clear();
        localizer.translations = Table();
    }
    Localizer localizer;
};

// "深度 17" is looked up as "深度 {}", and the 17 is put back into "Depth {}". In "↗ 回家 21 行" the
// arrow and the number each fill one {}, in the order they stood. "还剩 3 次" and "还剩 2 次" share one
// pattern, hence a single log line for both.
TEST_F(LocalizerTest, ATextMadeAtRunTimeIsLookedUpByItsPatternWithItsNumbersKept) {
    localizer.SetLanguage(Language::English);
    EXPECT_EQ(localizer.Shown("深度 17"), "Depth 17");
    EXPECT_EQ(localizer.Shown("深度 100"), "Depth 100");
    EXPECT_EQ(localizer.Shown("↗ 回家 21 行"), "↗ Home: 21 rows") << "arrows go back too";
    // A pattern the table lacks is logged once, however many numbers it is shown with.
    EXPECT_EQ(localizer.Shown("还剩 3 次"), "还剩 3 次");
    EXPECT_EQ(localizer.Shown("还剩 2 次"), "还剩 2 次");
    EXPECT_EQ(LinesWith("No English"), 1);
}

TEST_F(LocalizerTest, ChineseShowsEveryTextAsWritten) {
    EXPECT_EQ(localizer.Shown("开始"), "开始");
    EXPECT_EQ(localizer.Shown("没有译文"), "没有译文");
    EXPECT_EQ(LinesWith("No English"), 0) << "Chinese needs no table";
}

TEST_F(LocalizerTest, EnglishLooksTheChineseUp) {
    localizer.SetLanguage(Language::English);
    EXPECT_EQ(localizer.Shown("开始"), "Start");
    EXPECT_EQ(localizer.Shown("设置"), "Settings");
    // A text without Chinese characters is not treated as a missing translation, so counters and
    // empty labels leave nothing in the log.
    EXPECT_EQ(localizer.Shown("3/10"), "3/10") << "a text without Chinese stays";
    EXPECT_EQ(localizer.Shown(""), "");
    EXPECT_EQ(LinesWith("No English"), 0);
}

// What was logged is remembered per text: the repeat stays silent, while a second missing text
// gets its own line.
TEST_F(LocalizerTest, AMissingEnglishShowsTheChineseAndIsLoggedOnce) {
    localizer.SetLanguage(Language::English);
    EXPECT_EQ(localizer.Shown("没有译文"), "没有译文");
    EXPECT_EQ(localizer.Shown("没有译文"), "没有译文");
    EXPECT_EQ(localizer.Shown("也没有"), "也没有");
    EXPECT_EQ(LinesWith("No English for \"没有译文\""), 1);
    EXPECT_EQ(LinesWith("No English for \"也没有\""), 1);
}

// The localizer is in Chinese already, so setting Chinese again must leave the generation alone;
// the switch to English raises it by exactly one.
TEST_F(LocalizerTest, OnlyARealChangeOfLanguageCounts) {
    const int before = localizer.generation();
    localizer.SetLanguage(Language::Chinese);
    EXPECT_EQ(localizer.generation(), before);
    localizer.SetLanguage(Language::English);
    EXPECT_EQ(localizer.generation(), before + 1);
}

// The first English wins. Adding a different one returns false and changes nothing, and an unknown
// text gives nullptr, so a result must be checked before it is dereferenced.
TEST(Translations, ATextKeepsOneEnglish) {
    Translations table;
    EXPECT_TRUE(table.Add("车厢", "Carriages"));
    EXPECT_TRUE(table.Add("车厢", "Carriages")) << "the same English twice is no conflict";
    EXPECT_FALSE(table.Add("车厢", "Wagons"));
    ASSERT_NE(table.English("车厢"), nullptr);
    EXPECT_EQ(*table.English("车厢"), "Carriages");
    EXPECT_EQ(table.English("货舱"), nullptr);
}

// One Chinese character among digits is enough. "×" lies outside ASCII but is not Chinese, so a
// test for non-ASCII bytes would not do.
TEST(Translations, ChineseIsToldFromNumbersAndLatin) {
    EXPECT_TRUE(HasChinese("开始"));
    EXPECT_TRUE(HasChinese("第3行"));
    EXPECT_TRUE(HasChinese("正在生成矿层……"));
    EXPECT_FALSE(HasChinese("45/100"));
    EXPECT_FALSE(HasChinese("English"));
    EXPECT_FALSE(HasChinese("×"));
}

/// A label in a scene, shown in the player's language by its LocalText.
class LocalTextTest : public ::testing::Test {
protected:
    LocalTextTest() {
        engine::Debug::Clear();
        // Both objects are wired while detached, so the translations, the text and the localizer
        // are in place before the scene first steps them.
        auto languageRoot = engine::GameObject::CreateDetached("Localizer");
        localizer = &languageRoot->AddComponent<Localizer>();
        localizer->translations = Table();
        auto labelRoot = engine::GameObject::CreateDetached("Label");
        label = &labelRoot->AddComponent<engine::Text>();
        label->SetText("开始");
        labelRoot->AddComponent<LocalText>().localizer = localizer;
        scene.Adopt(std::move(languageRoot));
        scene.Adopt(std::move(labelRoot));
        scene.Step(1.0f / 60.0f);
    }

    engine::Scene scene{1};
    // Plain pointers into objects the scene owns after Adopt; they stay valid as long as the scene
    // keeps those objects.
    Localizer* localizer = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(LocalTextTest, TheLabelFollowsTheLanguageBothWays) {
    EXPECT_EQ(label->text(), "开始");
    localizer->SetLanguage(Language::English);
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(label->text(), "Start");
    localizer->SetLanguage(Language::Chinese);
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(label->text(), "开始") << "the Chinese comes back, not the English kept";
}

// The label shows English when code writes new Chinese into it, so the new text has to be taken as
// the source to translate.
TEST_F(LocalTextTest, ATextSetByCodeIsShownInThePlayersLanguage) {
    localizer->SetLanguage(Language::English);
    scene.Step(1.0f / 60.0f);
    label->SetText("设置");
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(label->text(), "Settings");
    label->SetText("12/100");
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(label->text(), "12/100");
    // Language and text change before the same step. The label must show the new text, not bring
    // back the "12/100" it held before.
    localizer->SetLanguage(Language::Chinese);
    label->SetText("设置");
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(label->text(), "设置");
}

TEST_F(LocalTextTest, ALabelWithoutEnglishStaysChineseAndIsLoggedOnce) {
    label->SetText("没有译文");
    localizer->SetLanguage(Language::English);
    // Several frames pass with the text still missing, so a lookup repeated on each frame would
    // show up as extra log lines.
    for (int i = 0; i < 5; ++i) {
        scene.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(label->text(), "没有译文");
    EXPECT_EQ(LinesWith("No English for \"没有译文\""), 1);
}

// `steps` counts tenths and may be negative; `to` is the volume expected after the range 0 to 1
// has been applied.
struct VolumeCase {
    float from;
    int steps;
    float to;
};

// Results sit on whole tenths: 0.34 one step up gives 0.4, where plain adding would give 0.44.
// Steps past an end stop there, so 0.7 less ten steps is 0.
TEST(StepVolume, MovesByTenthsWithinTheRange) {
    for (const VolumeCase c :
         {VolumeCase{1.0f, -1, 0.9f}, VolumeCase{1.0f, 1, 1.0f}, VolumeCase{0.0f, -1, 0.0f},
          VolumeCase{0.3f, 2, 0.5f}, VolumeCase{0.7f, -10, 0.0f}, VolumeCase{0.34f, 1, 0.4f}}) {
        EXPECT_FLOAT_EQ(StepVolume(c.from, c.steps), c.to) << c.from << " by " << c.steps;
    }
    // Ten taps down and ten up land where they began, on the very same float.
    float volume = 1.0f;
    // Adding and subtracting 0.1 over and over would gather rounding error. The exact comparison
    // at the end requires that a tenth gives the same float whichever way it was reached.
    for (int i = 0; i < 10; ++i) {
        volume = StepVolume(volume, -1);
    }
    for (int i = 0; i < 10; ++i) {
        volume = StepVolume(volume, 1);
    }
    EXPECT_EQ(volume, 1.0f);
}

}  // namespace
}  // namespace game
