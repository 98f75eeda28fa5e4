/*
 * Drives a board load through the title and loading screens: a press of the start button swaps the
 * views, each reported row moves the text and the bar on, and the last row plays the closing
 * effect and starts the game. The fixture builds the screens as a detached tree, wires them into a
 * GameManager and steps one frame, after which the manager holds its effect players. Tests then
 * either press the button and step frames, or call UpdateLoad directly to look at single reports
 * without generating a board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/fx/feedbacks/ImageFillFeedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"

namespace game::testing {
namespace {

/// The title and loading screens over a board with the game's own catalogue.
class LoadingScreenTest : public BoardFixture {
protected:
    LoadingScreenTest() {
        const Content& content = RealContent();
        board->cardCollection =
            std::make_shared<const CardCollection>(content.cards.cardCollection);
        board->authoredPlayer = content.cards.player;
        board->mapSize = {50.0f, 100.0f};

        auto tree = engine::GameObject::CreateDetached("Screens");
        engine::GameObject& title = tree->AddChild("TitleView");
        auto& button = title.AddChild("StartButton").AddComponent<engine::Button>();
        engine::GameObject& load = tree->AddChild("LoadView");
        load.SetActive(false);
        // A long closing effect stays enabled once played, so a play is easy to see.
        load.AddComponent<engine::EffectPlayer>()
            .Add<engine::SetActiveFeedback>()
            .To(false)
            .After(30.0f)
            .On(load);
        engine::GameObject& fill = load.AddChild("LoadFill");
        auto& image = fill.AddComponent<engine::Image>();
        // The 0 to 0 range is only a resting value, since a report writes its own start and end
        // into this feedback.
        fill.AddComponent<engine::EffectPlayer>().Add<engine::ImageFillFeedback>().From(0.0f).To(
            0.0f);
        auto& text = load.AddChild("LoadText").AddComponent<engine::Text>();

        manager = &tree->AddComponent<GameManager>();
        // The references must be set before the Step below, because the manager takes its effect
        // players from these objects when it starts.
        manager->TitleView = &title;
        manager->startButton = &button;
        manager->LoadView = &load;
        manager->loadFill = &image;
        manager->loadText = &text;
        // Adopting moves ownership of the tree to the scene; the objects stay where they are, so
        // the pointers taken above remain good.
        screens = &scene.Adopt(std::move(tree));
        Step();  // the manager starts: it takes its effects and binds the button
    }

    void PressStart() { manager->startButton->onClick.Raise(); }

    // Returns the feedback held by the player itself, so a test that calls this again after
    // UpdateLoad reads the new start and end. It needs the fixture's first Step, which fills
    // loadFillEffect.
    engine::ImageFillFeedback& Fill() const {
        return *manager->loadFillEffect->GetFeedback<engine::ImageFillFeedback>();
    }
    std::string Text() const { return manager->loadText->text(); }

    GameManager* manager = nullptr;
    engine::GameObject* screens = nullptr;
};

TEST_F(LoadingScreenTest, StartingTakesBothEffectPlayers) {
    ASSERT_TRUE(manager->LoadViewEffect);
    ASSERT_TRUE(manager->loadFillEffect);
    EXPECT_EQ(&manager->LoadViewEffect->gameObject(), manager->LoadView.Get());
    EXPECT_EQ(&manager->loadFillEffect->gameObject(), &manager->loadFill->gameObject());
}

TEST_F(LoadingScreenTest, RowsAreReportedTwoPerFrameAndTheGameStartsWithTheLast) {
    PressStart();
    EXPECT_FALSE(manager->TitleView->activeSelf());
    EXPECT_TRUE(manager->LoadView->activeSelf());
    // Row 10 is made inside the press and waits for the next frame.
    EXPECT_TRUE(manager->reports().empty());
    EXPECT_GT(board->cardGrid().width(), 0);

    // At two rows a frame, 44 frames give 88 reports and the 45th brings rows 98 and 99, which
    // makes 90.
    Step();
    EXPECT_EQ(manager->reports(), (std::vector<int>{10, 11}));

    Step(43);  // 44 frames: rows 10 to 97
    EXPECT_EQ(manager->reports().size(), 88u);
    EXPECT_FALSE(board->playerDisplay);
    EXPECT_FALSE(manager->LoadViewEffect->enabled());

    Step();
    std::vector<int> every;
    for (int row = 10; row < 100; ++row) {
        every.push_back(row);
    }
    EXPECT_EQ(manager->reports(), every);
    // Closed at the last report, and the game started in the same frame.
    EXPECT_TRUE(manager->LoadViewEffect->enabled());
    ASSERT_TRUE(board->playerDisplay);
    EXPECT_EQ(board->player()->pos, (engine::Vector2{25.0f, 16.0f}));

    // Further frames must add no reports: rows 10 to 99 are all there is.
    Step(5);
    EXPECT_EQ(manager->reports().size(), 90u);
}

struct ReportCase {
    float rows;
    int row;
    const char* text;
};

TEST_F(LoadingScreenTest, TheTextShowsTheWholePercentOfTheRows) {
    // The row is divided by the height and shown as a whole percent: 10 of 120 is 8.33 and shows
    // 8, and 1 of 3 shows 33. The last row, 119 of 120, still shows 99 because rows count from
    // zero. 29 of 100 guards against rounding trouble: 0.29 has no exact binary form, and cutting
    // 0.29 * 100 short can give 28.
    const std::vector<ReportCase> cases = {{100.0f, 10, "10/100"},  {100.0f, 29, "29/100"},
                                           {100.0f, 99, "99/100"},  {120.0f, 10, "8/100"},
                                           {120.0f, 119, "99/100"}, {120.0f, 60, "50/100"},
                                           {3.0f, 1, "33/100"}};
    for (const ReportCase& c : cases) {
        board->mapSize.y = c.rows;
        manager->UpdateLoad(c.row);
        EXPECT_EQ(Text(), c.text) << c.row << " of " << c.rows;
    }
}

TEST_F(LoadingScreenTest, TheBarMovesOnFromWhereTheLastReportLeftIt) {
    manager->LoadView->SetActive(true);  // effects play only on active objects
    manager->UpdateLoad(10);
    EXPECT_FLOAT_EQ(Fill().start, 0.0f);
    EXPECT_FLOAT_EQ(Fill().end, 0.1f);
    EXPECT_TRUE(manager->loadFillEffect->enabled());
    // No frame runs between the two reports, yet this one must start at 0.1, where the first was
    // to end, and not at 0.
    manager->UpdateLoad(11);
    EXPECT_FLOAT_EQ(Fill().start, 0.1f);
    EXPECT_FLOAT_EQ(Fill().end, 0.11f);
    Step(kEffectFrames);
    EXPECT_FLOAT_EQ(manager->loadFill->fillAmount(), 0.11f);
}

TEST_F(LoadingScreenTest, TheClosingEffectPlaysAtTheLastRowOnly) {
    manager->LoadView->SetActive(true);
    // The last row is the height less one, so on this board of 100 rows 98 must leave the effect
    // alone and 99 must play it.
    for (int row = 10; row < 99; ++row) {
        manager->UpdateLoad(row);
        ASSERT_FALSE(manager->LoadViewEffect->enabled()) << "row " << row;
    }
    manager->UpdateLoad(99);
    EXPECT_TRUE(manager->LoadViewEffect->enabled());
    EXPECT_EQ(manager->reports().size(), 90u);
}

TEST_F(LoadingScreenTest, ABoardOfTenRowsOrFewerStartsTheGameInsideThePress) {
    // Generated rows begin at 10, so a height of 10 leaves none to make. With no last report to
    // wait for, the game has to start without a single Step.
    board->mapSize = {50.0f, 10.0f};
    PressStart();
    EXPECT_TRUE(manager->reports().empty());
    EXPECT_TRUE(board->playerDisplay);
}

}  // namespace
}  // namespace game::testing
