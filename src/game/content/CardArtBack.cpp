// The card back (dark, patterned, the same for every card) and the fog over hidden cells.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "game/content/CardArtMotifs.h"

namespace game::art {

namespace {

using engine::Rgba8;
using paint::Box;
using paint::Canvas;
using paint::Faded;
using paint::Mix;
using paint::Point;
using paint::Shade;

constexpr Rgba8 kGold{190, 158, 92, 255};
constexpr float kRadius = 10.0f;

/// Distance from `v` to the nearest whole multiple of `step`.
float ToGrid(float v, float step) {
    // Works on both sides of zero and gives at most half a step: with a step of 14, both 17 and
    // -17 give 3. `step` must not be zero.
    return std::abs(v - step * std::round(v / step));
}

// Draws two families of diagonal lines, measured from the middle of the box so that a crossing
// falls exactly there and the pattern is symmetric.
void PaintLattice(Canvas& canvas, Box box) {
    constexpr float kStep = 14.0f;
    const Point centre{(box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f};
    canvas.Pattern(box, [centre](Point p) {
        const float u = (p.x - centre.x) + (p.y - centre.y);
        const float v = (p.x - centre.x) - (p.y - centre.y);
        // u and v grow by the square root of 2 per pixel walked across their lines, so the factor
        // turns the distance back into pixels. Lines of one family therefore lie about 9.9 pixels
        // apart, not 14.
        const float d = std::min(ToGrid(u, kStep), ToGrid(v, kStep)) * 0.7071f;
        // Full strength up to 0.1 pixels from a line, fading to nothing at 1.1.
        const float line = std::clamp(1.1f - d, 0.0f, 1.0f);
        // Small bright knots where the lattice lines cross.
        const float knot = ToGrid(u, kStep) + ToGrid(v, kStep);
        // The sum is small only where both distances are, which is at a crossing. It equals twice
        // the larger of the x and y offsets from there, so the dot is a small square, solid to 0.7
        // pixels and gone at 1.2.
        const float dot = std::clamp(2.4f - knot, 0.0f, 1.0f);
        return Faded(Mix(Rgba8{62, 76, 108, 255}, kGold, dot * 0.6f), std::max(line, dot));
    });
}

// All offsets are fixed pixels around `c`, so the emblem does not scale with the card. The opaque
// disc hides the lattice beneath it and must come before the rings and the gem.
void PaintEmblem(Canvas& canvas, Point c) {
    canvas.Glow(c, 34.0f, {120, 150, 210, 60});
    canvas.Circle(c, 21.0f, {22, 27, 40, 255});
    canvas.Ring(c, 21.0f, 2.0f, kGold);
    canvas.Ring(c, 16.5f, 1.0f, Faded(kGold, 0.6f));
    // A cut gem pointing down, as the drill goes.
    const Point top{c.x, c.y - 12.0f};
    const Point left{c.x - 10.0f, c.y - 3.0f};
    const Point right{c.x + 10.0f, c.y - 3.0f};
    const Point tip{c.x, c.y + 13.0f};
    // The four facets meet at one point 3 pixels above the centre; their shades run from lightest
    // at upper left to darkest at lower right, as if lit from there.
    canvas.Polygon({left, top, {c.x, c.y - 3.0f}}, Shade(kGold, 0.35f));
    canvas.Polygon({{c.x, c.y - 3.0f}, top, right}, kGold);
    canvas.Polygon({left, {c.x, c.y - 3.0f}, tip}, Shade(kGold, -0.1f));
    canvas.Polygon({{c.x, c.y - 3.0f}, right, tip}, Shade(kGold, -0.4f));
    // Four small stars sit 27 pixels from the centre, 6 beyond the outer ring.
    for (const Point& p : std::array<Point, 4>{
             {{c.x, c.y - 27.0f}, {c.x, c.y + 27.0f}, {c.x - 27.0f, c.y}, {c.x + 27.0f, c.y}}}) {
        canvas.Polygon(paint::StarPoints(p, 3.2f, 3.2f, 4, 0.0f), kGold);
    }
}

}  // namespace

engine::Bitmap PaintBack() {
    Canvas canvas(kCardWidth, kCardHeight);
    const Box card{0.0f, 0.0f, static_cast<float>(kCardWidth), static_cast<float>(kCardHeight)};
    canvas.RoundedBoxGradient(card, kRadius, {36, 43, 62, 255}, {17, 20, 30, 255});
    const Box field{9.0f, 9.0f, card.x1 - 9.0f, card.y1 - 9.0f};
    // Painted before the outlines, so the field's border covers the ends of the lattice lines.
    PaintLattice(canvas, field);
    canvas.RoundedBoxOutline(card, kRadius, 2.5f, {10, 11, 15, 255});
    canvas.RoundedBoxOutline({5.0f, 5.0f, card.x1 - 5.0f, card.y1 - 5.0f}, 7.0f, 1.6f, kGold);
    canvas.RoundedBoxOutline(field, 5.0f, 1.0f, Faded(kGold, 0.55f));
    // Corner stars, 6 pixels inside the field's border on both axes.
    for (const Point& p : std::array<Point, 4>{{{15.0f, 15.0f},
                                                {card.x1 - 15.0f, 15.0f},
                                                {15.0f, card.y1 - 15.0f},
                                                {card.x1 - 15.0f, card.y1 - 15.0f}}}) {
        canvas.Polygon(paint::StarPoints(p, 4.0f, 4.0f, 4, 0.0f), kGold);
    }
    PaintEmblem(canvas, {card.x1 * 0.5f, card.y1 * 0.5f});
    canvas.ClipToRoundedBox(card, kRadius);
    return std::move(canvas).Take();
}

engine::Bitmap PaintHideCover() {
    Canvas canvas(kCoverWidth, kCoverHeight);
    const Box all{0.0f, 0.0f, static_cast<float>(kCoverWidth), static_cast<float>(kCoverHeight)};
    const Box body{3.0f, 3.0f, all.x1 - 3.0f, all.y1 - 3.0f};
    canvas.Pattern(all, [body](Point p) {
        // The distance is negative inside the box, so flipping its sign gives the depth in from
        // the edge.
        const float inside = -paint::RoundedBoxDistance(p, body, 18.0f);
        // A slow swell across the cell, so the fog is not one flat colour.
        const float swell = 0.5f + 0.5f * std::sin(p.x * 0.06f + p.y * 0.045f);
        const Rgba8 fog = Mix(Rgba8{178, 188, 202, 255}, Rgba8{206, 213, 224, 255}, swell);
        // Opacity rises from 0 at the body's edge through 0.45 at 7 pixels deep to 0.9 from 14 on,
        // which gives neighbouring covers soft borders to blend.
        return Faded(fog, 0.9f * paint::SmoothStep(0.0f, 14.0f, inside));
    });
    // Centres and radii in cover pixels, set by hand; they do not follow a change of the cover's
    // size.
    constexpr std::array<std::pair<Point, float>, 5> kPuffs{{{{36.0f, 44.0f}, 26.0f},
                                                             {{76.0f, 62.0f}, 30.0f},
                                                             {{44.0f, 100.0f}, 28.0f},
                                                             {{78.0f, 124.0f}, 22.0f},
                                                             {{56.0f, 80.0f}, 18.0f}}};
    for (const auto& [at, radius] : kPuffs) {
        canvas.Glow(at, radius, {236, 240, 246, 110});
    }
    return std::move(canvas).Take();
}

}  // namespace game::art
