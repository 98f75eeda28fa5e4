// The screen's layout at every shape: a play area of at least nine rows across the full
// view width, rooms for the interface that never lie on it, and a phone's canvas kept.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "game/screen/ScreenLayout.h"

namespace game {
namespace {

// Runs LayOutScreen over screen shapes from 320x480 to 2560x1440 and checks how the resulting
// rectangles relate to each other, not their fixed positions. Each Shape carries the screen size
// in pixels and the orientation the layout is expected to choose. Inside and Overlap do the
// geometry for the parameterised tests, which work in canvas units and multiply by scaleFactor to
// get back to pixels. The plain tests at the end pin the canvas scale on phones and the arithmetic
// of WholeCells and FitScale.
struct Shape {
    float width;
    float height;
    bool landscape;
};

// The casts to int matter: std::to_string on a float gives "320.000000", and a point is not
// allowed in a gtest parameter name. Names must also be unique, so two shapes of the same size
// cannot both be listed.
std::string Name(const Shape& s) {
    return std::to_string(static_cast<int>(s.width)) + "x" +
           std::to_string(static_cast<int>(s.height));
}

// The slack forgives float rounding: an inner edge up to 0.01 outside still counts as inside.
bool Inside(engine::Rect inner, engine::Rect outer) {
    constexpr float kSlack = 0.01f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// Rectangles that merely share an edge do not overlap; they must cut into each other by more than
// 0.01 on both axes. Rooms and backdrop parts may therefore sit flush against the play area.
bool Overlap(engine::Rect a, engine::Rect b) {
    constexpr float kSlack = 0.01f;
    return a.x < b.xMax() - kSlack && b.x < a.xMax() - kSlack && a.y < b.yMax() - kSlack &&
           b.y < a.yMax() - kSlack;
}

class ScreenLayoutTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenLayoutTest, ThePlayAreaShowsNineRowsOfTheFullWidth) {
    const PlayFit fit;
    const ScreenLayout l = LayOutScreen({GetParam().width, GetParam().height}, fit);
    EXPECT_EQ(l.landscape, GetParam().landscape);
    // The view is targetWidth world units wide, so its height follows from the play area's
    // proportions. A play area twice as high as wide would show twice targetWidth.
    const float viewHeight = fit.targetWidth * l.play.height / l.play.width;
    EXPECT_GE(WholeCells(viewHeight, fit.cellPitch.y, fit.cellGap.y), 9);
    EXPECT_EQ(WholeCells(fit.targetWidth, fit.cellPitch.x, fit.cellGap.x), 11);
    EXPECT_TRUE(Inside(l.play, l.canvas));
    // Centred across.
    EXPECT_NEAR(l.play.center().x, l.canvas.center().x, 0.01f);
    // Canvas units times the scale factor must give the screen back, to within half a pixel.
    EXPECT_NEAR(l.canvas.width * l.scaleFactor, GetParam().width, 0.5f);
    EXPECT_NEAR(l.canvas.height * l.scaleFactor, GetParam().height, 0.5f);
}

TEST_P(ScreenLayoutTest, TheInterfaceRoomsLieBesideThePlayArea) {
    const ScreenLayout l = LayOutScreen({GetParam().width, GetParam().height}, PlayFit{});
    for (const engine::Rect room : {l.status, l.buttons, l.corner, l.panels}) {
        EXPECT_TRUE(Inside(room, l.canvas));
        EXPECT_GT(room.width, 0.0f);
        EXPECT_GT(room.height, 0.0f);
    }
    // Nothing that takes a tap lies on the board; the status panel may, in portrait.
    for (const engine::Rect room : {l.buttons, l.corner}) {
        EXPECT_FALSE(Overlap(room, l.play));
    }
    if (l.landscape) {
        EXPECT_FALSE(Overlap(l.status, l.play));
    }
    EXPECT_FALSE(Overlap(l.buttons, l.status));
    EXPECT_FALSE(Overlap(l.buttons, l.corner));
    // The backdrop covers exactly what the play area leaves.
    float covered = l.play.width * l.play.height;
    // No part may lie on the play area, and all the areas together must equal the canvas, so a
    // strip left bare shows up as a missing sum. The tolerance is relative because canvas areas
    // are large numbers for a float.
    for (const engine::Rect part : l.backdrop) {
        EXPECT_FALSE(Overlap(part, l.play));
        covered += part.width * part.height;
    }
    EXPECT_NEAR(covered, l.canvas.width * l.canvas.height,
                l.canvas.width * l.canvas.height * 1e-4f);
    // The viewport is the play area in fractions of the screen.
    const engine::Rect v = l.PlayViewport();
    // Fractions times the screen size and canvas units times the scale factor are both pixels, so
    // the two sides can be compared.
    EXPECT_NEAR(v.x * GetParam().width, l.play.x * l.scaleFactor, 0.5f);
    EXPECT_NEAR(v.height * GetParam().height, l.play.height * l.scaleFactor, 0.5f);
}

// The square 1000x1000 counts as portrait and 1200x1000 as landscape, which places the switch
// between those two proportions.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest,
                         ::testing::Values(Shape{320, 480, false}, Shape{390, 844, false},
                                           Shape{540, 960, false}, Shape{1080, 1920, false},
                                           Shape{1000, 1000, false}, Shape{1200, 1000, true},
                                           Shape{844, 390, true}, Shape{1200, 700, true},
                                           Shape{1280, 800, true}, Shape{1920, 1080, true},
                                           Shape{2560, 1440, true}, Shape{1440, 2560, false}),
                         [](const auto& each) { return Name(each.param); });

TEST(ScreenLayout, APhoneKeepsItsCanvasAndTheFullWidth) {
    for (const engine::Vector2 phone : {engine::Vector2{390.0f, 844.0f},
                                        {1080.0f, 1920.0f},
                                        {1080.0f, 2400.0f},
                                        {540.0f, 960.0f}}) {
        const ScreenLayout l = LayOutScreen(phone, PlayFit{});
        // The expected scale comes from the engine's own canvas function with a 1080x1920
        // reference, so the layout must not add a scaling of its own on these phones.
        EXPECT_FLOAT_EQ(l.scaleFactor,
                        engine::Canvas::ScaleFactorFor(phone, {1080.0f, 1920.0f}, 0.5f));
        EXPECT_FLOAT_EQ(l.play.width, l.canvas.width);
    }
}

// The last card needs no gap after it, so n cards take n * pitch - gap. Eleven take 11 * 0.41 -
// 0.03 = 4.48, which fits in 4.5 but not in 4.47. Pitch and gap may both be negative: nine rows
// take 9 * 0.61 - 0.05 = 5.44, an exact fit that rounding must not turn into eight.
TEST(ScreenLayout, WholeCellsCountCardsAndTheGapsBetween) {
    EXPECT_EQ(WholeCells(4.5f, 0.41f, 0.03f), 11);
    EXPECT_EQ(WholeCells(4.47f, 0.41f, 0.03f), 10);
    EXPECT_EQ(WholeCells(0.38f, 0.41f, 0.03f), 1);
    EXPECT_EQ(WholeCells(0.3f, 0.41f, 0.03f), 0);
    EXPECT_EQ(WholeCells(5.44f, -0.61f, -0.05f), 9);
}

// The tighter axis decides: 450 / 900 and 700 / 1400 both give 0.5. Room to spare leaves the scale
// at 1, so nothing is enlarged.
TEST(ScreenLayout, FitScaleShrinksOnlyWhatDoesNotFit) {
    EXPECT_FLOAT_EQ(FitScale({900.0f, 1400.0f}, {1000.0f, 2000.0f}), 1.0f);
    EXPECT_FLOAT_EQ(FitScale({900.0f, 1400.0f}, {450.0f, 2000.0f}), 0.5f);
    EXPECT_FLOAT_EQ(FitScale({900.0f, 1400.0f}, {1000.0f, 700.0f}), 0.5f);
}

}  // namespace
}  // namespace game
