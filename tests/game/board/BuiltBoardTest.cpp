// The board and its views in the game scene as built from the data: the panels made with
// the views, their toggles, the status bars, the sensing button and the upgrade button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/BuiltSceneFixture.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/VirtualCamera.h"
#include "game/StoryManager.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CraftingCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/ui/PropertylPanel.h"

namespace game::scenetest {
namespace {

using engine::Vector2;

/// The built scene with the game started on an empty board (no map).
class BuiltBoardTest : public BuiltScene {
protected:
    // The grid is reset to the map's size before the game starts, because StartGame puts its own
    // cards on the board: a reset after it would lose the train and the stations the tests look
    // up. One frame runs first, so the scene is already going when the board is touched.
    BuiltBoardTest() {
        scene.Step(kFrame);
        const Vector2 size = board().mapSize;
        board().model().Reset(static_cast<int>(size.x), static_cast<int>(size.y));
        board().StartGame();
    }

    PlayerCardDisplay& player() const { return *board().playerDisplay; }

    // Finds a station by the cell its record stands on. A miss is reported as a test failure
    // without stopping the test, and the first station is returned only so that there is something
    // to refer to. The fallback needs at least one station in the scene.
    CraftingCardDisplay& Station(Vector2 cell) const {
        for (auto* view : Views<CraftingCardDisplay>()) {
            if (view->card->pos == cell) {
                return *view;
            }
        }
        ADD_FAILURE() << "no station at " << cell.x << ", " << cell.y;
        return *Views<CraftingCardDisplay>().front();
    }

    // The same vector is handed to every root in turn, so the views found under separate roots end
    // up in one list.
    template <class View>
    std::vector<View*> Views() const {
        std::vector<View*> all;
        for (const auto& root : scene.roots()) {
            root->GetComponentsInChildren(all);
        }
        return all;
    }

    // The record is cloned so that changes made by a test stay off the board's own copy for that
    // identifier. The cell has to be set before CreateCard, which takes only the record. Init is a
    // separate call, as for other views made by hand here.
    CardPtr Place(const char* id, Vector2 cell) {
        CardPtr card = board().GetCardSO(id)->Clone();
        card->pos = cell;
        board().CreateCard(card)->Init();
        return card;
    }
};

TEST_F(BuiltBoardTest, TheTrainsAndStationsPanelsAreMadeWithTheirViews) {
    ASSERT_TRUE(player().backpackDisplay);
    ASSERT_TRUE(player().upgradeDisplay);
    EXPECT_EQ(player().backpackDisplay->backpackCard, board().player());
    EXPECT_EQ(player().upgradeDisplay->carriageCard, board().player());
    EXPECT_FALSE(player().backpackDisplay->IsShown());

    const auto stations = Views<CraftingCardDisplay>();
    ASSERT_EQ(stations.size(), 5u);
    for (CraftingCardDisplay* station : stations) {
        ASSERT_TRUE(station->craftingDisplay);
        EXPECT_EQ(station->craftingDisplay->craftingCard, station->card);
    }
    // The manager's own list has to agree with the five views, so a panel made twice, or one that
    // belongs to no station, would show up here.
    EXPECT_EQ(carriages().craftingDisplays.size(), 5u);

    // A backpack added after the start must also come with a panel, bound to its own record and
    // distinct from the player's.
    BackpackCardDisplay* hold = board().CreateBackpackCard({20.0f, 16.0f});
    ASSERT_NE(hold, nullptr);
    ASSERT_TRUE(hold->backpackDisplay);
    EXPECT_EQ(hold->backpackDisplay->backpackCard, hold->card);
    EXPECT_NE(hold->backpackDisplay, player().backpackDisplay);
}

TEST_F(BuiltBoardTest, ABackpackClickShowsItsPanelOnTopAndHidesTheOthers) {
    BackpackCardDisplay* hold = board().CreateBackpackCard({20.0f, 16.0f});
    ASSERT_NE(hold, nullptr);
    player().OnClick();
    EXPECT_TRUE(player().backpackDisplay->IsShown());
    EXPECT_TRUE(player().pickEffect->enabled());

    // Clicking a second backpack has two effects: its own panel opens and the one that was open
    // closes, so at most one of these two is showing.
    hold->OnClick();
    EXPECT_TRUE(hold->backpackDisplay->IsShown());
    EXPECT_FALSE(player().backpackDisplay->IsShown());
    const engine::GameObject& panel = hold->backpackDisplay->gameObject();
    // The last sibling is drawn over the ones before it. With 4 children, the panel on top has
    // index 3, and 3 + 1 equals the count.
    EXPECT_EQ(panel.siblingIndex() + 1, static_cast<int>(panel.parent()->childCount()));

    // A click on the backpack whose panel is already open closes it again.
    hold->OnClick();
    EXPECT_FALSE(hold->backpackDisplay->IsShown());
}

TEST_F(BuiltBoardTest, OpeningAStationClosesTheUpgradePanelAndAgainHidesIt) {
    // The upgrade panel is opened first, so that the station's click has something to close.
    player().SwitchUpgragePanel();
    ASSERT_TRUE(player().upgradeDisplay->IsShown());
    CraftingCardDisplay& station = Station({23.0f, 7.0f});
    station.OnClick();
    EXPECT_TRUE(station.craftingDisplay->IsShown());
    EXPECT_FALSE(player().upgradeDisplay->IsShown());
    // Panels of other kinds stay as they are.
    player().OnClick();
    // The station's second click comes while the player's backpack panel is open. It must hide the
    // station's own panel and leave the other one alone.
    station.OnClick();
    EXPECT_FALSE(station.craftingDisplay->IsShown());
    EXPECT_TRUE(player().backpackDisplay->IsShown());
}

TEST_F(BuiltBoardTest, ShowingOneUpgradePanelClosesTheOthers) {
    // This carriage record never joins the train. It only gives the manager a reason to make a
    // second upgrade panel.
    auto other = std::make_shared<CarriageCard>();
    UpgradeDisplay* second = carriages().CreateUpgradeDisplay(other);
    ASSERT_NE(second, nullptr);
    // The second panel has to be showing before the player's is switched, otherwise the final
    // check would pass without anything having been closed.
    second->SetCarriageActive(true);
    player().SwitchUpgragePanel();
    EXPECT_TRUE(player().upgradeDisplay->IsShown());
    EXPECT_FALSE(second->IsShown());
}

TEST_F(BuiltBoardTest, ThePlayersOwnUpgradeButtonTogglesItsUpgradePanel) {
    // With no carriage added yet, the single button in the layout is the one that the player's own
    // carriage brought.
    ASSERT_EQ(board().buttonLayout->childCount(), 1u);
    auto* button = board().buttonLayout->child(0)->GetComponentInChildren<engine::Button>(true);
    ASSERT_NE(button, nullptr);
    button->onClick.Raise();
    EXPECT_TRUE(player().upgradeDisplay->IsShown());
    button->onClick.Raise();
    EXPECT_FALSE(player().upgradeDisplay->IsShown());
}

TEST_F(BuiltBoardTest, TheBarsShowTheStartingStatistics) {
    const PlayerCard& record = *board().player();
    // Both bars are written as the value, a slash and the limit, so 80 of 100 reads "80/100".
    // Comparing with the record keeps the test independent of the starting numbers.
    EXPECT_EQ(refs().propertylPanel->fuelTextValue(),
              std::to_string(record.fuel) + "/" + std::to_string(record.fuelLimit));
    EXPECT_EQ(refs().propertylPanel->hpTextValue(),
              std::to_string(record.hp) + "/" + std::to_string(record.hpLimit));
}

TEST_F(BuiltBoardTest, TheSensingButtonPaysFuelAndUncoversADiamondOfThree) {
    // The reach is counted as columns plus rows from the player at (25, 16): here 0 + 3 = 3, the
    // farthest cell that is still uncovered.
    const CardPtr inside = Place("SuiShi", {25.0f, 19.0f});
    const CardPtr diagonal = Place("SuiShi", {27.0f, 18.0f});
    // 0 + 4 = 4, one step too far in a straight line.
    const CardPtr outside = Place("SuiShi", {25.0f, 20.0f});
    const int fuel = board().player()->fuel;
    engine::GameObject* sensing = refs().canvas->gameObject().Find("SensingButton");
    ASSERT_NE(sensing, nullptr);
    sensing->GetComponent<engine::Button>()->onClick.Raise();
    // A press costs 5 fuel, and the bar checked at the end must already show the reduced amount.
    EXPECT_EQ(board().player()->fuel, fuel - 5);
    EXPECT_FALSE(inside->isHide);
    EXPECT_TRUE(diagonal->isHide);  // |2| + |2| is beyond the reach of 3
    EXPECT_TRUE(outside->isHide);
    EXPECT_TRUE(StoryManager::instance->isScening());
    EXPECT_EQ(refs().propertylPanel->fuelTextValue(),
              std::to_string(fuel - 5) + "/" + std::to_string(board().player()->fuelLimit));
}

TEST_F(BuiltBoardTest, ADeathCarriesTheTrainHomeAndRefillsOnce) {
    // The cell is set inside the lambda, before CreateCard receives the record. The cast to the
    // carriage view is needed because AddCarriage takes that type.
    auto* wagon = dynamic_cast<CarriageCardDisplay*>(board().CreateCard([&] {
        CardPtr card = board().GetCardSO("RanLiaoShi")->Clone();
        card->pos = {25.0f, 17.0f};
        return card;
    }()));
    ASSERT_NE(wagon, nullptr);
    wagon->Init();
    player().AddCarriage(*wagon);
    // The priorities start the opposite way round from what is expected at the end, so the check
    // on them proves that the sequence hands the picture back to the player's camera.
    board().theEndCamera->priority = 10;
    board().playerCamera->priority = 5;

    board().player()->ChangeHP(-1000);  // the board hears of it and starts the death
    EXPECT_TRUE(board().isDying());
    board().player()->ChangeHP(-1);  // a second report starts no second death
    // The run has to outlast the whole sequence, from the fade out to the end of the fade in,
    // because the checks below expect the death to be over and the overlay switched off.
    Run(4.0f);

    EXPECT_FALSE(board().isDying());
    // The train is laid out anew from (25, 8), not shifted as a block: the wagon stood one row
    // above the player, at 17 against 16, and ends one row below, at 7 against 8.
    EXPECT_EQ(board().player()->pos, (Vector2{25.0f, 8.0f}));
    EXPECT_EQ(wagon->card->pos, (Vector2{25.0f, 7.0f}));
    EXPECT_EQ(board().GetCard(25.0f, 8.0f), board().player());
    EXPECT_EQ(board().GetCard(25.0f, 7.0f), wagon->card);
    // The cells the train died on must be empty, otherwise the grid would hold the same record
    // twice.
    EXPECT_EQ(board().GetCard(25.0f, 16.0f), nullptr);
    EXPECT_EQ(board().GetCard(25.0f, 17.0f), nullptr);
    EXPECT_EQ(board().player()->hp, board().player()->hpLimit);
    EXPECT_EQ(board().player()->fuel, board().player()->fuelLimit);
    EXPECT_EQ(board().playerCamera->priority, 10);
    EXPECT_EQ(board().theEndCamera->priority, 5);
    EXPECT_FALSE(board().deadBlack->gameObject().activeSelf());
}

TEST_F(BuiltBoardTest, TheScreenFadesBackInAfterADeathAndThenStopsBlocking) {
    board().player()->ChangeHP(-1000);
    auto& overlay = board().deadBlack->gameObject();
    // Until the refill: the fade out, the carry home and two seconds of black.
    for (int i = 0; i < 600 && board().player()->hp < board().player()->hpLimit; ++i) {
        scene.Step(kFrame);
    }
    // The loop ends either with the refill or after 600 frames. This assertion tells the two
    // apart, so a refill that never comes fails the test instead of hanging it.
    ASSERT_EQ(board().player()->hp, board().player()->hpLimit);
    // A few frames more take the fade-in off its starting value but not to its end, which is why
    // the opacity must lie strictly between 0 and 1.
    for (int i = 0; i < 3; ++i) {
        scene.Step(kFrame);
    }
    const float alpha = overlay.GetComponent<engine::CanvasGroup>()->alpha();
    EXPECT_TRUE(overlay.activeSelf()) << "the fade-in is under way";
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    // Once the fade is done the overlay object itself is switched off. A transparent overlay left
    // active could still catch clicks meant for the board.
    Run(2.0f);
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_FALSE(board().isDying());
}

}  // namespace
}  // namespace game::scenetest
