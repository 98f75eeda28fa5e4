/*
 * Checks what carriage views add to plain card views: typed access to their record, press
 * tracking, upgrade panels and joining the train. SpawnCarriage makes a view of a given kind, and
 * UpgradePanel makes a hidden panel that a test assigns to a carriage by hand. AddCarriage is the
 * point where a carriage affects the player, through the fuel limit, the train lists and the
 * upgrade buttons. Panels are judged by their canvas group, whose opacity and raycast blocking are
 * separate settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BoardFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "game/carriage/UpgradeDisplay.h"

namespace game::testing {
namespace {

using engine::Vector2;

class CarriageViewTest : public BoardFixture {
protected:
    CarriageViewTest() { MakeBoard(50, 120); }

    // Record is the class the card is authored as, and View the class its view is expected to
    // have. The cards are spawned uncovered and face up, so neither a cover nor a flip interferes.
    // A view of another class is reported and the reference can't be used.
    template <class Record, class View>
    View& SpawnCarriage(const std::string& id, Vector2 cell) {
        auto* view =
            dynamic_cast<View*>(Spawn<Record>(id, cell.x, cell.y, false, CardStatus::Front));
        EXPECT_NE(view, nullptr);
        return *view;
    }

    /// A hidden upgrade panel, as the carriage manager makes one.
    UpgradeDisplay& UpgradePanel() {
        engine::GameObject& panel = scene.CreateObject("UpgradePanel");
        panel.AddComponent<engine::CanvasGroup>();
        auto& display = panel.AddComponent<UpgradeDisplay>();
        display.SetCarriageActive(false);
        return display;
    }

    // Needs a panel made by UpgradePanel or one that has a canvas group of its own, since the
    // result isn't checked.
    static engine::CanvasGroup& Group(engine::Component& panel) {
        return *panel.gameObject().GetComponent<engine::CanvasGroup>();
    }
};

// The typed pointers must refer to the same record as the general one, so a change through either
// is seen by both.
TEST_F(CarriageViewTest, EachKindSeesItsRecordAsItsOwnClass) {
    auto& wagon = SpawnCarriage<CarriageCard, CarriageCardDisplay>("Wagon", {1, 1});
    EXPECT_EQ(wagon.carriageCard, wagon.card);
    EXPECT_EQ(wagon.pickEffect->gameObject().name(), "PickUp");
    EXPECT_EQ(wagon.shakeEffect->gameObject().name(), "Shake");

    auto& hold = SpawnCarriage<BackpackCard, BackpackCardDisplay>("HuCang", {2, 1});
    EXPECT_EQ(hold.backpackCard, hold.card);
    auto& furnace = SpawnCarriage<LightFurnaceCard, LightFurnaceCardDisplay>("Furnace", {3, 1});
    EXPECT_EQ(furnace.furnaceCard, furnace.card);

    // A carriage view given a record of another kind sees none.
    auto odd = Authored<ObjectCard>("SuiShi");
    odd->pos = {4.0f, 1.0f};
    // Copying the template by hand and assigning the record directly makes it possible to pair a
    // backpack view with a record that isn't a carriage. Its typed pointers must then be null
    // instead of pointing at a wrong type.
    engine::GameObject& clone = scene.Instantiate(*backpackTemplate);
    auto& view = *clone.GetComponent<BackpackCardDisplay>();
    view.card = odd;
    view.Init();
    EXPECT_EQ(view.carriageCard, nullptr);
    EXPECT_EQ(view.backpackCard, nullptr);

    CardDisplay* rock = Spawn("SuiShi", 5.0f, 1.0f);
    EXPECT_EQ(dynamic_cast<ObjectCardDisplay*>(rock)->shakeEffect->gameObject().name(), "Shake");
}

TEST_F(CarriageViewTest, CarriagesNeverSwitchThemselvesOffFarFromThePlayer) {
    // The player is 39 columns and 99 rows from the first wagon, where an ordinary card's view
    // would switch itself off in the next frame.
    board->player()->pos = {40.0f, 100.0f};
    auto& wagon = SpawnCarriage<CarriageCard, CarriageCardDisplay>("Wagon", {1, 1});
    auto& hold = SpawnCarriage<BackpackCard, BackpackCardDisplay>("HuCang", {2, 1});
    wagon.card->SetCardActon(true);
    hold.card->SetCardActon(true);
    Step(3);
    EXPECT_TRUE(wagon.gameObject().activeSelf());
    EXPECT_TRUE(hold.gameObject().activeSelf());
}

TEST_F(CarriageViewTest, APressIsTrackedUntilReleaseOrAnEarlyDrag) {
    auto& wagon = SpawnCarriage<CarriageCard, CarriageCardDisplay>("Wagon", {1, 1});
    engine::PointerEventData press;
    // Leftovers of an earlier press are set on purpose, to show that a new press clears both the
    // timer and the long press mark.
    wagon.pointerDownTimer = 5.0f;
    wagon.isLongPressTriggered = true;
    wagon.OnPointerDown(press);
    EXPECT_TRUE(wagon.isPointerDown);
    EXPECT_FLOAT_EQ(wagon.pointerDownTimer, 0.0f);
    EXPECT_FALSE(wagon.isLongPressTriggered);
    // Dragging before the long press has fired ends the press, so it can't fire later in the
    // middle of a drag.
    wagon.OnDrag(press);
    EXPECT_FALSE(wagon.isPointerDown);

    wagon.OnPointerDown(press);
    wagon.isLongPressTriggered = true;  // fired: a drag no longer cancels the press
    wagon.OnDrag(press);
    EXPECT_TRUE(wagon.isPointerDown);
    wagon.OnPointerUp(press);
    EXPECT_FALSE(wagon.isPointerDown);
}

TEST_F(CarriageViewTest, TheUpgradeToggleShowsAHiddenPanelAndHidesAShownOne) {
    PlayerCardDisplay& player = SpawnPlayer(25.0f, 16.0f);
    UpgradeDisplay& panel = UpgradePanel();
    player.upgradeDisplay = &panel;

    player.SwitchUpgragePanel();
    EXPECT_FLOAT_EQ(Group(panel).alpha(), 1.0f);
    // The toggle changes both settings together: a shown panel catches clicks and a hidden one
    // lets them through.
    EXPECT_TRUE(Group(panel).blocksRaycasts());
    player.SwitchUpgragePanel();
    EXPECT_FLOAT_EQ(Group(panel).alpha(), 0.0f);
    EXPECT_FALSE(Group(panel).blocksRaycasts());

    // Anywhere between 0 and 1 counts as shown: the toggle hides it.
    Group(panel).SetAlpha(0.4f);
    player.SwitchUpgragePanel();
    EXPECT_FLOAT_EQ(Group(panel).alpha(), 0.0f);
}

// Unlike the toggle, this call leaves raycast blocking as it was. The flag is tested in both
// states: off while the panel is shown, then switched on by hand before it is hidden.
TEST_F(CarriageViewTest, SettingTheUpgradePanelChangesItsOpacityOnly) {
    PlayerCardDisplay& player = SpawnPlayer(25.0f, 16.0f);
    UpgradeDisplay& panel = UpgradePanel();
    player.upgradeDisplay = &panel;
    player.SetUpgragePanel(true);
    EXPECT_FLOAT_EQ(Group(panel).alpha(), 1.0f);
    EXPECT_FALSE(Group(panel).blocksRaycasts());
    Group(panel).SetBlocksRaycasts(true);
    player.SetUpgragePanel(false);
    EXPECT_FLOAT_EQ(Group(panel).alpha(), 0.0f);
    EXPECT_TRUE(Group(panel).blocksRaycasts());
}

TEST_F(CarriageViewTest, ABackpackWithoutAPanelIgnoresClicks) {
    auto& hold = SpawnCarriage<BackpackCard, BackpackCardDisplay>("HuCang", {2, 1});
    hold.OnClick();
    // The pick effect stays off too, so a click without a panel is dropped entirely and not half
    // carried out.
    EXPECT_FALSE(hold.pickEffect->enabled());
}

TEST_F(CarriageViewTest, TheFuelTankRaisesTheFuelLimitAsItJoins) {
    PlayerCardDisplay& player = SpawnPlayer(25.0f, 16.0f);
    int updates = 0;
    board->player()->StatusUpdate.Subscribe(engine::Notification::MakeKey(this, 0),
                                            [&] { ++updates; });
    auto& tank = SpawnCarriage<CarriageCard, CarriageCardDisplay>("RanLiaoShi", {25, 17});
    player.AddCarriage(tank);
    // Joining raises the limit to 150 but adds no fuel, which remains at 100. The player is
    // notified once for the change.
    EXPECT_EQ(board->player()->fuelLimit, 150);
    EXPECT_EQ(board->player()->fuel, 100);
    EXPECT_EQ(updates, 1);
    // The player is the first entry of its own train, so the first carriage added is at index 1 in
    // both the views and the records.
    ASSERT_EQ(player.carriageCardDisplays().size(), 2u);
    EXPECT_EQ(player.carriageCardDisplays()[1].Get(), &tank);
    EXPECT_EQ(board->player()->carriages[1], tank.carriageCard);

    // An ordinary wagon changes neither the limit nor the number of notifications.
    auto& wagon = SpawnCarriage<CarriageCard, CarriageCardDisplay>("Wagon", {25, 18});
    player.AddCarriage(wagon);
    EXPECT_EQ(board->player()->fuelLimit, 150);
    EXPECT_EQ(updates, 1);
}

TEST_F(CarriageViewTest, ACarriageThatTakesUpgradesAddsAButtonForThePlayersPanel) {
    PlayerCardDisplay& player = SpawnPlayer(25.0f, 16.0f);
    // The player itself can upgrade: its own button is there from the start.
    ASSERT_EQ(buttonLayout->childCount(), 1u);
    UpgradeDisplay& panel = UpgradePanel();
    player.upgradeDisplay = &panel;

    auto& wagon = SpawnCarriage<CarriageCard, CarriageCardDisplay>("Wagon", {25, 17});
    // The flag has to be set before AddCarriage, which is the step that adds the button.
    wagon.carriageCard->canUpgrade = true;
    // The wagon gets a panel of its own so that the test can tell which of the two the button
    // opens.
    UpgradeDisplay& wagonsOwn = UpgradePanel();
    wagon.upgradeDisplay = &wagonsOwn;
    player.AddCarriage(wagon);
    ASSERT_EQ(buttonLayout->childCount(), 2u);

    // Whichever carriage brought it, the button toggles the player's panel.
    buttonLayout->child(1)->GetComponent<engine::Button>()->onClick.Raise();
    EXPECT_FLOAT_EQ(Group(panel).alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Group(wagonsOwn).alpha(), 0.0f);
}

}  // namespace
}  // namespace game::testing
