/*
 * Checks how a canvas turns a screen size into a scale factor, and how a RectTransform turns
 * anchors, pivot, position and size delta into a rect. The CanvasScale tests call the static
 * ScaleFactorFor with plain numbers. The others build objects under the fixture's canvas and
 * compare CanvasRect, in canvas units, or ScreenRect, in pixels, with values worked out by hand.
 * No frame is stepped between a change and the next check, so results must follow at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using uitest::ExpectRectNear;
using uitest::Placement;

TEST(CanvasScale, FollowsTheLogAverageOfWidthAndHeightRatios) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    const std::vector<Case> cases = {
        {{1080, 1920}, 0.5f, 1.0f},         // the reference itself
        {{540, 960}, 0.5f, 0.5f},           // half of it in both directions
        {{2160, 1920}, 0.0f, 2.0f},         // wider, matching width
        {{2160, 1920}, 1.0f, 1.0f},         // wider, matching height
        {{2160, 1920}, 0.5f, 1.4142135f},   // wider, halfway: the geometric mean
        {{2160, 960}, 0.5f, 1.0f},          // twice as wide, half as tall
        {{1080, 3840}, 0.25f, 1.1892071f},  // 2^0.25
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::Canvas::ScaleFactorFor(c.screen, {1080, 1920}, c.match), c.expected,
                    1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// The minimum is in canvas units and caps the factor at screen size over minimum on each axis.
// Without it 1000x1000 gives about 0.694, which holds only 1440 units of height, so 1000/1700
// takes over. 480x1920 gives 2/3, or 720 units across, so 480/960 does. A zero leaves its axis
// free.
TEST(CanvasScale, AMinimumSizeOnlyEverShrinksTheUnits) {
    const Vector2 reference{1080, 1920};
    // A phone keeps its factor: the minimum is below what it holds already.
    EXPECT_NEAR(engine::Canvas::ScaleFactorFor({540, 960}, reference, 0.5f, {960, 1700}), 0.5f,
                1e-5f);
    // A square screen holds at least 1700 units up.
    EXPECT_NEAR(engine::Canvas::ScaleFactorFor({1000, 1000}, reference, 0.5f, {960, 1700}),
                1000.0f / 1700.0f, 1e-5f);
    // A narrow one at least 960 across.
    EXPECT_NEAR(engine::Canvas::ScaleFactorFor({480, 1920}, reference, 0.5f, {960, 0}), 0.5f,
                1e-5f);
    EXPECT_NEAR(engine::Canvas::ScaleFactorFor({2160, 1920}, reference, 0.5f, {}), 1.4142135f,
                1e-5f);
}

class RectLayout : public uitest::UiScene {};

TEST_F(RectLayout, CanvasCoversTheScreenInCanvasUnits) {
    platform.SetScreenSize({540, 960});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    ExpectRectNear(canvas->rect(), {0, 0, 1080, 1920});
    EXPECT_EQ(canvas->CanvasToScreenPoint({100, 200}), (Vector2{50, 100}));
    EXPECT_EQ(canvas->ScreenToCanvasPoint({50, 100}), (Vector2{100, 200}));
    // A graphic on the canvas object itself fills the screen.
    auto& own = canvasObject->AddComponent<RectTransform>();
    own.SetSizeDelta({10, 10});  // ignored: the root canvas always covers the screen
    ExpectRectNear(own.ScreenRect(), {0, 0, 540, 960});
}

TEST_F(RectLayout, AnchorsPivotsPositionsAndSizesInAParentPanel) {
    engine::GameObject& panel = RectObject("Panel", nullptr, uitest::At(100, 100, 500, 800));
    struct Case {
        std::string name;
        Placement place;
        Rect expected;  // canvas units
    };
    // The size delta is added to the span between the anchors, and the position moves the pivot.
    // In "partial stretch, shifted" the anchors span x 225 to 475 and y 100 to 500 of the panel;
    // the zero delta keeps that size and the position adds 10 to x, giving {235, 100, 250, 400}.
    const std::vector<Case> cases = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 200}, {0.5f, 0.5f}},
         {300, 400, 100, 200}},
        {"bottom-left corner", {{0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0}}, {110, 120, 100, 50}},
        {"top-right corner", {{1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1, 1}}, {490, 830, 100, 50}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0, 0}, {-40, -60}, {0.5f, 0.5f}},
         {120, 130, 460, 740}},
        {"top bar", {{0, 1}, {1, 1}, {0, -100}, {0, 200}, {0.5f, 1}}, {100, 600, 500, 200}},
        {"pivot at the top-left",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 1}},
         {350, 400, 100, 100}},
        {"partial stretch, shifted",
         {{0.25f, 0}, {0.75f, 0.5f}, {10, 0}, {0, 0}, {0.5f, 0.5f}},
         {235, 100, 250, 400}},
    };
    for (const Case& c : cases) {
        engine::GameObject& o = RectObject(c.name, &panel, c.place);
        const RectTransform& rt = *o.GetComponent<RectTransform>();
        SCOPED_TRACE(c.name);
        ExpectRectNear(rt.CanvasRect(), c.expected);
        // The local rect has the same size and puts the pivot at its origin.
        const Rect local = rt.rect();
        EXPECT_NEAR(local.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(local.height, c.expected.height, 1e-3f);
        // For "top bar" the pivot (0.5, 1) on 500 by 200 puts the local corner at (-250, -200).
        EXPECT_NEAR(local.x, -c.place.pivot.x * c.expected.width, 1e-3f);
        EXPECT_NEAR(local.y, -c.place.pivot.y * c.expected.height, 1e-3f);
    }
}

TEST_F(RectLayout, ScreenRectScalesWithTheCanvasAndFollowsParentChanges) {
    platform.SetScreenSize({540, 960});
    engine::GameObject& panel = RectObject("Panel", nullptr, uitest::At(100, 100, 500, 800));
    engine::GameObject& child = RectObject("Child", &panel, {{0, 0}, {1, 1}, {0, 0}, {-100, -100}});
    // The child is centred in the panel and 100 units smaller each way, so {150, 150, 400, 700} in
    // canvas units, halved by the 0.5 factor.
    ExpectRectNear(ScreenRectOf(child), {75, 75, 200, 350});
    // Computed from the chain each time: moving or resizing the parent moves the child.
    auto& prt = *panel.GetComponent<RectTransform>();
    prt.SetAnchoredPosition({0, 0});
    prt.SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 300);
    ExpectRectNear(ScreenRectOf(child), {25, 25, 100, 350});
    EXPECT_EQ(prt.sizeDelta(), (Vector2{300, 800}));
}

TEST_F(RectLayout, SetSizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    engine::GameObject& bar =
        RectObject("Bar", nullptr, {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}});
    auto& rt = *bar.GetComponent<RectTransform>();
    rt.SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 600);
    rt.SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, 1000);
    EXPECT_EQ(rt.size(), (Vector2{600, 1000}));
    // The anchors already span 540 by 1920 units, so the delta holds just the difference: 60 and
    // -920.
    EXPECT_EQ(rt.sizeDelta(), (Vector2{600 - 540, 1000 - 1920}));
    EXPECT_EQ(rt.anchorMax(), (Vector2{0.5f, 1}));
}

TEST_F(RectLayout, LocalScaleScalesTheSubtreeAboutThePivot) {
    engine::GameObject& panel =
        RectObject("Panel", nullptr, {{0, 0}, {0, 0}, {200, 200}, {100, 100}});
    panel.transform().SetLocalScale({2, 3, 1});
    engine::GameObject& child =
        RectObject("Child", &panel, {{1, 1}, {1, 1}, {0, 0}, {10, 10}, {0, 0}});
    // The panel's pivot (its centre) stays at (200, 200); its size doubles and triples.
    ExpectRectNear(panel.GetComponent<RectTransform>()->CanvasRect(), {100, 50, 200, 300});
    // The child sits at the panel's top-right corner, scaled with it.
    ExpectRectNear(child.GetComponent<RectTransform>()->CanvasRect(), {300, 350, 20, 30});
}

TEST_F(RectLayout, SetCanvasPositionPutsTheCentreThereWhateverThePivotAndScale) {
    engine::GameObject& panel = RectObject("Panel", nullptr, uitest::At(50, 70, 400, 400));
    panel.transform().SetLocalScale({2, 2, 1});
    engine::GameObject& card =
        RectObject("Card", &panel, {{1, 0}, {1, 0}, {3, 4}, {80, 120}, {0, 1}});
    auto& rt = *card.GetComponent<RectTransform>();
    const Rect before = rt.CanvasRect();
    // The pivot (0, 1) is the card's top-left corner, and the panel's scale makes the card 160 by
    // 240 canvas units. The pivot therefore has to land on (620, 1020) for the centre to be at
    // (700, 900).
    rt.SetCanvasPosition({700, 900});
    const Rect after = rt.CanvasRect();
    EXPECT_NEAR(after.center().x, 700, 1e-3f);
    EXPECT_NEAR(after.center().y, 900, 1e-3f);
    EXPECT_NEAR(after.width, before.width, 1e-3f);
    EXPECT_NEAR(after.height, before.height, 1e-3f);

    platform.SetScreenSize({540, 960});
    rt.SetScreenPosition({100, 200});
    EXPECT_NEAR(rt.ScreenRect().center().x, 100, 1e-3f);
    EXPECT_NEAR(rt.ScreenRect().center().y, 200, 1e-3f);
}

// Offers a card two parents that differ in size, place and scale, so a move cannot keep both its
// numbers and its rect. To is stretched over the canvas less 400 by 600 units, then halved, and
// covers 340 by 660. The base fixture is built first, so the constructor can already use the
// scene.
class Reparenting : public uitest::UiScene {
protected:
    Reparenting() {
        from = &RectObject("From", nullptr, uitest::At(100, 100, 300, 300));
        to = &RectObject("To", nullptr, {{0, 0}, {1, 1}, {0, 0}, {-400, -600}, {0.5f, 0.5f}});
        to->transform().SetLocalScale({0.5f, 0.5f, 1});
        // The card is 300 - 50 = 250 wide and 150 high, with its top edge 20 above From's middle:
        // {110, 120, 250, 150} in canvas units.
        card = &RectObject("Card", from, {{0, 0}, {1, 0.5f}, {10, 20}, {-50, 0}, {0, 1}});
    }
    engine::GameObject* from = nullptr;
    engine::GameObject* to = nullptr;
    engine::GameObject* card = nullptr;
};

TEST_F(Reparenting, KeepingTheScreenPlaceLeavesTheRectWhereItWas) {
    auto& rt = *card->GetComponent<RectTransform>();
    const Rect before = rt.ScreenRect();
    // The card's 250 by 150 canvas units take up 500 by 300 of To's halved units, so its placement
    // has to be worked out anew.
    rt.SetParent(to, true);
    EXPECT_EQ(card->parent(), to);
    ExpectRectNear(rt.ScreenRect(), before);
    // Moving back returns the original numbers.
    rt.SetParent(from, true);
    ExpectRectNear(rt.ScreenRect(), before);
    // Two conversions may leave rounding errors, hence the tolerance; the next test converts
    // nothing and compares exactly.
    EXPECT_NEAR(rt.anchoredPosition().x, 10, 1e-3f);
    EXPECT_NEAR(rt.anchoredPosition().y, 20, 1e-3f);
    EXPECT_NEAR(rt.sizeDelta().x, -50, 1e-3f);
}

TEST_F(Reparenting, WithoutKeepingThePlaceTheNumbersStayAndTheRectMoves) {
    auto& rt = *card->GetComponent<RectTransform>();
    const Rect before = rt.ScreenRect();
    rt.SetParent(to, false);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(rt.sizeDelta(), (Vector2{-50, 0}));
    // Against To's larger span the same numbers give (680 - 50) / 2 = 315 by 330 units instead of
    // 250 by 150.
    EXPECT_NE(rt.ScreenRect(), before);
}

TEST_F(Reparenting, KeepsTheScreenPlaceAcrossCanvasesOfDifferentScale) {
    engine::GameObject& otherRoot = scene.CreateObject("Other");
    auto& other = otherRoot.AddComponent<engine::Canvas>();
    other.SetReferenceResolution({540, 960});  // twice the scale factor of the first
    auto& rt = *card->GetComponent<RectTransform>();
    const Rect before = rt.ScreenRect();
    // The factors are 1 and 2, so 250 by 150 pixels become 125 by 75 units here. Only screen rects
    // can be compared across the two canvases.
    rt.SetParent(&otherRoot, true);
    EXPECT_EQ(rt.canvas(), &other);
    ExpectRectNear(rt.ScreenRect(), before);
}

}  // namespace
