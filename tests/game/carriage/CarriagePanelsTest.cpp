// The carriages' screen panels: shown and hidden by their canvas group, made hidden with
// their row of slots, and the backpack panels open one at a time.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../scene/BuiltSceneFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/Camera.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/record/BackpackCard.h"
#include "game/record/CraftingCard.h"

namespace game::scenetest {
namespace {

// Starts each test body after one frame has run, so the panels are made in a scene that has
// already been updated once. Panels made inside a test are checked without a further step.
class CarriagePanelsTest : public BuiltScene {
protected:
    CarriagePanelsTest() { scene.Step(kFrame); }

    // Goes through the carriage manager, so the panel is built from the scene's own template and
    // put on the manager's list. The record stays reachable as the panel's backpackCard, through
    // which the refresh test changes slotMax later.
    BackpackDisplay& Backpack(int slotMax = 5) {
        auto record = std::make_shared<BackpackCard>();
        record->slotMax = slotMax;
        BackpackDisplay* panel = carriages().CreateBackpack(record);
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    static const engine::CanvasGroup& Group(const CarriageDisplay& panel) {
        return *panel.gameObject().GetComponent<engine::CanvasGroup>();
    }
    static engine::RectTransform& Content(const engine::ScrollRect& view) { return *view.content; }

    /// Whether an interface ray at the panel's centre reaches the panel.
    bool RayReaches(const CarriageDisplay& panel) {
        const auto* rect = panel.gameObject().GetComponent<engine::RectTransform>();
        std::vector<engine::RaycastResult> hits;
        // The raycast takes a screen point, so the centre comes from ScreenRect and not from the
        // canvas rectangle the layout tests use.
        scene.Service<engine::EventSystem>().RaycastUI(rect->ScreenRect().center(), hits);
        for (const engine::RaycastResult& hit : hits) {
            const engine::GameObject* object = hit.gameObject.Get();
            // A hit on a child counts as well, since the object under the centre may be a slot or
            // the view inside the panel. The handle in a hit can be empty, so it is checked before
            // use.
            if (object != nullptr &&
                (object == &panel.gameObject() || object->IsDescendantOf(panel.gameObject()))) {
                return true;
            }
        }
        return false;
    }

    // Read from the manager and not written as numbers, so the expected widths follow the card
    // size and spacing set in the scene.
    float slotWidth() const { return carriages().cardUISize.x; }
    float gap() const { return carriages().spacing; }
};

// Opacity and ray blocking have to change together: a panel with alpha 0 that still blocked rays
// would swallow clicks meant for what lies behind it. The object itself stays active in both
// states.
TEST_F(CarriagePanelsTest, SetCarriageActiveSwitchesOpacityAndRayBlocking) {
    BackpackDisplay& panel = Backpack();
    panel.SetCarriageActive(true);
    EXPECT_EQ(Group(panel).alpha(), 1.0f);
    EXPECT_TRUE(Group(panel).blocksRaycasts());
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(RayReaches(panel));

    panel.SetCarriageActive(false);
    EXPECT_EQ(Group(panel).alpha(), 0.0f);
    EXPECT_FALSE(Group(panel).blocksRaycasts());
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(RayReaches(panel));
    // Hidden, not switched off.
    EXPECT_TRUE(panel.gameObject().activeInHierarchy());
}

// Sets the alpha on the canvas group directly, without SetCarriageActive, which shows that IsShown
// answers from the group's current alpha and not from a flag stored by the switch.
TEST_F(CarriagePanelsTest, AnyOpacityAboveZeroCountsAsShown) {
    BackpackDisplay& panel = Backpack();
    panel.gameObject().GetComponent<engine::CanvasGroup>()->SetAlpha(0.01f);
    EXPECT_TRUE(panel.IsShown());
}

struct RowCase {
    int slotMax;
};

class SlotRowTest : public CarriagePanelsTest, public ::testing::WithParamInterface<RowCase> {};

// With w for the slot width and s for the gap, four slots give a row of 4w + 3s, and the slot at
// index 2 has its centre at 2.5w + 2s: two whole slots, two gaps and half a slot.
TEST_P(SlotRowTest, ABackpackPanelIsMadeHiddenWithOneSlotPerPlace) {
    const int n = GetParam().slotMax;
    BackpackDisplay& panel = Backpack(n);
    EXPECT_FALSE(panel.IsShown());
    // The new panel is appended, so the last entry of the list is the one just made.
    EXPECT_EQ(carriages().backpackDisplays.back().Get(), &panel);
    EXPECT_EQ(panel.gameObject().parent()->Path(), "Canvas/Panels");
    ASSERT_TRUE(panel.backpackView);
    engine::RectTransform& content = Content(*panel.backpackView);
    // An assertion that stops the test, because the loop below indexes the children up to n - 1.
    ASSERT_EQ(content.gameObject().childCount(), static_cast<std::size_t>(n));
    const float w = slotWidth();
    const float s = gap();
    const auto count = static_cast<float>(n);
    EXPECT_FLOAT_EQ(content.size().x, w * count + s * (count - 1.0f));
    for (int i = 0; i < n; ++i) {
        const float index = static_cast<float>(i);
        const auto* slot = content.gameObject()
                               .child(static_cast<std::size_t>(i))
                               ->GetComponent<engine::RectTransform>();
        // Checks the position as stored; the next check measures where the slot really lands on
        // the canvas. Both agree only if the slots are anchored to the row's left edge.
        EXPECT_FLOAT_EQ(slot->anchoredPosition().x, (index + 0.5f) * w + index * s);
        // Centres measured from the row's left edge.
        EXPECT_NEAR(slot->CanvasRect().center().x - content.CanvasRect().x,
                    (index + 0.5f) * w + index * s, 1e-3f);
    }
}

// This row counts a gap for each slot, the last one included: four slots give 4w + 4s, where a
// backpack row gives 4w + 3s.
TEST_P(SlotRowTest, AnUpgradePanelRowIsOneGapWider) {
    const int n = GetParam().slotMax;
    auto record = std::make_shared<CarriageCard>();
    record->slotMax = n;
    UpgradeDisplay* panel = carriages().CreateUpgradeDisplay(record);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(panel->slotKinds, RealContent().settings.upgradeSlots);
    engine::RectTransform& content = Content(*panel->upgradeView);
    ASSERT_EQ(content.gameObject().childCount(), static_cast<std::size_t>(n));
    const auto count = static_cast<float>(n);
    EXPECT_FLOAT_EQ(content.size().x, slotWidth() * count + gap() * count);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlotRowTest,
                         ::testing::Values(RowCase{1}, RowCase{4}, RowCase{5}, RowCase{8}));

// Goes from 3 to 5 and then down to 2. The second refresh leaves five slots in place, and the
// width follows the slots that exist, 5w + 4s, not the smaller slotMax.
TEST_F(CarriagePanelsTest, RefreshingAddsMissingSlotsAndNeverRemovesAny) {
    BackpackDisplay& panel = Backpack(3);
    engine::RectTransform& content = Content(*panel.backpackView);
    panel.backpackCard->slotMax = 5;
    panel.RefreshSlot();
    EXPECT_EQ(content.gameObject().childCount(), 5u);
    panel.backpackCard->slotMax = 2;
    panel.RefreshSlot();
    EXPECT_EQ(content.gameObject().childCount(), 5u);
    EXPECT_FLOAT_EQ(content.size().x, slotWidth() * 5.0f + gap() * 4.0f);
}

// Three backpack panels, so that one which was never opened is watched too, plus an open upgrade
// panel that has to survive each switch.
TEST_F(CarriagePanelsTest, OpeningOneBackpackPanelClosesEveryOther) {
    BackpackDisplay& first = Backpack();
    BackpackDisplay& second = Backpack();
    BackpackDisplay& third = Backpack();
    auto upgradeRecord = std::make_shared<CarriageCard>();
    UpgradeDisplay& upgrade = *carriages().CreateUpgradeDisplay(upgradeRecord);
    upgrade.SetCarriageActive(true);

    first.SwitchCarriageActive();
    EXPECT_TRUE(first.IsShown());
    EXPECT_FALSE(second.IsShown());

    second.SwitchCarriageActive();
    EXPECT_FALSE(first.IsShown());
    EXPECT_TRUE(second.IsShown());
    EXPECT_FALSE(third.IsShown());
    // Other kinds of panel are not touched.
    EXPECT_TRUE(upgrade.IsShown());

    // Switching the panel that is already open closes it, and does not bring back the one that was
    // open before.
    second.SwitchCarriageActive();
    EXPECT_FALSE(second.IsShown());
    EXPECT_FALSE(first.IsShown());
}

TEST_F(CarriagePanelsTest, ClosingByKindLeavesTheOtherKindsAsTheyAre) {
    BackpackDisplay& backpack = Backpack();
    UpgradeDisplay& upgrade = *carriages().CreateUpgradeDisplay(std::make_shared<CarriageCard>());
    backpack.SetCarriageActive(true);
    upgrade.SetCarriageActive(true);

    carriages().CloseAllUpgradeView();
    EXPECT_FALSE(upgrade.IsShown());
    EXPECT_TRUE(backpack.IsShown());

    // Opened again so that the second half also starts with both kinds shown; otherwise the last
    // check could not tell a spared panel from a closed one.
    upgrade.SetCarriageActive(true);
    carriages().CloseAllBackpack();
    EXPECT_FALSE(backpack.IsShown());
    EXPECT_TRUE(upgrade.IsShown());
}

TEST_F(CarriagePanelsTest, ACraftingPanelIsMadeHiddenOnItsFirstPage) {
    auto station = std::make_shared<CraftingCard>();
    CraftingDisplay* panel = carriages().CreateCrafting(station);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(panel->pageCount, 1);
    EXPECT_EQ(panel->craftingCard, station);
    EXPECT_EQ(carriages().craftingDisplays.back().Get(), panel);
}

// The template is taken away after the scene is built. A refused creation returns null, adds no
// empty entry to the list and leaves a message that mentions the backpack.
TEST_F(CarriagePanelsTest, APanelWithoutItsTemplateIsRefusedAndLogged) {
    carriages().backpackPrefab = nullptr;
    EXPECT_EQ(carriages().CreateBackpack(std::make_shared<BackpackCard>()), nullptr);
    EXPECT_TRUE(carriages().backpackDisplays.empty());
    EXPECT_TRUE(engine::Debug::Contains("backpack"));
}

TEST_F(CarriagePanelsTest, WorldPointsConvertToCanvasPointsFromTheCanvasCentre) {
    const engine::Camera& camera = *refs().mainCamera;
    const engine::Vector3 centre = camera.transform().position();
    const engine::Rect view = camera.ViewRect();
    // The camera shows the world in the play area, which lies above the button bar.
    const engine::Rect play = refs().canvas->ScreenToCanvasRect(camera.pixelRect());
    // Canvas points are measured from the canvas centre. The play area is not centred on the
    // canvas, so the middle of the camera's view maps to this offset and not to zero.
    const engine::Vector2 mid = play.center() - refs().canvas->rect().center();
    struct Case {
        engine::Vector2 world;
        engine::Vector2 ui;
    };
    // The last case lies half a view plus one whole view above the centre, 1.5 view heights, and
    // so has to land 1.5 play heights above mid. The edge cases before it give half a play area to
    // the right and half a play area down.
    for (const Case c :
         {Case{{centre.x, centre.y}, mid},
          Case{{view.xMax(), centre.y}, {mid.x + play.width * 0.5f, mid.y}},
          Case{{centre.x, view.y}, {mid.x, mid.y - play.height * 0.5f}},
          // Off screen: not clamped.
          Case{{centre.x, view.yMax() + view.height}, {mid.x, mid.y + play.height * 1.5f}}}) {
        const engine::Vector2 ui = carriages().WorldPosToUIPos(c.world);
        EXPECT_NEAR(ui.x, c.ui.x, 1e-2f);
        EXPECT_NEAR(ui.y, c.ui.y, 1e-2f);
    }
}

}  // namespace
}  // namespace game::scenetest
