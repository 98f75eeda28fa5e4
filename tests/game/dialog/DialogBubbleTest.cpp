// One bubble: its text typed a whole character at a time in game time, and its line from
// the lower corner nearer the speaker to where the speaker stands.

#include <gtest/gtest.h>

#include <cmath>

#include "DialogFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/VirtualCamera.h"
#include "game/dialog/Utf8.h"

namespace game::dialogtest {
namespace {

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> characters;
};

class SplitCharactersTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCharactersTest, GivesWholeCharactersAndLosesNoByte) {
    EXPECT_EQ(SplitCharacters(GetParam().text), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitCharactersTest,
    ::testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"Ascii", "ab", {"a", "b"}},
                      SplitCase{"Chinese", "钻探车", {"钻", "探", "车"}},
                      // Outside the basic plane: one character, though two 16-bit units.
                      SplitCase{"Supplementary",
                                "a\xF0\xA0\x80\x8B"
                                "b",
                                {"a", "\xF0\xA0\x80\x8B", "b"}},
                      SplitCase{"CutShort", "\xE9\x92", {"\xE9", "\x92"}},
                      SplitCase{"StrayContinuation",
                                "\x80"
                                "a",
                                {"\x80", "a"}},
                      SplitCase{"LeadWithoutFollower",
                                "\xE9"
                                "ab",
                                {"\xE9", "a", "b"}}),
    [](const auto& param) { return std::string(param.param.name); });

class DialogTypingTest : public DialogFixture {
protected:
    Dialog& Only() { return *Bubbles().at(0); }
    std::string Shown() { return Only().contentText->text(); }
};

TEST_F(DialogTypingTest, CharacterKShowsKMinusOneIntervalsAfterTheBubbleInGameTime) {
    // Six characters, the fourth outside the basic plane.
    const std::string line = "深处有\xF0\xA0\x80\x8B光。";
    const std::vector<std::string> characters = SplitCharacters(line);
    ASSERT_EQ(characters.size(), 6u);
    const double made = scene.time();
    dialogs().StartChat(MakeChat("Typing", {line}), speaker);
    EXPECT_EQ(Shown(), characters[0]) << "the first character shows at once";

    std::size_t shownBefore = 1;
    while (Only().isTyping()) {
        scene.Step(kFrame);
        const std::vector<std::string> now = SplitCharacters(Shown());
        ASSERT_LE(now.size(), characters.size());
        const double elapsed = scene.time() - made;
        // Characters due by now (the k-th at (k - 1) intervals) and not one more.
        const auto due =
            static_cast<std::size_t>(std::floor(elapsed / Dialog::kTypingInterval + 1e-6)) + 1;
        if (now.size() < characters.size()) {
            EXPECT_EQ(now.size(), due) << "at " << elapsed << " s";
        }
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i], characters[i]);
        }
        EXPECT_GE(now.size(), shownBefore);
        shownBefore = now.size();
    }
    EXPECT_EQ(Shown(), line);
    // The routine ends on the first frame one interval after the last character was due.
    const double end = scene.time() - made;
    EXPECT_GE(end, 6.0 * Dialog::kTypingInterval - 1e-6);
    EXPECT_LT(end, 6.0 * Dialog::kTypingInterval + kFrame);
}

TEST_F(DialogTypingTest, AnOlderBubbleKeepsTypingWhileItMovesUp) {
    dialogs().StartChat(MakeChat("Quick", {"一二三四五六七八九十", "二"}), speaker);
    Tap();  // after two frames: the first line is not typed out yet
    Dialog& first = *Bubbles().at(0);
    EXPECT_TRUE(first.isTyping());
    Run(0.5f);
    EXPECT_EQ(first.contentText->text(), "一二三四五六七八九十");
}

/// Where the line's far end lies on the canvas, relative to the canvas centre.
engine::Vector2 LineEnd(const Dialog& bubble) {
    const auto& rect = *bubble.line->gameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas& canvas = *engine::Canvas::RootOf(bubble.gameObject());
    const engine::Vector2 pivot = rect.CanvasFrame().origin - canvas.rect().center();
    const float radians = bubble.line->transform().localEulerAngles().z * 3.14159265f / 180.0f;
    // The line grows from its pivot along its local downward direction, in its own units.
    const float length = rect.size().y * rect.CanvasFrame().scale.y;
    return pivot + engine::Vector2{std::sin(radians), -std::cos(radians)} * length;
}

/// The speaker's place on the canvas, relative to the canvas centre.
engine::Vector2 CanvasPointOf(engine::Vector2 screen, const Dialog& bubble) {
    const engine::Canvas& canvas = *engine::Canvas::RootOf(bubble.gameObject());
    return canvas.ScreenToCanvasPoint(screen) - canvas.rect().center();
}

struct SideCase {
    const char* name;
    float screenX;
    float side;  ///< -1: the line leaves the lower-left corner, +1 the lower-right
};

class DialogLineTest : public DialogFixture, public ::testing::WithParamInterface<SideCase> {};

TEST_P(DialogLineTest, RunsFromTheCornerNearerTheSpeakerToTheSpeaker) {
    const engine::Vector2 screen{GetParam().screenX, 500.0f};
    StandAtScreenPoint(screen);
    dialogs().StartChat(MakeChat("Side", {"这里"}), speaker);
    Run(0.3f);  // the bubble has popped in
    const Dialog& bubble = *Bubbles().at(0);
    const auto& lineRect = *bubble.line->gameObject().GetComponent<engine::RectTransform>();
    const engine::Vector2 size = bubble.gameObject().GetComponent<engine::RectTransform>()->size();
    EXPECT_FLOAT_EQ(lineRect.anchoredPosition().x, GetParam().side * (size.x * 0.5f - 10.0f));
    EXPECT_FLOAT_EQ(lineRect.anchoredPosition().y, -size.y * 0.5f);
    const engine::Vector2 end = LineEnd(bubble);
    const engine::Vector2 target = CanvasPointOf(screen, bubble);
    EXPECT_NEAR(end.x, target.x, 0.5f);
    EXPECT_NEAR(end.y, target.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Speakers, DialogLineTest,
                         ::testing::Values(SideCase{"FarLeft", 100.0f, -1.0f},
                                           SideCase{"ExactlyMiddleCountsAsLeft", 540.0f, -1.0f},
                                           SideCase{"JustRightOfMiddle", 541.0f, 1.0f},
                                           SideCase{"FarRight", 1000.0f, 1.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DialogTypingTest, TheLineFollowsTheSpeakersPlaceWhenTheCameraMoves) {
    StandAtScreenPoint({300.0f, 400.0f});
    const engine::Vector3 stood = speaker->transform().position();
    dialogs().StartChat(MakeChat("Follow", {"跟着"}), speaker);
    Run(0.3f);
    // The speaker leaves; the camera moves. The line still aims at where it stood.
    speaker->transform().SetPosition({stood.x + 5.0f, stood.y, 0.0f});
    engine::Transform& aim = board().playerCamera->transform();
    aim.SetPosition(aim.position() + engine::Vector3{0.3f, 0.2f, 0.0f});
    // The camera follows its aim after the frame's updates: the line a frame later.
    Run(2.0f * kFrame);
    const Dialog& bubble = *Bubbles().at(0);
    const engine::Vector3 screen = refs().mainCamera->WorldToScreenPoint(stood);
    const engine::Vector2 target = CanvasPointOf(screen.xy(), bubble);
    const engine::Vector2 end = LineEnd(bubble);
    EXPECT_NEAR(end.x, target.x, 0.5f);
    EXPECT_NEAR(end.y, target.y, 0.5f);
}

}  // namespace
}  // namespace game::dialogtest
