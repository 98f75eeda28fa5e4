// Chats played line by line: one bubble per line shown, the click after the last line
// closing the chat, older bubbles fading a step per newer line, and chats that cannot play.

#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::dialogtest {
namespace {

// Starts chats on the real dialog manager, taps them forward and reads the outcome from the list
// of shown bubbles, the click panel and the bubbles' own components. Taps travel through the event
// system, two frames each, so a chat advances here only if its click reaches the manager. Pushes
// last longer than that, so tests that measure heights or alphas first run half a second. The
// suites differ in one setting: whether the ceiling that limits how high bubbles may rise is left
// as the scene has it or cleared.
class DialogManagerTest : public DialogFixture, public ::testing::WithParamInterface<int> {};

TEST_P(DialogManagerTest, AChatOfNLinesTakesNClicksOneBubbleALineAndTheLastClickClosesIt) {
    const int n = GetParam();
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) {
        lines.push_back("第" + std::to_string(i + 1) + "句");
    }
    dialogs().StartChat(MakeChat("Lines", lines), speaker);
    EXPECT_TRUE(dialogs().GetChatStatus());
    EXPECT_TRUE(dialogs().clickPanel->gameObject().activeSelf());
    // Each pass checks the bubble already on screen, then taps for the next. With n = 2, the start
    // shows lines[0], the first tap adds lines[1], and the second tap closes the chat.
    for (int shown = 1; shown <= n; ++shown) {
        ASSERT_EQ(Bubbles().size(), static_cast<std::size_t>(shown));
        // The content field holds the whole line at once, so it can be compared without waiting
        // for the typing that fills contentText.
        EXPECT_EQ(Bubbles().back()->content, lines[static_cast<std::size_t>(shown - 1)]);
        Tap();
        // The last tap is left out because it closes the chat, which is checked after the loop.
        if (shown < n) {
            EXPECT_TRUE(dialogs().GetChatStatus()) << "after click " << shown;
        }
    }
    EXPECT_FALSE(dialogs().GetChatStatus());
    EXPECT_FALSE(dialogs().clickPanel->gameObject().activeSelf());
    // The manager's list and the children of the dialog area are checked separately, since a
    // bubble dropped from the list could still be alive in the scene.
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_EQ(BubblesInScene(), 0u) << "every bubble's object is gone";
}

// With one line the first tap is also the closing one; the longer chats have taps that only
// advance.
INSTANTIATE_TEST_SUITE_P(Lengths, DialogManagerTest, ::testing::Values(1, 2, 4));

// The base fixture has built the scene by the time this constructor body runs, so the ceiling is
// cleared before any chat starts. With it in place an old bubble could be at alpha 0, which would
// hide the plain fade steps.
class DialogAlphaTest : public DialogFixture {
protected:
    // Room above for every bubble: the fade rule alone, not the status bars' ceiling.
    DialogAlphaTest() { dialogs().ceiling = {}; }
};

// Two taps on four lines leave three bubbles with the chat still open, so none has been destroyed
// when they are measured.
TEST_F(DialogAlphaTest, OlderBubblesAreATenthFainterPerNewerLineAndOnlyTheNewestShowsItsLine) {
    dialogs().StartChat(MakeChat("Three", {"一", "二", "三", "四"}), speaker);
    Tap();
    Tap();
    Run(0.5f);  // the pushes have ended
    const std::vector<Dialog*> bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 3u);
    // Oldest first, at 1.0 less 0.1 for each newer line: bubble 0 has two newer ones, giving 0.8.
    const float expected[] = {0.8f, 0.9f, 1.0f};
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const auto* group = bubbles[i]->gameObject().GetComponent<engine::CanvasGroup>();
        EXPECT_NEAR(group->alpha(), expected[i], 1e-5f) << "bubble " << i;
        EXPECT_EQ(bubbles[i]->line->gameObject().activeSelf(), i == 2) << "bubble " << i;
    }
    // Pushed up a step per newer line, oldest highest.
    const auto y = [&](std::size_t i) {
        return bubbles[i]->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y;
    };
    EXPECT_GT(y(0), y(1));
    EXPECT_GT(y(1), y(2));
    // Equal gaps show that each newer line pushes by the same step.
    EXPECT_NEAR(y(0) - y(1), y(1) - y(2), 1e-3f);
}

TEST_F(DialogAlphaTest, QuickClicksStillPushEveryOlderBubbleAFullStep) {
    dialogs().StartChat(MakeChat("Fast", {"一", "二", "三"}), speaker);
    Tap();
    Tap();  // before the first push has ended
    Run(0.5f);
    const std::vector<Dialog*> bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 3u);
    const auto y = [&](std::size_t i) {
        return bubbles[i]->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y;
    };
    // Two pushes must add up to two whole steps. If the second push aimed one step above wherever
    // the bubble was at that moment, still on its way up, it would end short of this.
    EXPECT_NEAR(y(0), 2.0f * bubbles[0]->moveUpStep.y, 1e-3f);
    EXPECT_NEAR(y(1), bubbles[1]->moveUpStep.y, 1e-3f);
    EXPECT_NEAR(y(2), 0.0f, 1e-3f);
}

TEST_F(DialogAlphaTest, StartingAChatDuringAnotherReplacesItAndKeepsTheOlderBubbles) {
    dialogs().StartChat(MakeChat("First", {"甲", "乙"}), speaker);
    dialogs().StartChat(MakeChat("Second", {"丙"}), speaker);
    // One bubble comes from each chat. The first chat's second line never appears, because its
    // place in the chat is lost when the second one starts.
    ASSERT_EQ(Bubbles().size(), 2u);
    EXPECT_EQ(dialogs().nowChatRecord()->chatID, "Second");
    EXPECT_FALSE(Bubbles().front()->line->gameObject().activeSelf()) << "pushed up";
    Tap();  // the second chat had one line: this closes it, and every bubble goes
    EXPECT_FALSE(dialogs().GetChatStatus());
    EXPECT_EQ(BubblesInScene(), 0u);
}

using DialogCeilingTest = DialogFixture;

// Here the ceiling stays as the scene sets it, and four bubbles are stacked so that the upper ones
// reach it.
TEST_F(DialogCeilingTest, OlderBubblesFadeOutRatherThanRiseOverTheStatusBars) {
    dialogs().StartChat(MakeChat("Long", {"一", "二", "三", "四"}), speaker);
    Tap();
    Tap();
    Tap();
    Run(0.5f);
    const std::vector<Dialog*> bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 4u);
    ASSERT_TRUE(dialogs().ceiling) << "the scene names the status bars as the ceiling";
    // Canvas y grows upward, so y is the bars' lower edge and yMax a bubble's upper edge; a larger
    // yMax means the bubble would overlap the bars.
    const float barsBottom = dialogs().ceiling->CanvasRect().y;
    int faded = 0;
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const auto* group = bubbles[i]->gameObject().GetComponent<engine::CanvasGroup>();
        const float top =
            bubbles[i]->gameObject().GetComponent<engine::RectTransform>()->CanvasRect().yMax();
        if (top > barsBottom) {
            EXPECT_EQ(group->alpha(), 0.0f) << "bubble " << i << " would cover the bars";
            ++faded;
        } else {
            // A bubble below the bars keeps the usual fade, where 3 - i is the number of newer
            // lines: bubble 2 has one, giving 0.9.
            EXPECT_NEAR(group->alpha(), 1.0f - 0.1f * static_cast<float>(3 - i), 1e-5f)
                << "bubble " << i;
        }
    }
    // On this 9:16 screen the oldest bubbles reach the bars; the newest two never do.
    EXPECT_GE(faded, 1);
    // The loop accepts any bubble at alpha 0 that reaches the bars, so the newest two are also
    // required to be visible.
    EXPECT_GT(bubbles[2]->gameObject().GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_GT(bubbles[3]->gameObject().GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
}

// One way a chat can fail to play, with the log text expected for it. That text contains the chat
// id the test uses, so the two must be changed together.
struct BrokenChat {
    const char* name;
    bool known;  ///< the id names a chat (with no lines) rather than nothing
    const char* logged;
};

class UnplayableChatTest : public DialogFixture,
                           public ::testing::WithParamInterface<BrokenChat> {};

TEST_P(UnplayableChatTest, IsLoggedAndSkippedSoThatNothingWaitsOnIt) {
    if (GetParam().known) {
        // The chat without lines is added by hand, as the game's own chats are expected to have at
        // least three.
        dialogs().chats.push_back(MakeChat("Empty", {}));
        dialogs().StartChat("Empty", speaker);
    } else {
        dialogs().StartChat("NoSuchChat", speaker);
    }
    EXPECT_FALSE(dialogs().GetChatStatus());
    // The click panel must stay off too: no bubble is shown, so there would be nothing for a click
    // to advance.
    EXPECT_FALSE(dialogs().clickPanel->gameObject().activeSelf());
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_TRUE(engine::Debug::Contains(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(Chats, UnplayableChatTest,
                         ::testing::Values(BrokenChat{"Missing", false,
                                                      "Chat not found: NoSuchChat"},
                                           BrokenChat{"NoLines", true, "Chat has no lines: Empty"}),
                         [](const auto& param) { return std::string(param.param.name); });

// Ids are not required to be unique. Both chats are appended in order, so a lookup that kept the
// last match would show "second".
TEST_F(DialogAlphaTest, TheFirstOfTwoChatsWithOneIdIsTheOnePlayed) {
    dialogs().chats.push_back(MakeChat("Twice", {"first"}));
    dialogs().chats.push_back(MakeChat("Twice", {"second"}));
    dialogs().StartChat("Twice", speaker);
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_EQ(Bubbles().front()->content, "first");
}

TEST_F(DialogAlphaTest, EveryStoryChatOfTheDataHasThreeToSixLines) {
    // The checks are EXPECT rather than ASSERT, so one run names every chat whose length is out of
    // range.
    for (const Chat& chat : dialogs().chats) {
        EXPECT_GE(chat.contents.size(), 3u) << chat.chatID;
        EXPECT_LE(chat.contents.size(), 6u) << chat.chatID;
    }
}

}  // namespace
}  // namespace game::dialogtest
