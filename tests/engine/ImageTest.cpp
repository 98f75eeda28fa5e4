/*
 * Checks how an image turns its fill settings, sprite and aspect option into a drawn rectangle and
 * matching texture coordinates, along with a few text defaults. Most cases set up an Image without
 * any scene and ask Geometry for the result within a given area. The order at work there is to fit
 * the picture first and cut it by the fill second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::FillMethod;
using engine::Image;
using engine::ImageType;
using engine::Rect;
using uitest::ExpectRectNear;

TEST(ImageFill, AmountIsClampedToZeroToOne) {
    Image image;
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    for (auto [in, out] : std::vector<std::pair<float, float>>{
             {-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}}) {
        image.SetFillAmount(in);
        EXPECT_FLOAT_EQ(image.fillAmount(), out) << in;
    }
}

// The rectangle and the texture coordinates are cut by the same fraction, so the picture is
// cropped rather than squeezed. From the right, x is 10 + 100 - 25 = 85; from the top, y is 20 +
// 50 - 12.5 = 57.5, as y grows upwards.
TEST(ImageFill, FilledGeometryGrowsFromTheOrigin) {
    struct Case {
        std::string name;
        FillMethod method;
        int origin;
        Rect rect;
        Rect uv;
    };
    const Rect area{10, 20, 100, 50};
    const std::vector<Case> cases = {
        {"from the left", FillMethod::Horizontal, 0, {10, 20, 25, 50}, {0, 0, 0.25f, 1}},
        {"from the right", FillMethod::Horizontal, 1, {85, 20, 25, 50}, {0.75f, 0, 0.25f, 1}},
        {"from the bottom", FillMethod::Vertical, 0, {10, 20, 100, 12.5f}, {0, 0, 1, 0.25f}},
        {"from the top", FillMethod::Vertical, 1, {10, 57.5f, 100, 12.5f}, {0, 0.75f, 1, 0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        image.SetType(ImageType::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(0.25f);
        const engine::ImageQuad quad = image.Geometry(area);
        ExpectRectNear(quad.rect, c.rect);
        ExpectRectNear(quad.uv, c.uv);
        image.SetFillAmount(0.0f);
        // The area is tested because either side may be the one that shrinks, depending on the
        // fill method.
        EXPECT_FLOAT_EQ(image.Geometry(area).rect.width * image.Geometry(area).rect.height, 0.0f);
    }
}

TEST(ImageFill, SimpleImagesIgnoreTheFillAndPreserveAspectFitsThePicture) {
    Image image;
    // Has no effect while the type is left at its default.
    image.SetFillAmount(0.3f);
    ExpectRectNear(image.Geometry({0, 0, 100, 100}).rect, {0, 0, 100, 100});

    image.SetSprite(std::make_shared<engine::Sprite>("wide", engine::Bitmap(200, 100)));
    image.SetPreserveAspect(true);
    // The 200 by 100 picture is scaled by 0.5 to 100 by 50, then centred: (100 - 50) / 2 = 25.
    ExpectRectNear(image.Geometry({0, 0, 100, 100}).rect, {0, 25, 100, 50});
    // Height is now the tighter side, so the scale is 1 and the spare 200 units of width are split
    // evenly.
    ExpectRectNear(image.Geometry({0, 0, 400, 100}).rect, {100, 0, 200, 100});
    // Fill cuts the fitted picture, not the whole rect.
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.5f);
    // The default fill runs horizontally from the left, so half of the fitted width of 100
    // remains.
    ExpectRectNear(image.Geometry({0, 0, 100, 100}).rect, {0, 25, 50, 50});
}

TEST(TextLabel, IsNotARaycastTargetByDefaultAndAnchorsMapToFractions) {
    engine::Text text;
    EXPECT_FALSE(text.raycastTarget());
    EXPECT_TRUE(Image().raycastTarget());
    // Fractions count from the lower left corner, so an upper anchor has y = 1.
    EXPECT_EQ(engine::AnchorFraction(engine::TextAnchor::UpperLeft), (engine::Vector2{0, 1}));
    EXPECT_EQ(engine::AnchorFraction(engine::TextAnchor::MiddleCenter),
              (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(engine::AnchorFraction(engine::TextAnchor::LowerRight), (engine::Vector2{1, 0}));
}

}  // namespace
