// The title's picture: painted on first use, the same every run, with the sky of home on
// top, the dark of the depths at the bottom and the train in the shaft between.

#include <gtest/gtest.h>

#include "game/content/CardArt.h"

namespace game {
namespace {

TEST(TitlePicture, IsPaintedOnFirstUseAndTheSameEveryTime) {
    const engine::SpritePtr picture = MakeTitlePicture();
    EXPECT_FALSE(picture->painted());
    EXPECT_EQ(picture->width(), kTitlePictureWidth);
    EXPECT_EQ(picture->height(), kTitlePictureHeight);
    const engine::Bitmap& pixels = picture->Pixels();
    ASSERT_EQ(pixels.width(), kTitlePictureWidth);
    ASSERT_EQ(pixels.height(), kTitlePictureHeight);
    EXPECT_EQ(pixels.pixels(), MakeTitlePicture()->Pixels().pixels());
}

TEST(TitlePicture, ShowsTheSkyOverTheDepthsAndTheTrainBetween) {
    const engine::SpritePtr picture = MakeTitlePicture();
    const engine::Bitmap& pixels = picture->Pixels();
    const int w = pixels.width();
    const int h = pixels.height();
    EXPECT_EQ(pixels.At(0, 0).a, 0) << "rounded corners";
    EXPECT_EQ(pixels.At(w - 1, h - 1).a, 0);

    const engine::Rgba8 sky = pixels.At(w / 5, 40);
    EXPECT_EQ(sky.a, 255);
    EXPECT_GT(sky.b, sky.r + 40) << "daylight blue at the top";
    const engine::Rgba8 deep = pixels.At(w / 3 + 5, h - 12);
    EXPECT_LT(deep.r + deep.g + deep.b, 3 * 90) << "dark at the bottom";

    // The drill car's amber body stands in the shaft, low in the picture.
    int amber = 0;
    for (int y = h / 2; y < h; ++y) {
        for (int x = w / 2 - 60; x < w / 2 + 60; ++x) {
            const engine::Rgba8 c = pixels.At(x, y);
            amber += c.r > 180 && c.g > 120 && c.g < 200 && c.b < 90 ? 1 : 0;
        }
    }
    EXPECT_GT(amber, 500);
}

}  // namespace
}  // namespace game
