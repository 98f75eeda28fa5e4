/*
 * Checks how the board starts a game, switches cards on around the player, sweeps the round
 * actions, begins a death and deals with two pieces of interface. The tests start on the 50 by 120
 * board made in the constructor, and some replace it with a smaller one. Time moves in two ways:
 * NextRound gives the cards their actions at once, while Step lets views react, for instance by
 * switching themselves off. A check that depends on the views therefore needs a Step first. Action
 * counts are kept per record in the map the fixture shares with its tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "BoardFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::testing {
namespace {

using engine::Vector2;

class RoundsTest : public BoardFixture {
protected:
    RoundsTest() { MakeBoard(50, 120); }

    /// Counts the round actions each record gets.
    void Count(const CardPtr& card) {
        // The raw pointer is captured because the record owns RoundAction: a captured CardPtr
        // would make the record keep itself alive through its own callback.
        card->RoundAction.Subscribe(engine::Notification::MakeKey(card.get(), 0),
                                    [this, raw = card.get()] { ++actions[raw]; });
    }

    // Keyed by the record's address. Reading a missing key through operator[] adds it with 0, so a
    // card that never acted fails a count check instead of ending the test.
    std::map<const Card*, int> actions;
};

TEST_F(RoundsTest, TheGameStartsWithThePlayerAndFiveStations) {
    board->StartGame();
    ASSERT_TRUE(board->playerDisplay);
    EXPECT_EQ(board->player()->pos, (Vector2{25.0f, 16.0f}));
    EXPECT_EQ(board->GetCard(25.0f, 16.0f), board->player());
    EXPECT_TRUE(board->playerDisplay->gameObject().activeSelf());
    const std::vector<Vector2> stations = {{23, 7}, {5, 8}, {15, 7}, {30, 7}, {40, 8}};
    for (const Vector2 cell : stations) {
        const CardPtr station = board->GetCard(cell);
        ASSERT_NE(station, nullptr) << cell.x << ", " << cell.y;
        EXPECT_TRUE(Is<CraftingCard>(station));
        EXPECT_EQ(station->status, CardStatus::Front);
        EXPECT_EQ(station->UpdateCard.Count(), 1u);  // its view was initialised
    }
    // The board now hears of every change of the player's statistics.
    EXPECT_EQ(board->player()->StatusUpdate.Count(), 1u);
    EXPECT_EQ(playerCamera->follow.Get(), &board->playerDisplay->gameObject());
}

// Distances are measured from the player's start cell (25, 16), and the two ranges differ.
// Starting the game switches cards on up to 7 cells away, so `window` and `square` get their
// action and `far`, at 8, does not. The window applied in the next step is narrower and hides
// `square` again.
TEST_F(RoundsTest, TheCardsAroundThePlayerAreSwitchedOnThenTheWindowKeepsThem) {
    const CardStatus up = CardStatus::Front;                        // no flip to wait for
    CardDisplay* window = Spawn("SuiShi", 30.0f, 22.0f, true, up);  // 5 columns, 6 rows
    CardDisplay* square = Spawn("SuiShi", 32.0f, 16.0f, true, up);  // 7: switched on only
    CardDisplay* far = Spawn("SuiShi", 33.0f, 16.0f, true, up);     // 8 columns
    board->StartGame();
    EXPECT_TRUE(window->card->cardAction);
    EXPECT_TRUE(square->card->cardAction);
    EXPECT_FALSE(far->card->cardAction);

    Step();
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_FALSE(square->gameObject().activeSelf());
    EXPECT_FALSE(far->gameObject().activeSelf());
}

TEST_F(RoundsTest, ACardThatFallsIntoTheWindowIsSwitchedOnByTheRound) {
    SpawnPlayer(25.0f, 60.0f);
    // Called before any card is put down, so it cannot be what switches `loose` on. The action
    // seen at the end has to come from the rounds.
    board->SetCardVisable();
    Put("SuiShi", 25.0f, 59.0f);  // holds the player
    Put("SuiShi", 26.0f, 61.0f);  // stops the fall at row 62
    CardDisplay* loose = Spawn("SuiShi", 26.0f, 68.0f, false, CardStatus::Front);
    Step();
    ASSERT_FALSE(loose->gameObject().activeSelf()) << "eight rows away, it switched off";
    // The fall is six rows, from 68 to 62, so eight rounds leave some to spare. The steps after
    // each round give the view time to follow its record.
    for (int round = 0; round < 8; ++round) {
        board->NextRound();
        Step(30);
    }
    // Asserted first because the checks below only make sense near the player: (26, 62) is one
    // column and two rows from (25, 60).
    ASSERT_EQ(loose->card->pos, (Vector2{26.0f, 62.0f}));
    EXPECT_TRUE(loose->card->cardAction);
    EXPECT_TRUE(loose->gameObject().activeSelf()) << "beside the player, it is shown";
}

// All twelve cells are filled, which leaves no free cell for a card to drop into and be met a
// second time. Corners and borders are included, so a sweep that stops one short leaves a count of
// 0.
TEST_F(RoundsTest, ARoundGivesEveryCardOneActionEdgesIncluded) {
    MakeBoard(4, 3);
    std::vector<CardPtr> cards;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 3; ++y) {
            cards.push_back(Put("SuiShi", static_cast<float>(x), static_cast<float>(y)));
            Count(cards.back());
        }
    }
    board->NextRound();
    for (const CardPtr& card : cards) {
        EXPECT_EQ(actions[card.get()], 1) << card->pos.x << ", " << card->pos.y;
    }
}

/// Moves a card from one cell to another when it acts, once.
struct MoveCase {
    Vector2 from;
    Vector2 to;
    // 2 when the target cell is still to come in the sweep, 1 when the sweep has already passed
    // it.
    int expectedActions;
};

// The sweep reads the grid as it goes and not a list taken beforehand. With rows and columns
// ascending, a card that acts at (1, 0) and moves to (2, 1) is found there again and acts twice.
// One that moves from (2, 1) to (0, 0) lands behind the sweep and acts once.
TEST_F(RoundsTest, ACardMovedAheadOfTheSweepActsAgainAndOneMovedBehindDoesNot) {
    const std::vector<MoveCase> cases = {
        {{1, 0}, {2, 1}, 2},  // a later row
        {{1, 1}, {3, 1}, 2},  // later in the same row
        {{2, 1}, {0, 0}, 1},  // an earlier row
        {{2, 1}, {1, 1}, 1},  // earlier in the same row
    };
    for (const MoveCase& c : cases) {
        MakeBoard(4, 3);
        // A new record may get the address of one from an earlier case, and would then inherit its
        // count.
        actions.clear();
        auto mover = Put("SuiShi", c.from.x, c.from.y);
        bool moved = false;
        mover->RoundAction.Subscribe(engine::Notification::MakeKey(mover.get(), 1),
                                     [&, raw = mover.get()] {
                                         ++actions[raw];
                                         // Only the first action moves the card. A second one is
                                         // just counted.
                                         if (!moved) {
                                             moved = true;
                                             // The order matters: the old cell is cleared through
                                             // the position the record still has, and AddCardGrid
                                             // gets nothing but the card, so the new position must
                                             // be set before it.
                                             board->RemoveCardGrid(raw->pos);
                                             raw->pos = c.to;
                                             board->AddCardGrid(mover);
                                         }
                                     });
        board->NextRound();
        EXPECT_EQ(actions[mover.get()], c.expectedActions)
            << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")";
    }
}

// With the player at (1, 1), `reach` at (8, 8) is 7 away in both directions, the last offset read,
// and `beyond` at (9, 1) is 8 columns away.
TEST_F(RoundsTest, SwitchingOnNearTheEdgeReadsTheEdgeCellsAgain) {
    MakeBoard(20, 20);
    board->player()->pos = {1.0f, 1.0f};
    CardDisplay* corner = Spawn("SuiShi", 0.0f, 0.0f, true, CardStatus::Front);
    CardDisplay* reach = Spawn("SuiShi", 8.0f, 8.0f, true, CardStatus::Front);
    CardDisplay* beyond = Spawn("SuiShi", 9.0f, 1.0f, true, CardStatus::Front);
    int cornerRaises = 0;
    // Subscribed before the step, so the total would also show a raise made by the step itself.
    corner->card->VisableAction.Subscribe(engine::Notification::MakeKey(corner, 7),
                                          [&] { ++cornerRaises; });
    Step();  // the window switches off the two cards more than 5 columns away
    board->SetCardVisable();
    // Offsets −7 … −1 all clamp to column 0 and to row 0: 7 × 7 reads of the corner.
    EXPECT_EQ(cornerRaises, 49);
    EXPECT_TRUE(corner->gameObject().activeSelf());
    EXPECT_TRUE(corner->card->cardAction);
    EXPECT_TRUE(reach->card->cardAction);
    EXPECT_FALSE(beyond->card->cardAction);
}

TEST_F(RoundsTest, ADeathStartsOnceWhileItRuns) {
    board->StartGame();
    // Taken after the start, so that whatever StartGame leaves running is not mistaken for the
    // death.
    const std::size_t before = scene.scheduler().runningCount();
    board->player()->hp = 0;
    board->PlayerUpdate();
    EXPECT_TRUE(board->isDying());
    EXPECT_EQ(scene.scheduler().runningCount(), before + 1);
    // A dig that empties the hit points reports more than once.
    board->player()->StatusUpdate.Raise();
    board->PlayerUpdate();
    EXPECT_EQ(scene.scheduler().runningCount(), before + 1);
}

TEST_F(RoundsTest, AnUpgradeButtonIsMadeUnderTheButtonLayoutWithItsAction) {
    int calls = 0;
    engine::Button* button = board->AddUpgradeViewButton([&] { ++calls; });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject().parent(), buttonLayout);
    button->onClick.Raise();
    EXPECT_EQ(calls, 1);
    // Two children afterwards show that a second call adds a button and does not replace the
    // first.
    board->AddUpgradeViewButton([&] { calls += 10; });
    EXPECT_EQ(buttonLayout->childCount(), 2u);
}

TEST_F(RoundsTest, ThePointerIsOverTheInterfaceOnlyOverAnInterfaceElement) {
    engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& bar = scene.CreateObject("Bar", &canvasObject);
    auto& rect = bar.AddComponent<engine::RectTransform>();
    // Stretched across the bottom edge with its pivot on that edge, the bar is as wide as its
    // parent and 300 high. The pointer at height 100 is on it, and at height 1000 it is above it.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, 300.0f});
    bar.AddComponent<engine::Image>();

    auto& events = scene.Service<engine::EventSystem>();
    // The move is only queued here. The step has to process it before the board is asked.
    events.QueuePointerMove({540.0f, 100.0f});
    Step();
    EXPECT_TRUE(board->CheckPointOnUI());
    events.QueuePointerMove({540.0f, 1000.0f});
    Step();
    EXPECT_FALSE(board->CheckPointOnUI());
}

}  // namespace
}  // namespace game::testing
