#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTraversal.h"

namespace {

using engine::GameObject;
using engine::RaycastResult;
using engine::Vector2;
using uitest::At;
using uitest::ExpectRectNear;

// Keeps the order of the hits, so comparing the names also compares front to back. A hit without
// an object becomes "<gone>" instead of a null access.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const RaycastResult& h : hits) {
        names.push_back(h.gameObject ? h.gameObject->name() : "<gone>");
    }
    return names;
}

class UiRaycast : public uitest::UiScene {
protected:
    // Asks the event system directly without stepping the scene, so changes made just before the
    // call must already count.
    std::vector<std::string> HitsAt(Vector2 screen) {
        std::vector<RaycastResult> hits;
        scene.Service<engine::EventSystem>().RaycastAll(screen, hits);
        return Names(hits);
    }
    using Strings = std::vector<std::string>;
};

TEST_F(UiRaycast, FrontMostFirstInHierarchyOrder) {
    GameObject& a = Panel("A", nullptr, At(0, 0, 500, 500));
    Panel("A1", &a, At(0, 0, 200, 200));
    Panel("A2", &a, At(100, 100, 200, 200));
    Panel("B", nullptr, At(150, 150, 100, 100));
    // Drawn A, A1, A2, B: the last drawn is the front-most.
    EXPECT_EQ(HitsAt({160, 160}), (Strings{"B", "A2", "A1", "A"}));
    // A1 spans 0 to 200 and A2 starts at 100, so this point lies in A1 and its parent alone.
    EXPECT_EQ(HitsAt({50, 50}), (Strings{"A1", "A"}));
    EXPECT_EQ(HitsAt({600, 600}), Strings{});
    // Moving A to the end of the canvas puts it and its children in front of B.
    a.SetAsLastSibling();
    EXPECT_EQ(HitsAt({160, 160}), (Strings{"A2", "A1", "A", "B"}));
}

TEST_F(UiRaycast, HigherSortingOrderCanvasesComeFirst) {
    Panel("Back", nullptr, At(0, 0, 500, 500));
    GameObject& topRoot = scene.CreateObject("Top");
    topRoot.AddComponent<engine::Canvas>().SetSortingOrder(5);
    Panel("Front", &topRoot, At(0, 0, 500, 500));
    GameObject& lowRoot = scene.CreateObject("Low");
    lowRoot.AddComponent<engine::Canvas>().SetSortingOrder(-1);
    Panel("Under", &lowRoot, At(0, 0, 500, 500));
    // Low was created last and still comes last, so the sorting order decides and not the order of
    // creation.
    EXPECT_EQ(HitsAt({10, 10}), (Strings{"Front", "Back", "Under"}));
    topRoot.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitsAt({10, 10}), (Strings{"Back", "Under"}));
}

TEST_F(UiRaycast, SkipsWhatCannotBeHit) {
    // Deactivating an object takes its children out too, unlike the disabled image further down,
    // which drops out alone.
    GameObject& hidden = Panel("Hidden", nullptr, At(0, 0, 500, 500));
    Panel("UnderHidden", &hidden, At(0, 0, 500, 500));
    hidden.SetActive(false);
    GameObject& disabled = Panel("Disabled", nullptr, At(0, 0, 500, 500));
    disabled.GetComponent<engine::Image>()->SetEnabled(false);
    Panel("UnderDisabled", &disabled, At(0, 0, 500, 500));  // its children still count
    GameObject& noTarget = Panel("NoTarget", nullptr, At(0, 0, 500, 500));
    noTarget.GetComponent<engine::Image>()->SetRaycastTarget(false);
    GameObject& label = RectObject("Label", nullptr, At(0, 0, 500, 500));
    label.AddComponent<engine::Text>().SetText("not a target by default");
    RectObject("Empty", nullptr, At(0, 0, 500, 500));  // no graphic: nothing to hit
    EXPECT_EQ(HitsAt({10, 10}), (Strings{"UnderDisabled"}));

    label.GetComponent<engine::Text>()->SetRaycastTarget(true);
    EXPECT_EQ(HitsAt({10, 10}), (Strings{"Label", "UnderDisabled"}));
}

TEST_F(UiRaycast, ACanvasGroupThatDoesNotBlockHidesItsSubtree) {
    Panel("Behind", nullptr, At(0, 0, 500, 500));
    GameObject& panel = Panel("Panel", nullptr, At(0, 0, 500, 500));
    GameObject& inner = RectObject("Inner", &panel, At(0, 0, 500, 500));
    Panel("Slot", &inner, At(0, 0, 100, 100));
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    EXPECT_EQ(HitsAt({10, 10}), (Strings{"Slot", "Panel", "Behind"}));

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt({10, 10}), (Strings{"Behind"}));
    // Slot has no group of its own; the answer comes from the group two levels up.
    EXPECT_FALSE(engine::GroupsBlockRaycasts(*panel.Find("Inner/Slot")));

    // A group below cannot switch blocking back on, and a disabled group counts for nothing.
    inner.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(true);
    EXPECT_EQ(HitsAt({10, 10}), (Strings{"Behind"}));
    group.SetEnabled(false);
    EXPECT_EQ(HitsAt({10, 10}), (Strings{"Slot", "Panel", "Behind"}));
}

TEST_F(UiRaycast, AMaskClipsItsSubtree) {
    platform.SetScreenSize({540, 960});  // screen points are half the canvas units
    // In screen pixels the viewport spans 50 to 150 both ways. The item starts at canvas (100,
    // 250), so it spans 50 to 100 across and 125 to 275 up: (60, 140) lies in both, (60, 200)
    // above the viewport.
    GameObject& viewport = RectObject("Viewport", nullptr, At(100, 100, 200, 200));
    viewport.AddComponent<engine::RectMask>();
    Panel("Item", &viewport, At(0, 150, 100, 300));  // reaches far above the viewport
    // Inside the item and the viewport: a hit; inside the item only: a miss.
    EXPECT_EQ(HitsAt({60, 140}), (Strings{"Item"}));
    EXPECT_EQ(HitsAt({60, 200}), Strings{});
    ASSERT_TRUE(engine::ClipRectFor(*viewport.Find("Item")).has_value());
    ExpectRectNear(*engine::ClipRectFor(*viewport.Find("Item")), {50, 50, 100, 100});
    // The mask limits what lies below it; its parent has no clip.
    EXPECT_FALSE(engine::ClipRectFor(viewport.parent() ? *viewport.parent() : viewport));
    viewport.GetComponent<engine::RectMask>()->SetEnabled(false);
    EXPECT_EQ(HitsAt({60, 200}), (Strings{"Item"}));
}

TEST_F(UiRaycast, SkippingSubtreesThatCannotBeHitGivesTheFullWalksAnswers) {
    platform.SetScreenSize({540, 960});
    // A shown panel with a scrolled row, a hidden panel over it, and an item reaching out
    // of a parent that does not clip it.
    GameObject& shown = Panel("Shown", nullptr, At(0, 0, 600, 400));
    GameObject& viewport = RectObject("Viewport", &shown, At(50, 50, 300, 200));
    viewport.AddComponent<engine::RectMask>();
    // The viewport is 300 wide and the slots stand 120 apart. Slot2 spans 240 to 340 and is cut at
    // 300; Slot3 starts at 360 and is clipped away entirely, as are the later ones.
    for (int i = 0; i < 6; ++i) {
        Panel("Slot" + std::to_string(i), &viewport, At(static_cast<float>(i) * 120, 20, 100, 150));
    }
    GameObject& hidden = Panel("Hidden", nullptr, At(0, 0, 600, 400));
    Panel("HiddenSlot", &hidden, At(10, 10, 100, 100));
    // Covers the same area as Shown and is drawn after it, yet must not keep hits from reaching
    // it.
    hidden.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    GameObject& small = Panel("Small", nullptr, At(700, 700, 50, 50));
    // Spans 400 to 500 in canvas units, wholly outside its parent at 700 to 750. With no mask
    // there it can still be hit, so a subtree may not be skipped just because the point misses the
    // parent's rectangle.
    Panel("Overhang", &small, At(-300, -300, 100, 100));

    // Gives 15 by 24 points. The steps are small enough to land on the overhanging item, for
    // instance at (227, 210), which spans 200 to 250 on the screen.
    for (float x = 5.0f; x < 540.0f; x += 37.0f) {
        for (float y = 5.0f; y < 960.0f; y += 41.0f) {
            // What the draw walk says can be hit at the point, front-most first.
            Strings expected;
            engine::ForEachGraphic(scene, [&](const engine::GraphicDraw& draw) {
                if (draw.raycastable && draw.screenRect.Contains({x, y}) &&
                    (!draw.clip || draw.clip->Contains({x, y}))) {
                    // The walk goes back to front, so inserting at the beginning turns it into
                    // front-most first.
                    expected.insert(expected.begin(), draw.graphic->gameObject().name());
                }
            });
            EXPECT_EQ(HitsAt({x, y}), expected) << x << ", " << y;
        }
    }
}

// Reports its target at any point asked for, so the tests see the order of the hits and not the
// geometry of a world. It appends to out and leaves earlier entries alone.
class FakeWorld final : public engine::WorldRaycaster {
public:
    explicit FakeWorld(GameObject& target) : target_(&target) {}
    void Raycast(Vector2 screen, std::vector<RaycastResult>& out) override {
        RaycastResult r;
        r.gameObject = target_;
        r.module = engine::RaycastModule::World;
        r.screenPosition = screen;
        out.push_back(r);
    }

private:
    GameObject* target_;
};

TEST_F(UiRaycast, WorldHitsComeAfterEveryInterfaceHit) {
    GameObject& card = scene.CreateObject("WorldCard");
    FakeWorld world(card);
    auto& events = scene.Service<engine::EventSystem>();
    // The event system goes on using this pointer to a local of the test, while the scene belongs
    // to the fixture and lives longer. That is why it is set back to null at the end.
    events.SetWorldRaycaster(&world);
    Panel("Button", nullptr, At(0, 0, 100, 100));
    std::vector<RaycastResult> hits;
    events.RaycastAll({10, 10}, hits);
    EXPECT_EQ(Names(hits), (Strings{"Button", "WorldCard"}));
    EXPECT_EQ(hits[0].module, engine::RaycastModule::UI);
    EXPECT_EQ(hits[1].module, engine::RaycastModule::World);
    EXPECT_EQ(HitsAt({300, 300}), (Strings{"WorldCard"}));
    events.SetWorldRaycaster(nullptr);
}

TEST_F(UiRaycast, IsPointerOverUIFollowsThePointer) {
    Panel("Button", nullptr, At(0, 0, 100, 100));
    auto& events = scene.Service<engine::EventSystem>();
    events.QueuePointerMove({50, 50});
    // The queued move is handled during the step, so the answer is read after it.
    scene.Step(1.0f / 60);
    EXPECT_TRUE(events.IsPointerOverUI());
    events.QueuePointerMove({500, 50});
    scene.Step(1.0f / 60);
    EXPECT_FALSE(events.IsPointerOverUI());
}

class UiDrawOrder : public uitest::UiScene {
protected:
    // Collects copies of the entries, so they can be examined after the walk. The graphic pointers
    // inside them are good only while the objects exist.
    std::vector<engine::GraphicDraw> Draws() {
        std::vector<engine::GraphicDraw> draws;
        engine::ForEachGraphic(scene, [&](const engine::GraphicDraw& d) { draws.push_back(d); });
        return draws;
    }
    static std::vector<std::string> DrawNames(const std::vector<engine::GraphicDraw>& draws) {
        std::vector<std::string> names;
        for (const auto& d : draws) {
            names.push_back(d.graphic->gameObject().name());
        }
        return names;
    }
};

TEST_F(UiDrawOrder, VisitsCanvasesBackToFrontAndParentsBeforeChildren) {
    GameObject& a = Panel("A", nullptr, At(0, 0, 10, 10));
    Panel("A1", &a, At(0, 0, 10, 10));
    Panel("B", nullptr, At(0, 0, 10, 10)).SetActive(false);
    GameObject& backRoot = scene.CreateObject("BackCanvas");
    backRoot.AddComponent<engine::Canvas>().SetSortingOrder(-3);
    Panel("Back", &backRoot, At(0, 0, 10, 10));
    const auto draws = Draws();
    EXPECT_EQ(DrawNames(draws), (std::vector<std::string>{"Back", "A", "A1"}));
    // Back was visited earlier and A still has depth 0, so the depth is not a position in the
    // whole walk.
    EXPECT_EQ(draws[1].depth, 0);
    EXPECT_EQ(draws[2].depth, 1);
}

TEST_F(UiDrawOrder, CarriesAlphaClipScaleAndTheDisabledTint) {
    platform.SetScreenSize({540, 960});
    GameObject& panel = RectObject("Panel", nullptr, At(100, 100, 400, 400));
    panel.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    panel.AddComponent<engine::RectMask>();
    GameObject& inner = RectObject("Inner", &panel, At(0, 0, 400, 400));
    inner.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    inner.transform().SetLocalScale({2, 2, 1});
    GameObject& button = Panel("Button", &inner, At(0, 0, 50, 50));
    auto& image = *button.GetComponent<engine::Image>();
    image.SetColor({1.0f, 0.5f, 1.0f, 0.8f});
    auto& b = button.AddComponent<engine::Button>();

    auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    const engine::GraphicDraw& d = draws[0];
    // The two groups multiply: 0.5 times 0.5 is 0.25. That scales the image's own alpha, 0.8 times
    // 0.25 being 0.2, and leaves the colour channels as they are.
    EXPECT_FLOAT_EQ(d.groupAlpha, 0.25f);
    EXPECT_FLOAT_EQ(d.color.a, 0.2f);
    EXPECT_FLOAT_EQ(d.color.g, 0.5f);
    EXPECT_EQ(d.pixelScale, (Vector2{1, 1}));  // canvas 0.5 times local scale 2
    ASSERT_TRUE(d.clip.has_value());
    // The mask sits on Panel, at 100 with a size of 400 in canvas units, which is halved on the
    // screen. The scale of 2 on Inner lies below the mask and does not widen it.
    ExpectRectNear(*d.clip, {50, 50, 200, 200});
    // The walk and the single-object query must agree exactly, not just nearly.
    EXPECT_EQ(d.clip, engine::ClipRectFor(button));
    EXPECT_FLOAT_EQ(engine::EffectiveAlpha(button), 0.25f);

    b.SetInteractable(false);
    // Replaces the list that d refers into, so d must not be read from here on.
    draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    // The tint multiplies the colour, and for alpha it comes on top of the group factor: 0.2
    // already includes the 0.25.
    EXPECT_FLOAT_EQ(draws[0].color.g, 0.5f * b.disabledTint().g);
    EXPECT_FLOAT_EQ(draws[0].color.a, 0.2f * b.disabledTint().a);
    EXPECT_EQ(image.color().g, 0.5f);  // the graphic keeps its own colour
}

}  // namespace
