// Text labels once drawn: Chinese glyphs inside their rectangle, aligned and wrapped.

#include <gtest/gtest.h>

#include <string>

#include "OffscreenApp.h"
#include "engine/ui/Text.h"

namespace {

using engine::Rect;
using engine::Rgba8;

class TextRender : public sdltest::OffscreenApp {
protected:
    // The text starts white, and tests that need another colour or behaviour change the returned
    // label before they take a frame.
    engine::Text& Label(const std::string& s, Rect r, engine::TextAnchor anchor, float size = 40) {
        engine::Text& text = RectObject("Label", nullptr, r).AddComponent<engine::Text>();
        text.SetText(s);
        text.SetFontSize(size);
        text.SetAlignment(anchor);
        text.SetColor(engine::Color::White());
        return text;
    }

    /// The bounding box of changed pixels in the frame (screen pixels, bottom-left origin).
    static Rect InkBox(const engine::Bitmap& frame, Rgba8 background) {
        // The box starts inside out, with the minimums at their highest and the maximums at -1, so
        // the first changed pixel sets all four sides.
        int x0 = frame.width();
        int y0 = frame.height();
        int x1 = -1;
        int y1 = -1;
        for (int row = 0; row < frame.height(); ++row) {
            for (int x = 0; x < frame.width(); ++x) {
                // With a tolerance of 0 even the faintest anti-aliased edge counts as ink.
                if (!sdltest::SameColor(frame.At(x, row), background, 0)) {
                    // Bitmap rows run from the top, screen y from the bottom: in a frame 960 high,
                    // row 0 is y 959.
                    const int y = frame.height() - 1 - row;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
        }
        // No pixel changed. The empty rectangle keeps the inverted start values from becoming a
        // size.
        if (x1 < 0) {
            return {};
        }
        // Both ends are inked pixels, hence the + 1: ink from x 100 to 102 is 3 wide.
        return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                static_cast<float>(y1 - y0 + 1)};
    }

    static bool Inside(Rect inner, Rect outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
               inner.yMax() <= outer.yMax();
    }
};

TEST_F(TextRender, ChineseLabelInksOnlyItsRectangle) {
    // Read before the label is added, so the reference comes from an empty canvas.
    const Rgba8 background = Background();
    const Rect area{100, 400, 340, 80};
    Label("燃料不足，请返回", area, engine::TextAnchor::MiddleCenter);
    const engine::Bitmap frame = Frame();
    const int inside = CountChanged(frame, area, background);
    // The whole frame includes the rectangle, so equal counts mean that not one pixel changed
    // outside it.
    const int everywhere = CountChanged(frame, {0, 0, 540, 960}, background);
    EXPECT_GT(inside, 500) << "the glyphs leave ink";
    EXPECT_EQ(everywhere, inside) << "no ink outside the rectangle";
}

TEST_F(TextRender, DifferentCharactersDrawDifferentGlyphs) {
    // A font without these characters draws the same empty box for each.
    const Rect area{100, 400, 200, 100};
    engine::Text& text = Label("你", area, engine::TextAnchor::MiddleCenter, 60);
    const engine::Bitmap first = Frame();
    text.SetText("好");
    const engine::Bitmap second = Frame();
    int differing = 0;
    // Both frames come from the same app at the same size, so equal indexes are the same pixel.
    for (std::size_t i = 0; i < first.pixels().size(); ++i) {
        differing += first.pixels()[i] == second.pixels()[i] ? 0 : 1;
    }
    EXPECT_GT(differing, 100);
}

TEST_F(TextRender, ColourTintsTheGlyphs) {
    const Rect area{100, 400, 300, 100};
    engine::Text& text = Label("金矿", area, engine::TextAnchor::MiddleCenter, 60);
    // Replaces the white that Label() set. White glyphs tinted red keep no green or blue, which is
    // what the two counts check.
    text.SetColor(sdltest::kRed);
    const engine::Bitmap frame = Frame();
    int red = 0;
    int whitish = 0;
    for (const Rgba8& p : frame.pixels()) {
        // Anti-aliased edges blend with the background; solid glyph cores are pure red.
        red += (p.r == 255 && p.g == 0 && p.b == 0) ? 1 : 0;
        whitish += (p.g > 128 || p.b > 128) ? 1 : 0;
    }
    EXPECT_GT(red, 50);
    EXPECT_EQ(whitish, 0) << "the font's own white must not show";
}

struct AlignCase {
    const char* name;
    engine::TextAnchor anchor;
    float expectX;  ///< 0 ink hugs the left edge, 0.5 centred, 1 hugs the right edge
    float expectY;  ///< 0 bottom, 0.5 middle, 1 top
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

// TextRender is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TextAlignment : public TextRender, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, InkSitsWhereTheAnchorSays) {
    const AlignCase& c = GetParam();
    const Rgba8 background = Background();
    const Rect area{40, 300, 460, 300};
    Label("矿车", area, c.anchor, 48);
    const Rect ink = InkBox(Frame(), background);
    // Without ink the box is empty, and the fractions below would place nothing at all, so the
    // test stops here.
    ASSERT_GT(ink.width, 0.0f);
    ASSERT_TRUE(Inside(ink, area));
    // Where the ink's centre sits across the free room of the rect, 0..1.
    const float fx = (ink.center().x - area.x - ink.width / 2) / (area.width - ink.width);
    // Centre minus half the height is the ink's lower edge. With ink 40 high in the 300 high area,
    // 260 is free; a lower edge at y 430 gives (430 - 300) / 260 = 0.5, the middle.
    const float fy = (ink.center().y - area.y - ink.height / 2) / (area.height - ink.height);
    // Glyph boxes carry a little padding, so allow some slack around the exact fraction.
    EXPECT_NEAR(fx, c.expectX, 0.08f);
    EXPECT_NEAR(fy, c.expectY, 0.12f);
}

// Between them the cases put the ink at both ends and in the middle of each axis.
INSTANTIATE_TEST_SUITE_P(
    Anchors, TextAlignment,
    ::testing::Values(AlignCase{"UpperLeft", engine::TextAnchor::UpperLeft, 0.0f, 1.0f},
                      AlignCase{"MiddleCenter", engine::TextAnchor::MiddleCenter, 0.5f, 0.5f},
                      AlignCase{"LowerRight", engine::TextAnchor::LowerRight, 1.0f, 0.0f},
                      AlignCase{"MiddleRight", engine::TextAnchor::MiddleRight, 1.0f, 0.5f}),
    [](const ::testing::TestParamInfo<AlignCase>& a) { return std::string(a.param.name); });

TEST_F(TextRender, LongChineseTextWrapsInsideItsWidth) {
    const Rgba8 background = Background();
    const Rect area{100, 200, 200, 600};
    Label("地下深处埋藏着古老的矿石，列车必须不断向下挖掘才能找到回家的路。", area,
          engine::TextAnchor::UpperLeft, 32);
    const Rect ink = InkBox(Frame(), background);
    EXPECT_TRUE(Inside(ink, area))
        << ink.x << " " << ink.y << " " << ink.width << " " << ink.height;
    // More than 96 pixels of ink at size 32 cannot come from one or two lines.
    EXPECT_GT(ink.height, 32.0f * 3) << "several lines";
}

TEST_F(TextRender, UnwrappedTextStaysOnOneLine) {
    const Rgba8 background = Background();
    engine::Text& text =
        Label("地下深处埋藏着古老的矿石", {100, 400, 100, 100}, engine::TextAnchor::MiddleLeft, 32);
    // Twelve characters at size 32 need roughly 384 pixels, far more than the 100 of the
    // rectangle, so with wrapping on this would take several lines.
    text.SetWrap(false);
    const Rect ink = InkBox(Frame(), background);
    // The limit is 48 pixels, which leaves room for one line but not for a second.
    EXPECT_LT(ink.height, 32.0f * 1.5f);
    EXPECT_GT(ink.width, 100.0f) << "runs past the rect";
}

TEST_F(TextRender, ATextThatShrinksToFitStaysOnOneLineInsideItsWidth) {
    const Rgba8 background = Background();
    const Rect area{100, 400, 100, 60};
    engine::Text& text = Label("骷髅光石", area, engine::TextAnchor::MiddleCenter, 40);
    // Four characters at size 40 take about 160 pixels; to fit into 100 the size has to drop to
    // around 25.
    text.SetShrinkToFit(true);
    const Rect ink = InkBox(Frame(), background);
    EXPECT_TRUE(Inside(ink, area))
        << ink.x << " " << ink.y << " " << ink.width << " " << ink.height;
    // Guards the other side: a text shrunk far too much would also lie inside the rectangle.
    EXPECT_GT(ink.width, 80.0f) << "no smaller than it needs to be";
    EXPECT_LT(ink.height, 40.0f) << "one line, smaller than asked";
}

TEST_F(TextRender, ATextThatFitsIsNotShrunk) {
    const Rgba8 background = Background();
    engine::Text& text = Label("深", {10, 10, 250, 200}, engine::TextAnchor::MiddleCenter, 40);
    const Rect asked = InkBox(Frame(), background);
    text.SetShrinkToFit(true);
    const Rect fitted = InkBox(Frame(), background);
    // Exact equality works because an untouched size draws the same glyph again; even a slight
    // shrink could change the box.
    EXPECT_EQ(fitted.width, asked.width);
    EXPECT_EQ(fitted.height, asked.height);
}

TEST_F(TextRender, FontSizeFollowsTheCanvasScale) {
    const Rgba8 background = Background();
    Label("深", {10, 10, 250, 200}, engine::TextAnchor::MiddleCenter, 40);
    // Measured at one pixel per canvas unit, before the scale changes.
    const float small = InkBox(Frame(), background).height;
    // Half the reference resolution: two pixels per canvas unit.
    canvas->SetReferenceResolution({270, 480});
    // The output stays 540 by 960, so 540 / 270 = 2 and size 40 is drawn as 80 pixels. The
    // rectangle grows with it, to 500 by 400 pixels from (20, 20), and still fits the screen.
    const float large = InkBox(Frame(), background).height;
    // Ink is measured in whole pixels, so the ratio is only close to 2.
    EXPECT_NEAR(large / small, 2.0f, 0.2f);
}

}  // namespace
