// The title's picture: home at the top, the seams below, and the train on its way down a
// shaft, painted with the cards' own motifs so that it looks like the game it opens.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "game/content/CardArt.h"
#include "game/content/CardArtMotifs.h"

namespace game {

namespace {

using engine::Rgba8;
using paint::Box;
using paint::Canvas;
using paint::Point;

constexpr float kWidth = static_cast<float>(kTitlePictureWidth);
constexpr float kHeight = static_cast<float>(kTitlePictureHeight);
// Picture pixels, with y growing downwards: the sky lies above this line and the earth below it.
constexpr float kGroundY = 190.0f;
constexpr float kShaftLeft = 345.0f;
constexpr float kShaftRight = 495.0f;
constexpr float kShaftBottom = 620.0f;
/// How much larger than on a card the train's motifs are drawn.
constexpr float kTrainScale = 1.3f;

// A layer of earth that reaches from `top` to the next band's top, or to the picture's lower edge
// for the last one. The list must therefore run from top to bottom.
struct Band {
    float top;
    Rgba8 earth;
    Rgba8 stone;
};

// Warm greys near home, ochre clay, blue-white ice, then violet and the dark of the depths.
constexpr std::array<Band, 4> kBands{{
    {kGroundY, {104, 84, 64, 255}, {150, 140, 126, 255}},
    {320.0f, {140, 100, 52, 255}, {176, 128, 70, 255}},
    {450.0f, {64, 84, 112, 255}, {170, 196, 220, 255}},
    {560.0f, {40, 30, 58, 255}, {120, 96, 160, 255}},
}};

PictureStyle Style(const char* motif, Rgb base, Rgb accent, int glow = 0) {
    PictureStyle style;
    style.motif = motif;
    style.base = base;
    style.accent = accent;
    style.glow = glow;
    return style;
}

/// The colour of `source` at `at` (its pixels), blended between the four nearest.
Rgba8 Sample(const engine::Bitmap& source, Point at) {
    // Pixel centres lie at half coordinates, so 10.5 reads pixel 10 alone and 11 blends pixels 10
    // and 11 evenly. Points outside take the nearest edge pixel; the source must have at least one
    // pixel.
    const float x = std::clamp(at.x - 0.5f, 0.0f, static_cast<float>(source.width() - 1));
    const float y = std::clamp(at.y - 0.5f, 0.0f, static_cast<float>(source.height() - 1));
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, source.width() - 1);
    const int y1 = std::min(y0 + 1, source.height() - 1);
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const Rgba8 top = paint::Mix(source.At(x0, y0), source.At(x1, y0), fx);
    const Rgba8 bottom = paint::Mix(source.At(x0, y1), source.At(x1, y1), fx);
    return paint::Mix(top, bottom, fy);
}

/// One motif of the cards, painted on its own and laid over the picture at `scale`.
void PaintMotif(Canvas& canvas, void (*motif)(Canvas&, const PictureStyle&),
                const PictureStyle& style, Point topLeft, float scale) {
    // The motif paints at its usual card coordinates on a canvas of its own, and only the copy
    // below is scaled.
    Canvas card(art::kCardWidth, art::kCardHeight);
    motif(card, style);
    const engine::Bitmap& source = card.bitmap();
    const Box box{topLeft.x, topLeft.y, topLeft.x + art::kCardWidth * scale,
                  topLeft.y + art::kCardHeight * scale};
    // For a point of the picture this finds the matching card pixel: at scale 1.3, 65 pixels right
    // of `topLeft` is 50 on the card. The lambda refers to `card`'s bitmap, so `card` has to
    // outlive this call.
    canvas.Pattern(box, [&source, topLeft, scale](Point p) {
        return Sample(source, {(p.x - topLeft.x) / scale, (p.y - topLeft.y) / scale});
    });
}

void PaintSky(Canvas& canvas) {
    canvas.Pattern({0.0f, 0.0f, kWidth, kGroundY}, [](Point p) {
        return paint::Mix({96, 164, 232, 255}, {206, 230, 248, 255}, p.y / kGroundY);
    });
    canvas.Glow({700.0f, 70.0f}, 90.0f, {255, 244, 200, 200});
    canvas.Circle({700.0f, 70.0f}, 30.0f, {255, 248, 220, 255});
    // Far hills on the horizon.
    canvas.Ellipse({150.0f, kGroundY}, 220.0f, 50.0f, {120, 160, 110, 255});
    canvas.Ellipse({760.0f, kGroundY}, 260.0f, 40.0f, {110, 150, 100, 255});
}

void PaintEarth(Canvas& canvas) {
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        const float bottom = i + 1 < kBands.size() ? kBands[i + 1].top : kHeight;
        const Band band = kBands[i];
        canvas.Pattern({0.0f, band.top, kWidth, bottom}, [band, bottom](Point p) {
            // Runs from 0 at the band's top to 1 at its bottom, so the earth darkens by up to a
            // quarter before the next colour starts.
            const float t = (p.y - band.top) / (bottom - band.top);
            return paint::Shade(band.earth, -0.25f * t);
        });
    }
    // The grass goes over the seam between sky and earth, from 8 pixels above the ground line to
    // 10 below.
    canvas.Pattern({0.0f, kGroundY - 8.0f, kWidth, kGroundY + 10.0f}, [](Point) {
        return Rgba8{92, 134, 58, 255};
    });
}

void PaintStones(Canvas& canvas) {
    // A fixed seed, so the stones lie the same way on every run. All of them draw from it in turn,
    // and one more or fewer call changes those that follow.
    art::Rng rng(20261226u);
    for (const Band& band : kBands) {
        for (int i = 0; i < 9; ++i) {
            art::Stone stone;
            float x = rng.Range(20.0f, kWidth - 20.0f);
            // A stone within 30 pixels of the shaft moves 90 outwards on its own side: 400 becomes
            // 310. What still reaches in is painted over by the shaft.
            if (x > kShaftLeft - 30.0f && x < kShaftRight + 30.0f) {
                x += x < (kShaftLeft + kShaftRight) / 2.0f ? -90.0f : 90.0f;
            }
            stone.centre = {x, band.top + rng.Range(24.0f, 96.0f)};
            stone.rx = rng.Range(14.0f, 30.0f);
            stone.ry = stone.rx * rng.Range(0.6f, 0.9f);
            // The cast drops the fraction, which gives 6, 7 or 8 corners.
            stone.corners = 6 + static_cast<int>(rng.Range(0.0f, 3.0f));
            art::PaintStone(canvas, stone, band.stone, paint::Shade(band.stone, 0.35f), rng);
        }
    }
}

/// Light stones in the walls, brighter the deeper they lie, as their fuel is.
void PaintLights(Canvas& canvas) {
    constexpr std::array<Point, 5> kAt{
        {{120.0f, 290.0f}, {700.0f, 400.0f}, {230.0f, 520.0f}, {620.0f, 610.0f}, {90.0f, 650.0f}}};
    // The points are listed from shallow to deep, so size and glow grow with the index: from 10
    // pixels to 18.
    for (std::size_t i = 0; i < kAt.size(); ++i) {
        const float size = 10.0f + 2.0f * static_cast<float>(i);
        canvas.Glow(kAt[i], size * 3.5f, {255, 236, 170, 150});
        const auto gem = paint::StarPoints(kAt[i], size, size * 0.5f, 4, 0.0f);
        canvas.Polygon(gem, {255, 246, 210, 255});
    }
}

void PaintShaft(Canvas& canvas) {
    // Starts 4 pixels above the ground line, so the shaft's mouth cuts through the grass.
    canvas.RoundedBox({kShaftLeft, kGroundY - 4.0f, kShaftRight, kShaftBottom}, 18.0f,
                      {22, 20, 24, 235});
    canvas.RoundedBoxOutline({kShaftLeft, kGroundY - 4.0f, kShaftRight, kShaftBottom}, 18.0f, 4.0f,
                             {0, 0, 0, 120});
}

void PaintTrain(Canvas& canvas) {
    // Centres a scaled card in the shaft: 420 - 62.4 = 357.6.
    const float x = (kShaftLeft + kShaftRight) / 2.0f - art::kCardWidth * kTrainScale / 2.0f;
    // Cars follow each other at 70 % of a card's height, 127.4 pixels, because the motifs leave
    // part of the card empty. The lowest card starts at 620 - 182 + 6 = 444, so its lower edge
    // passes the shaft's bottom by 6.
    const float step = art::kCardHeight * kTrainScale * 0.7f;
    const float lowest = kShaftBottom - art::kCardHeight * kTrainScale + 6.0f;
    PaintMotif(canvas, &art::PaintCargo, Style("cargo", {138, 106, 68}, {201, 163, 106}),
               {x, lowest - 2.0f * step}, kTrainScale);
    PaintMotif(canvas, &art::PaintFuel, Style("fuel", {176, 57, 46}, {240, 192, 64}),
               {x, lowest - step}, kTrainScale);
    PaintMotif(canvas, &art::PaintPlayer, Style("player", {224, 160, 48}, {64, 72, 80}),
               {x, lowest}, kTrainScale);
    // Sparks where the drill bites.
    const Point tip{(kShaftLeft + kShaftRight) / 2.0f, kShaftBottom + 2.0f};
    for (const float dx : {-34.0f, -16.0f, 16.0f, 34.0f}) {
        canvas.Line(tip, {tip.x + dx, tip.y - 10.0f + std::abs(dx) * 0.2f}, 3.0f,
                    {255, 214, 120, 230});
    }
}

engine::Bitmap PaintTitle() {
    Canvas canvas(kTitlePictureWidth, kTitlePictureHeight);
    // Each layer covers the one before: earth over the hills, shaft over the stones, train over
    // the shaft.
    PaintSky(canvas);
    PaintEarth(canvas);
    PaintStones(canvas);
    PaintLights(canvas);
    PaintShaft(canvas);
    PaintTrain(canvas);
    const Box whole{0.0f, 0.0f, kWidth, kHeight};
    canvas.RoundedBoxOutline(whole, 36.0f, 5.0f, {16, 17, 21, 255});
    // Clipping comes last so that it rounds off every layer, the frame included.
    canvas.ClipToRoundedBox(whole, 36.0f);
    return std::move(canvas).Take();
}

}  // namespace

engine::SpritePtr MakeTitlePicture() {
    // The sprite is given the painter and not a finished bitmap; the size named here has to match
    // the canvas in PaintTitle.
    return std::make_shared<engine::Sprite>("TitlePicture", kTitlePictureWidth, kTitlePictureHeight,
                                            &PaintTitle);
}

}  // namespace game
