// What the interface looks like once drawn: fills, canvas-group alpha, draw order,
// clipping of scroll views, pictures.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "OffscreenApp.h"
#include "engine/core/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Rgba8;
using sdltest::Byte;
using sdltest::kBlue;
using sdltest::kGreen;
using sdltest::kRed;
using sdltest::SameColor;

using UiRender = sdltest::OffscreenApp;

// One row of the parameter table. The expected part is written out as a rectangle instead of being
// worked out from method, origin and amount, so the test does not repeat the arithmetic it checks.
// The name serves both as test name suffix and in failure messages.
struct FillCase {
    const char* name;
    engine::FillMethod method;
    int origin;
    float amount;
    Rect filled;  ///< the part of the rect (100, 200, 200, 100) that shows the colour
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FillCase. Without it a failing parameter is printed as raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageFill : public sdltest::OffscreenApp, public ::testing::WithParamInterface<FillCase> {};

// Draws the bar once per row and compares every pixel of its rectangle with the expected part, so
// a fill that is too short, too long or on the wrong side fails.
TEST_P(ImageFill, ColoursOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    const Rgba8 background = Background();
    engine::Image& bar = Box("Bar", nullptr, {100, 200, 200, 100}, kRed);
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(c.method);
    bar.SetFillOrigin(c.origin);
    bar.SetFillAmount(c.amount);
    const engine::Bitmap frame = Frame();
    // Must repeat the rectangle given to Box above, as it sets the area walked: centres 100.5 to
    // 299.5 across and 200.5 to 299.5 up.
    const Rect whole{100, 200, 200, 100};
    // Every pixel centre of the rect: coloured exactly where the fill reaches.
    for (float y = whole.y + 0.5f; y < whole.yMax(); y += 1.0f) {
        for (float x = whole.x + 0.5f; x < whole.xMax(); x += 1.0f) {
            // The rectangle edges are whole numbers and the samples end in .5, so no sample lies
            // on an edge. For the half fill from the left, 199.5 is inside and 200.5 outside.
            const bool inFill = c.filled.Contains({x, y});
            const Rgba8 expected = inFill ? Byte(kRed) : background;
            if (!SameColor(At(frame, x, y), expected, 0)) {
                ADD_FAILURE() << c.name << ": pixel (" << x << ", " << y << ") is wrong, "
                              << (inFill ? "should be filled" : "should be empty");
                // ADD_FAILURE does not end the test, so this return keeps a wrong fill to one
                // message instead of up to 20,000.
                return;
            }
        }
    }
}

// Origin 0 fills from the left or the bottom, 1 from the right: a quarter of 200 is 50, so the
// filled part starts at 300 - 50 = 250. The empty case uses a zero rectangle, which holds none of
// the sampled points. Names must be unique and made of letters, digits or underscores, since the
// lambda turns them into test names.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    ::testing::Values(
        FillCase{"HorizontalHalfFromLeft",
                 engine::FillMethod::Horizontal,
                 0,
                 0.5f,
                 {100, 200, 100, 100}},
        FillCase{"HorizontalQuarterFromRight",
                 engine::FillMethod::Horizontal,
                 1,
                 0.25f,
                 {250, 200, 50, 100}},
        FillCase{
            "VerticalHalfFromBottom", engine::FillMethod::Vertical, 0, 0.5f, {100, 200, 200, 50}},
        FillCase{"Full", engine::FillMethod::Horizontal, 0, 1.0f, {100, 200, 200, 100}},
        FillCase{"Empty", engine::FillMethod::Horizontal, 0, 0.0f, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<FillCase>& fill) { return std::string(fill.param.name); });

// A picture of four columns (red, green, blue, white), 4 × 1 pixels.
engine::SpritePtr Stripes() {
    engine::Bitmap bitmap(4, 1);
    bitmap.Set(0, 0, {255, 0, 0, 255});
    bitmap.Set(1, 0, {0, 255, 0, 255});
    bitmap.Set(2, 0, {0, 0, 255, 255});
    bitmap.Set(3, 0, {255, 255, 255, 255});
    return std::make_shared<const engine::Sprite>("stripes", std::move(bitmap));
}

// Renders the same picture whole and then half filled, to tell cutting it off from squeezing it
// into the smaller space.
TEST_F(UiRender, FilledPictureShowsItsLeftPartUnsquashed) {
    engine::Image& image = Box("Picture", nullptr, {0, 0, 400, 100}, Color::White());
    image.SetSprite(Stripes());
    const engine::Bitmap whole = Frame();
    // Four columns over 400 pixels give 100 each, so the samples at 50, 150, 250 and 350 sit
    // mid-column, away from the colour borders.
    EXPECT_TRUE(SameColor(At(whole, 50, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(SameColor(At(whole, 150, 50), {0, 255, 0, 255}));
    EXPECT_TRUE(SameColor(At(whole, 250, 50), {0, 0, 255, 255}));
    EXPECT_TRUE(SameColor(At(whole, 350, 50), {255, 255, 255, 255}));

    image.SetType(engine::ImageType::Filled);
    // Method and origin are not set, so the test also depends on a new image filling horizontally
    // from the left.
    image.SetFillAmount(0.5f);
    const engine::Bitmap half = Frame();
    // The first two columns keep their width; the right half shows nothing.
    EXPECT_TRUE(SameColor(At(half, 50, 50), {255, 0, 0, 255}));
    // Squeezed into the left half, the columns would be 50 wide and green would end at x = 100, so
    // green at 150 shows the width was kept.
    EXPECT_TRUE(SameColor(At(half, 150, 50), {0, 255, 0, 255}));
    EXPECT_TRUE(SameColor(At(half, 250, 50), At(half, 500, 500)));
}

TEST_F(UiRender, PictureIsTintedByItsColour) {
    engine::Bitmap white(2, 2, {255, 255, 255, 255});
    engine::Image& image = Box("Tinted", nullptr, {10, 10, 50, 50}, {0.0f, 1.0f, 1.0f, 1.0f});
    image.SetSprite(std::make_shared<const engine::Sprite>("white", std::move(white)));
    // The white picture leaves the tint unchanged when multiplied: 255 times (0, 1, 1) gives (0,
    // 255, 255).
    EXPECT_TRUE(SameColor(At(Frame(), 30, 30), {0, 255, 255, 255}));
}

TEST_F(UiRender, LaterSiblingsAndTheirChildrenDrawOnTop) {
    engine::Image& back = Box("Back", nullptr, {0, 0, 300, 300}, kRed);
    Box("Front", nullptr, {100, 100, 300, 300}, kGreen);
    Box("BackChild", &back.gameObject(), {0, 0, 50, 50}, kBlue);
    engine::Bitmap frame = Frame();
    // The child covers 0 up to 50, so pixel (50, 50) is just past its corner and shows the parent.
    EXPECT_TRUE(SameColor(At(frame, 50, 50), Byte(kRed)));
    EXPECT_TRUE(SameColor(At(frame, 150, 150), Byte(kGreen)));
    EXPECT_TRUE(SameColor(At(frame, 25, 25), Byte(kBlue)));

    // Both squares cover 100 to 300, so (150, 150) changes from green to red when Back moves to
    // the end. (350, 350) belongs to Front alone and stays green.
    back.gameObject().SetAsLastSibling();
    frame = Frame();
    EXPECT_TRUE(SameColor(At(frame, 150, 150), Byte(kRed)));
    EXPECT_TRUE(SameColor(At(frame, 350, 350), Byte(kGreen)));
}

TEST_F(UiRender, CanvasGroupAlphaMultipliesDownTheTree) {
    const Rgba8 background = Background();
    engine::GameObject& outer = RectObject("Outer", nullptr, {0, 0, 540, 960});
    auto& outerGroup = outer.AddComponent<engine::CanvasGroup>();
    engine::GameObject& inner = RectObject("Inner", &outer, {0, 0, 540, 960});
    auto& innerGroup = inner.AddComponent<engine::CanvasGroup>();
    Box("Panel", &inner, {100, 100, 100, 100}, Color::White());

    outerGroup.SetAlpha(0.0f);
    EXPECT_TRUE(SameColor(At(Frame(), 150, 150), background, 0)) << "alpha 0 hides children";

    // 0.5 times 0.5 leaves the panel a quarter opaque, though neither group has that value itself.
    outerGroup.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    // White at a quarter over the background.
    const Rgba8 seen = At(Frame(), 150, 150);
    // Adding 0.5 makes the truncating cast round to nearest. A background channel of 100 gives 100
    // + 155 * 0.25 = 138.75, so 139.
    const auto quarter = [](std::uint8_t bg) {
        return static_cast<std::uint8_t>(bg + (255 - bg) * 0.25f + 0.5f);
    };
    EXPECT_TRUE(SameColor(
        seen, {quarter(background.r), quarter(background.g), quarter(background.b), 255}, 3))
        << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);

    // The inner group keeps its alpha of 0.5, so pure white below is possible only if that value
    // is skipped.
    innerGroup.SetEnabled(false);  // a disabled group does not count
    outerGroup.SetAlpha(1.0f);
    EXPECT_TRUE(SameColor(At(Frame(), 150, 150), {255, 255, 255, 255}));
}

TEST_F(UiRender, InactiveObjectsAndDisabledImagesAreNotDrawn) {
    const Rgba8 background = Background();
    engine::Image& hiddenParent = Box("Hidden", nullptr, {0, 0, 100, 100}, kRed);
    Box("Child", &hiddenParent.gameObject(), {0, 0, 50, 50}, kGreen);
    // Only the parent is switched off. The child stays active itself, and (25, 25) lies in both,
    // so background there shows that the whole branch is skipped.
    hiddenParent.gameObject().SetActive(false);
    engine::Image& disabled = Box("Disabled", nullptr, {200, 0, 100, 100}, kBlue);
    disabled.SetEnabled(false);
    const engine::Bitmap frame = Frame();
    EXPECT_TRUE(SameColor(At(frame, 25, 25), background, 0));
    EXPECT_TRUE(SameColor(At(frame, 250, 50), background, 0));
}

// The viewport covers 100 to 300 on both axes while the content runs to 500, so there is plenty to
// cut off on two sides.
TEST_F(UiRender, ScrollViewClipsContentToItsViewport) {
    const Rgba8 background = Background();
    engine::GameObject& view = RectObject("Scroll", nullptr, {100, 100, 200, 200});
    engine::GameObject& viewport = RectObject("Viewport", &view, {0, 0, 200, 200});
    viewport.AddComponent<engine::RectMask>();
    // Content runs past the viewport on the right and at the top.
    engine::Image& content = Box("Content", &viewport, {0, 0, 400, 400}, kGreen);
    // A child wholly outside the viewport.
    Box("Outside", &content.gameObject(), {250, 50, 50, 50}, kRed);
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.viewport = viewport.GetComponent<engine::RectTransform>();
    scroll.content = content.gameObject().GetComponent<engine::RectTransform>();

    const engine::Bitmap frame = Frame();
    EXPECT_TRUE(SameColor(At(frame, 150, 150), Byte(kGreen)));
    // The last pixel before the edge at 300; the counted areas below start at 300 itself, so a
    // clip one pixel off is noticed either way.
    EXPECT_TRUE(SameColor(At(frame, 299, 299), Byte(kGreen)));
    EXPECT_EQ(CountChanged(frame, {300, 100, 240, 500}, background), 0) << "right of the view";
    EXPECT_EQ(CountChanged(frame, {100, 300, 200, 300}, background), 0) << "above the view";
    // Child positions are relative to the parent, which puts the red box at 350 to 400 across and
    // 150 to 200 up. The first count already includes this area; counting it again gives the child
    // its own message.
    EXPECT_EQ(CountChanged(frame, {350, 150, 50, 50}, background), 0) << "the outside child";
    // Things after the scroll view are not clipped.
    Box("After", nullptr, {400, 400, 50, 50}, kBlue);
    // This point is outside the viewport, so a clip left in force after the scroll view would hide
    // the blue box.
    EXPECT_TRUE(SameColor(At(Frame(), 425, 425), Byte(kBlue)));
}

}  // namespace

namespace {

TEST_F(UiRender, APlainImageTurnedAboutZIsDrawnTurnedAboutItsPivot) {
    const Rgba8 background = Background();
    // A thin upright bar, its pivot at the middle of its foot, turned a quarter clockwise.
    engine::Image& bar = Box("Line", nullptr, {300, 200, 10, 200}, kRed);
    auto* rect = bar.gameObject().GetComponent<engine::RectTransform>();
    rect->SetPivot({0.5f, 0.0f});
    // The anchored position places the pivot, so the foot's middle is at (300, 200) and the
    // unturned bar would cover x 295 to 305.
    rect->SetAnchoredPosition({300.0f, 200.0f});
    bar.transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    const engine::Bitmap frame = Frame();
    // Now it lies along y = 200 from x = 300 to 500.
    for (float x : {310.5f, 400.5f, 490.5f}) {
        EXPECT_TRUE(SameColor(At(frame, x, 200.5f), Byte(kRed), 2)) << x;
    }
    // The first two points lie where the upright bar would be; the third would be red if the bar
    // had turned the other way.
    for (const auto& [x, y] : {std::pair{300.5f, 350.5f}, {300.5f, 390.5f}, {250.5f, 200.5f}}) {
        EXPECT_TRUE(SameColor(At(frame, x, y), background, 0)) << x << ", " << y;
    }
}

}  // namespace
