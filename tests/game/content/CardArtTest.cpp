// The painted card pictures: lazy, rounded, and telling apart what the player must tell apart
// (a face from a back, a back from the fog, one ore or light stone from another).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/content/CardArt.h"

namespace game {
namespace {

// The tests that compare every face walk this list, so a motif missing from it is not covered by
// them.
const std::vector<std::string> kMotifs = {"rock",    "ore",     "light",      "air",   "device",
                                          "drill",   "engine",  "detector",   "cargo", "fuel",
                                          "furnace", "station", "attachment", "player"};

// All fields except motif and pattern are fixed. Two styles made here differ only in what a test
// changes, and so the pictures can differ only for that reason.
PictureStyle Style(const std::string& motif, int pattern = 0) {
    PictureStyle style;
    style.motif = motif;
    style.base = {125, 117, 107};
    style.accent = {181, 83, 42};
    style.pattern = pattern;
    style.glow = 2;
    style.dots = 2;
    return style;
}

// Pixels divided by pixels per unit: a face 96 pixels wide that measures 0.38 units has about 253
// pixels to the unit.
float WorldWidth(const engine::Sprite& s) {
    return static_cast<float>(s.width()) / s.pixelsPerUnit();
}
float WorldHeight(const engine::Sprite& s) {
    return static_cast<float>(s.height()) / s.pixelsPerUnit();
}

/// A pixel's colour as it shows over black, so transparent pixels count as dark.
struct Shown {
    double r = 0, g = 0, b = 0;
};

Shown ShownAt(const engine::Bitmap& bitmap, int x, int y) {
    const engine::Rgba8 c = bitmap.At(x, y);
    // Scales each channel by the opacity. A channel of 200 at alpha 128 shows as about 100, and at
    // alpha 0 as black whatever colour is stored.
    const double a = c.a / 255.0;
    return {c.r * a, c.g * a, c.b * a};
}

/// The mean colour distance between two pictures, compared over their common size.
double MeanDistance(const engine::Bitmap& a, const engine::Bitmap& b) {
    // Pictures of different sizes are sampled down to the smaller width and height by whole-number
    // scaling: from 192 columns to 96, column 10 reads column 20. Equal sizes map pixel to pixel.
    const int w = std::min(a.width(), b.width());
    const int h = std::min(a.height(), b.height());
    double sum = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Shown p = ShownAt(a, x * a.width() / w, y * a.height() / h);
            const Shown q = ShownAt(b, x * b.width() / w, y * b.height() / h);
            // The straight-line distance in colour space, from 0 for equal colours to about 442
            // between black and white. The limits in the tests below are on this scale.
            sum += std::sqrt((p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) +
                             (p.b - q.b) * (p.b - q.b));
        }
    }
    return sum / (w * h);
}

// Runs from 0 to 255. Transparent pixels add nothing to the sum but still count in the divisor, so
// a picture with large clear areas comes out darker.
double MeanBrightness(const engine::Bitmap& bitmap) {
    double sum = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Shown p = ShownAt(bitmap, x, y);
            sum += (p.r + p.g + p.b) / 3.0;
        }
    }
    return sum / (bitmap.width() * bitmap.height());
}

/// How many pixels differ noticeably between two pictures of the same size.
int DifferingPixels(const engine::Bitmap& a, const engine::Bitmap& b) {
    // Walks both pictures by one index, so they must have the same number of pixels. The four
    // channel differences are added, and only a sum above 24 counts: three channels off by 8 each
    // do not.
    int count = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const engine::Rgba8 p = a.pixels()[i];
        const engine::Rgba8 q = b.pixels()[i];
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a) >
            24) {
            ++count;
        }
    }
    return count;
}

// Name and size are asked before the pixels, which shows that they are known without painting. The
// order matters, since asking for the pixels is what triggers the painting.
TEST(CardArt, SpritesPaintOnlyWhenTheirPixelsAreFirstAsked) {
    const engine::SpritePtr face = MakeCardFace("YuanTie", Style("ore"));
    const engine::SpritePtr back = MakeCardBack();
    const engine::SpritePtr cover = MakeHideCover();
    for (const engine::SpritePtr& sprite : {face, back, cover}) {
        EXPECT_FALSE(sprite->painted()) << sprite->name();
    }
    EXPECT_EQ(face->name(), "YuanTie");
    EXPECT_EQ(face->width(), 96);
    EXPECT_EQ(face->height(), 140);
    // A card picture is 0.38 world units wide.
    EXPECT_NEAR(WorldWidth(*face), 0.38f, 1e-4f);
    EXPECT_NEAR(WorldWidth(*back), 0.38f, 1e-4f);

    const engine::Bitmap& pixels = face->Pixels();
    EXPECT_TRUE(face->painted());
    EXPECT_EQ(pixels.width(), 96);
    EXPECT_EQ(pixels.height(), 140);
    // Painting the face leaves the back unpainted: each sprite does its own work when asked.
    EXPECT_FALSE(back->painted());
}

TEST(CardArt, EveryFaceIsARoundedOpaqueCard) {
    std::vector<engine::SpritePtr> cards = {MakeCardBack()};
    for (const std::string& motif : kMotifs) {
        cards.push_back(MakeCardFace(motif, Style(motif)));
    }
    for (const engine::SpritePtr& card : cards) {
        const engine::Bitmap& b = card->Pixels();
        // The last column and row; with 0 they give the four corners, where rounding has to leave
        // the pixel fully clear.
        const int r = b.width() - 1;
        const int btm = b.height() - 1;
        for (auto [x, y] :
             {std::pair{0, 0}, std::pair{r, 0}, std::pair{0, btm}, std::pair{r, btm}}) {
            EXPECT_EQ(b.At(x, y).a, 0) << card->name() << " corner " << x << "," << y;
        }
        // Straight edges and the middle are solid: a card, not a cut-out.
        EXPECT_EQ(b.At(b.width() / 2, 0).a, 255) << card->name();
        EXPECT_EQ(b.At(0, b.height() / 2).a, 255) << card->name();
        EXPECT_EQ(b.At(b.width() / 2, b.height() / 2).a, 255) << card->name();
    }
}

TEST(CardArt, TheBackStandsApartFromTheFogAndFromEveryFace) {
    // Kept by value because the sprite pointer is a temporary that is gone after this statement.
    const engine::Bitmap back = MakeCardBack()->Pixels();
    const engine::Bitmap cover = MakeHideCover()->Pixels();
    // The fog is much lighter than the back, so "covered" never looks like "face down".
    EXPECT_GT(MeanBrightness(cover), 2.0 * MeanBrightness(back));
    EXPECT_GT(MeanDistance(back, cover), 80.0);
    for (const std::string& motif : kMotifs) {
        const engine::SpritePtr face = MakeCardFace(motif, Style(motif));
        // Faces may lie closer to the back than to the fog, hence the lower limit here and the
        // higher one below.
        EXPECT_GT(MeanDistance(back, face->Pixels()), 20.0) << motif;
        EXPECT_GT(MeanDistance(cover, face->Pixels()), 40.0) << motif;
    }
}

TEST(CardArt, TheFogFadesAtItsEdgesAndCoversTheMiddle) {
    const engine::SpritePtr cover = MakeHideCover();
    const engine::Bitmap& fog = cover->Pixels();
    // It spans at least a whole cell (0.41 × 0.61 world units), so neighbours meet.
    EXPECT_GE(WorldWidth(*cover), 0.41f);
    EXPECT_GE(WorldHeight(*cover), 0.61f);
    EXPECT_EQ(fog.At(0, 0).a, 0);
    // Compares two points of the middle column, one near the top edge and one in the centre, so
    // the fog has to be thinner outside than inside.
    EXPECT_LT(fog.At(fog.width() / 2, 1).a, fog.At(fog.width() / 2, fog.height() / 2).a);
    EXPECT_GT(fog.At(fog.width() / 2, fog.height() / 2).a, 200);
}

TEST(CardArt, OresOfOneColourDifferByTheirPattern) {
    std::vector<engine::SpritePtr> ores;
    for (int pattern = 0; pattern < 6; ++pattern) {
        ores.push_back(MakeCardFace("ore", Style("ore", pattern)));
    }
    for (std::size_t i = 0; i < ores.size(); ++i) {
        for (std::size_t j = i + 1; j < ores.size(); ++j) {
            // Checks each pair of the six patterns once, 15 in all. A face has 96 × 140 = 13440
            // pixels, so 150 is a little over one percent, and colour and name are equal
            // throughout.
            EXPECT_GT(DifferingPixels(ores[i]->Pixels(), ores[j]->Pixels()), 150)
                << "patterns " << i << " and " << j;
        }
    }
}

TEST(CardArt, LightStonesDifferByShapeAndShineBrighterWithGlow) {
    std::vector<engine::SpritePtr> gems;
    for (int pattern = 0; pattern < 6; ++pattern) {
        gems.push_back(MakeCardFace("light", Style("light", pattern)));
    }
    for (std::size_t i = 0; i < gems.size(); ++i) {
        for (std::size_t j = i + 1; j < gems.size(); ++j) {
            EXPECT_GT(DifferingPixels(gems[i]->Pixels(), gems[j]->Pixels()), 150)
                << "patterns " << i << " and " << j;
        }
    }
    // Below any possible brightness, so glow 0 passes the first comparison and each later step has
    // to be strictly brighter than the one before.
    double previous = -1.0;
    for (int glow = 0; glow <= 4; ++glow) {
        PictureStyle style = Style("light");
        style.glow = glow;
        const double brightness = MeanBrightness(MakeCardFace("gem", style)->Pixels());
        EXPECT_GT(brightness, previous) << "glow " << glow;
        previous = brightness;
    }
}

TEST(CardArt, PicturesAreTheSameEveryTimeAndFollowTheirColours) {
    const PictureStyle style = Style("rock", 3);
    // The two sprites have different names, so equal pixels show both that painting is repeatable
    // and that the name does not influence the picture.
    EXPECT_EQ(MakeCardFace("a", style)->Pixels().pixels(),
              MakeCardFace("b", style)->Pixels().pixels());

    PictureStyle other = style;
    other.base = {60, 95, 126};
    // Only the base colour differs, yet more than 1000 of the 13440 pixels have to change: the
    // colour has to reach a good part of the card.
    EXPECT_GT(
        DifferingPixels(MakeCardFace("a", style)->Pixels(), MakeCardFace("c", other)->Pixels()),
        1000);

    PictureStyle fewer = Style("device");
    fewer.dots = 1;
    // A copy that differs in the number of dots alone, so the pixels that change can come only
    // from them.
    PictureStyle more = fewer;
    more.dots = 5;
    EXPECT_GT(
        DifferingPixels(MakeCardFace("d", fewer)->Pixels(), MakeCardFace("d", more)->Pixels()),
        100);
}

TEST(CardArt, InterfaceShapesKeepTheirColoursAndOutlines) {
    const engine::Rgba8 fill{20, 24, 32, 200};
    const engine::Rgba8 frame{230, 230, 240, 255};
    const engine::Bitmap panel = MakeRoundedPanel("Tray", 200, 80, fill, frame)->Pixels();
    EXPECT_EQ(panel.width(), 200);
    EXPECT_EQ(panel.height(), 80);
    EXPECT_EQ(panel.At(0, 0).a, 0);
    // Compared with its alpha of 200, so the panel has to keep the translucent fill as given.
    EXPECT_EQ(panel.At(100, 40), fill);
    // The middle of the top edge lies clear of the rounded corners and has to show the pure frame
    // colour.
    EXPECT_EQ(panel.At(100, 0), frame);

    const engine::Rgba8 red{200, 40, 40, 255};
    const engine::Bitmap solid = MakeSolid("Bar", 7, 3, red)->Pixels();
    EXPECT_EQ(solid.width(), 7);
    for (const engine::Rgba8& p : solid.pixels()) {
        EXPECT_EQ(p, red);
    }

    // The slot frame is white wherever it shows, so a tint gives it any colour.
    const engine::Bitmap slot = MakeSlotFrame()->Pixels();
    for (const engine::Rgba8& p : slot.pixels()) {
        // Fully clear pixels are skipped, as their stored colour is never seen. Partly clear ones
        // still have to be pure white, or a tint would come out dirty along the soft edges.
        if (p.a > 0) {
            ASSERT_EQ(p.r, 255);
            ASSERT_EQ(p.g, 255);
            ASSERT_EQ(p.b, 255);
        }
    }
    const int mid = slot.width() / 2;
    EXPECT_GT(slot.At(mid, 2).a, 200);                 // the outline
    EXPECT_LT(slot.At(mid, slot.height() / 2).a, 80);  // a see-through middle
}

}  // namespace
}  // namespace game
