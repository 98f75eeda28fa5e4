// The things the player makes and fits: devices (charges with their range) and upgrades
// (a tool silhouette per kind, tinted by its material).

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

// Maps a pattern number to 0..kinds-1. In C++ the remainder of a negative number is negative,
// hence the second step: pattern -1 with 3 kinds gives -1, then 2, and stays 2. The number of
// kinds must be above zero, since it is the divisor.
int PatternOf(const PictureStyle& style, int kinds) {
    return ((style.pattern % kinds) + kinds) % kinds;
}

/// The range of a device: one dot per cell it reaches.
void PaintRangeDots(Canvas& canvas, int dots, Rgba8 accent) {
    // A count outside 0..8 is pulled to the nearest end, and zero or less draws nothing.
    const int n = std::clamp(dots, 0, 8);
    if (n == 0) {
        return;
    }
    // Seven or eight dots sit closer together so the row stays on the card: eight at 9.5 run from
    // x = 14.75 to 81.25, while at 12.5 they would start at 4.25, less than their own radius from
    // the edge.
    const float gap = n > 6 ? 9.5f : 12.5f;
    // Centres the row on x = 48 by stepping back half its length. Three dots land at 35.5, 48 and
    // 60.5.
    const float x0 = 48.0f - gap * static_cast<float>(n - 1) * 0.5f;
    for (int i = 0; i < n; ++i) {
        const Point p{x0 + gap * static_cast<float>(i), 100.0f};
        InkedCircle(canvas, p, 5.0f, accent, 1.6f);
        canvas.Circle({p.x - 1.0f, p.y - 1.2f}, 1.2f, Faded(kWhite, 0.8f));
    }
}

// The fuse climbs 14 right and 14 up from where it starts (y grows downwards), and its last point
// carries the spark. A caller places the whole thing by choosing the start, so that much room must
// be free above and to the right of it.
void PaintFuse(Canvas& canvas, Point from, Rgba8 accent) {
    const std::vector<Point> fuse{from,
                                  {from.x + 4.0f, from.y - 6.0f},
                                  {from.x + 10.0f, from.y - 8.0f},
                                  {from.x + 14.0f, from.y - 14.0f}};
    canvas.Polyline(fuse, 2.2f, {120, 96, 70, 255});
    const Point spark = fuse.back();
    // The glow goes under the star and the white core over it. In another order the wide glow
    // would tint the two smaller shapes.
    canvas.Glow(spark, 13.0f, Faded(accent, 0.9f));
    canvas.Polygon(paint::StarPoints(spark, 7.0f, 2.6f, 6, 0.3f), Mix(accent, kWhite, 0.4f));
    canvas.Circle(spark, 2.0f, kWhite);
}

void PaintBomb(Canvas& canvas, Rgba8 base, Rgba8 accent) {
    const Point c{46.0f, 62.0f};
    PaintShadow(canvas, {48.0f, 88.0f}, 26.0f, 5.0f);
    InkedCircle(canvas, c, 23.0f, base, 2.0f);
    // The dark disc is moved 3 right and 3 down to shade the side away from the light. Its far
    // edge is about 21.2 from the bomb's centre, inside the radius of 23, so the shade doesn't
    // spill over the outline.
    canvas.Circle({c.x + 3.0f, c.y + 3.0f}, 17.0f, Faded(Shade(base, -0.4f), 0.6f));
    canvas.Ellipse({c.x - 8.0f, c.y - 9.0f}, 7.0f, 5.0f, Faded(kWhite, 0.35f));
    canvas.Ring(c, 23.0f - 6.0f, 3.0f, Faded(accent, 0.85f));
    // The cap and the fuse at the top right.
    const Point cap{c.x + 14.0f, c.y - 17.0f};
    // The cap's centre is about 22 from the bomb's, right on the rim, so it must be painted after
    // the body to sit on top of it.
    Inked(canvas,
          {{cap.x - 7.0f, cap.y + 1.0f},
           {cap.x + 1.0f, cap.y - 7.0f},
           {cap.x + 7.0f, cap.y - 1.0f},
           {cap.x - 1.0f, cap.y + 7.0f}},
          Shade(base, 0.3f));
    PaintFuse(canvas, {cap.x + 3.0f, cap.y - 4.0f}, accent);
}

// The colours swap roles here compared with the bomb: the accent fills the sticks and the base
// colours the two straps.
void PaintDynamite(Canvas& canvas, Rgba8 base, Rgba8 accent) {
    PaintShadow(canvas, {48.0f, 90.0f}, 28.0f, 5.0f);
    for (int i = 0; i < 3; ++i) {
        // Each stick starts where the last one ends, at 30, 42 and 54, so the bundle spans 30 to
        // 66. The straps below overhang it by 4 on both sides.
        const float x = 30.0f + static_cast<float>(i) * 12.0f;
        InkedBox(canvas, {x, 40.0f, x + 12.0f, 88.0f}, 4.0f, accent);
        canvas.RoundedBox({x + 3.0f, 43.0f, x + 5.5f, 85.0f}, 1.2f, Faded(kWhite, 0.35f));
    }
    for (float y : {50.0f, 76.0f}) {
        InkedBox(canvas, {26.0f, y, 70.0f, y + 7.0f}, 2.0f, base, 1.5f);
    }
    // Starts at the top middle of the centre stick, which spans 42 to 54.
    PaintFuse(canvas, {48.0f, 40.0f}, accent);
}

void PaintOrb(Canvas& canvas, Rgba8 base, Rgba8 accent) {
    const Point c{48.0f, 60.0f};
    PaintShadow(canvas, {48.0f, 90.0f}, 26.0f, 5.0f);
    canvas.Glow(c, 34.0f, Faded(accent, 0.5f));
    InkedCircle(canvas, c, 20.0f, base, 2.0f);
    canvas.Circle(c, 8.0f, Mix(accent, kWhite, 0.3f));
    canvas.Ellipse({c.x - 6.0f, c.y - 8.0f}, 5.0f, 3.5f, Faded(kWhite, 0.35f));
    // A circle of radius 1 is taken so that each point's offset from the centre is a plain
    // direction. The loop then stretches that offset by 32 across and 9 down, which turns the
    // circle into a flat orbit reaching 12 past the ball on either side.
    const std::vector<Point> ring = paint::ArcPoints(c, 1.0f, 0.0f, 2.0f * kPi, 32);
    std::vector<Point> orbit;
    for (const Point& p : ring) {
        orbit.push_back({c.x + (p.x - c.x) * 32.0f, c.y + (p.y - c.y) * 9.0f});
    }
    canvas.Polyline(orbit, 2.4f, accent);
}

/// The outline of a drill bit's fluted body from its collar (y0) to its tip (y1).
void PaintBit(Canvas& canvas, float cx, float y0, float y1, float width, int flutes, Rgba8 base) {
    const float half = width * 0.5f;
    const Point tl{cx - half, y0};
    const Point tr{cx + half, y0};
    const Point tip{cx, y1};
    // Two triangles share the centre line, the left one lighter and the right one darker, so that
    // a flat wedge reads as a round cone.
    canvas.Polygon({tl, {cx, y0}, tip}, Shade(base, 0.2f));
    canvas.Polygon({{cx, y0}, tr, tip}, Shade(base, -0.2f));
    // Spiral flutes: bands from edge to edge, sloping as a twist would.
    const float len = y1 - y0;
    for (int i = 0; i < flutes; ++i) {
        // t0 and t1 are where a flute starts and ends, as fractions of the way to the tip. With
        // three flutes the first runs from 0.083 to 0.267 and the last from 0.75 to 0.933.
        const float t0 = (static_cast<float>(i) + 0.25f) / static_cast<float>(flutes);
        const float t1 = t0 + 0.55f / static_cast<float>(flutes);
        const float ya = y0 + len * t0;
        // The 0.97 cap keeps a flute from running past the tip. It takes effect from seven flutes
        // up, where the last one would otherwise end at 0.971.
        const float yb = y0 + len * std::min(t1, 0.97f);
        // The cone narrows evenly to nothing at the tip, so the half width at a fraction t is half
        // * (1 - t). Each flute starts on the left edge at its own height and ends on the right
        // edge further down.
        const float ha = half * (1.0f - t0);
        const float hb = half * (1.0f - std::min(t1, 0.97f));
        canvas.Line({cx - ha + 1.0f, ya}, {cx + hb - 0.5f, yb}, 3.0f, Shade(base, -0.45f));
        canvas.Line({cx - ha + 1.5f, ya - 2.5f}, {cx + hb - 0.5f, yb - 2.5f}, 1.2f,
                    Faded(Shade(base, 0.6f), 0.8f));
    }
    // The outline runs down one side and up the other and is left open at the top, where the bit
    // meets the collar.
    canvas.Polyline(std::vector<Point>{tl, tip, tr}, 1.8f, kInk);
}

}  // namespace

void PaintDevice(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 base = ToRgba(style.base);
    const Rgba8 accent = ToRgba(style.accent);
    // Picture patterns are read in the range 0 to 5, so each device comes up twice: 0 and 3 give
    // the bomb, 1 and 4 the dynamite, 2 and 5 the orb.
    switch (PatternOf(style, 3)) {
        case 1:
            PaintDynamite(canvas, base, accent);
            break;
        case 2:
            PaintOrb(canvas, base, accent);
            break;
        default:
            PaintBomb(canvas, base, accent);
            break;
    }
    PaintRangeDots(canvas, style.dots, accent);
}

void PaintDrill(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 base = ToRgba(style.base);
    const Rgba8 steel = ToRgba(style.accent);
    // One number holds two choices. The remainder by 3 sets the size of the bit, and 3 or more
    // adds the steel point: pattern 4 is a bit 41 wide with four flutes and a point.
    const int pattern = PatternOf(style, 6);
    PaintShadow(canvas, {48.0f, 104.0f}, 14.0f, 3.0f);
    // Shank and collar in steel, the fluted bit in the material.
    InkedBox(canvas, {41.0f, 14.0f, 55.0f, 36.0f}, 2.0f, steel);
    canvas.RoundedBox({44.0f, 16.0f, 47.0f, 34.0f}, 1.0f, Faded(kWhite, 0.5f));
    InkedBox(canvas, {31.0f, 34.0f, 65.0f, 44.0f}, 3.0f, Shade(steel, -0.15f));
    canvas.RoundedBox({34.0f, 36.0f, 62.0f, 38.5f}, 1.0f, Faded(kWhite, 0.45f));
    const float width = 38.0f + static_cast<float>(pattern % 3) * 3.0f;
    // The bit starts at 43, one unit above the collar's lower edge at 44, so no gap shows between
    // them.
    PaintBit(canvas, 48.0f, 43.0f, 102.0f, width, 3 + pattern % 3, base);
    // The point is 8 wide at y = 92, where even the widest bit has narrowed to about 7.5, so it
    // covers the bit and its outline there. It has to be painted after the bit.
    if (pattern >= 3) {
        // Hard-tipped bits carry a bright cutting point.
        canvas.Polygon({{44.0f, 92.0f}, {52.0f, 92.0f}, {48.0f, 102.0f}}, steel);
    }
}

void PaintEngine(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 base = ToRgba(style.base);
    const Rgba8 steel = ToRgba(style.accent);
    // Gives two, three or four cylinders. Nothing else in this picture depends on the pattern, so
    // 3 to 5 repeat 0 to 2.
    const int cylinders = 2 + PatternOf(style, 6) % 3;
    PaintShadow(canvas, {48.0f, 96.0f}, 36.0f, 5.0f);
    // Cylinders with cooling fins on top of the block.
    const float span = 44.0f;
    // The cylinders share a fixed width of 44, so more of them means thinner ones: two are 22 wide
    // each, four are 11.
    const float w = span / static_cast<float>(cylinders);
    for (int i = 0; i < cylinders; ++i) {
        const float x = 22.0f + w * static_cast<float>(i);
        // The cylinders reach down to 50, but the block painted after them starts at 46 and hides
        // their lower ends.
        InkedBox(canvas, {x + 1.0f, 28.0f, x + w - 1.0f, 50.0f}, 3.0f, steel);
        for (float y = 33.0f; y < 48.0f; y += 4.5f) {
            canvas.Line({x + 3.0f, y}, {x + w - 3.0f, y}, 1.2f, Shade(steel, -0.45f));
        }
    }
    InkedBox(canvas, {18.0f, 46.0f, 72.0f, 88.0f}, 5.0f, base, 2.0f);
    canvas.RoundedBox({22.0f, 50.0f, 68.0f, 55.0f}, 2.0f, Faded(Shade(base, 0.45f), 0.8f));
    canvas.RoundedBox({22.0f, 80.0f, 68.0f, 84.5f}, 2.0f, Faded(Shade(base, -0.4f), 0.7f));
    for (int i = 0; i < cylinders; ++i) {
        // Half a step further than the cylinder's left edge, so each bolt lies under the middle of
        // its cylinder: x = 33 and 55 when there are two.
        const float x = 22.0f + w * (static_cast<float>(i) + 0.5f);
        InkedCircle(canvas, {x, 66.0f}, 4.0f, Shade(steel, 0.2f), 1.5f);
    }
    // Exhaust on the left, flywheel on the right.
    InkedBox(canvas, {8.0f, 56.0f, 20.0f, 63.0f}, 2.5f, Shade(steel, -0.2f), 1.5f);
    const Point wheel{74.0f, 70.0f};
    // The wheel reaches left to x = 60 and overlaps the block's edge at 72, so it comes after the
    // block and the bolts.
    InkedCircle(canvas, wheel, 14.0f, Shade(steel, -0.1f), 2.0f);
    canvas.Ring(wheel, 9.0f, 1.5f, Shade(steel, -0.5f));
    for (int i = 0; i < 4; ++i) {
        // Quarter turns with an eighth added, so the four spokes form an X instead of a cross.
        // They end at 9, the radius of the ring, and the hub painted next covers the place where
        // they meet.
        const float a = kPi * 0.5f * static_cast<float>(i) + kPi * 0.25f;
        canvas.Line(wheel, {wheel.x + 9.0f * std::cos(a), wheel.y + 9.0f * std::sin(a)}, 1.8f,
                    Shade(steel, -0.5f));
    }
    InkedCircle(canvas, wheel, 3.5f, base, 1.2f);
    InkedBox(canvas, {26.0f, 86.0f, 64.0f, 94.0f}, 2.0f, Shade(base, -0.3f), 1.5f);
}

void PaintDetector(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 base = ToRgba(style.base);
    const Rgba8 steel = ToRgba(style.accent);
    // Even patterns send out two waves and odd ones three.
    const int waves = 2 + PatternOf(style, 6) % 2;
    PaintShadow(canvas, {44.0f, 100.0f}, 26.0f, 4.5f);
    // Stand and foot.
    Inked(canvas, {{40.0f, 66.0f}, {48.0f, 66.0f}, {52.0f, 94.0f}, {36.0f, 94.0f}}, steel);
    InkedBox(canvas, {24.0f, 92.0f, 64.0f, 100.0f}, 3.0f, Shade(steel, -0.2f));
    // The dish: half an ellipse tilted towards the top right.
    const Point c{42.0f, 58.0f};
    // With y growing downwards a negative angle turns to the left, so this lifts the right end of
    // the dish by about 40 degrees.
    const float tilt = -kPi * 0.22f;
    std::vector<Point> dish;
    for (int i = 0; i <= 16; ++i) {
        // Seventeen points cover half a turn, from one end of the long axis to the other. Each is
        // worked out on an upright ellipse and then rotated by the tilt about c.
        const float a = kPi * static_cast<float>(i) / 16.0f;
        const float lx = 26.0f * std::cos(a);
        const float ly = 15.0f * std::sin(a);
        dish.push_back({c.x + lx * std::cos(tilt) - ly * std::sin(tilt),
                        c.y + lx * std::sin(tilt) + ly * std::cos(tilt)});
    }
    Inked(canvas, dish, base, 2.0f);
    // The first and last points are the two ends of the long axis, about (62, 41) and (22, 75).
    // Changing the sweep above would move the rim line off the dish.
    const Point rimA = dish.front();
    const Point rimB = dish.back();
    canvas.Line(rimA, rimB, 3.0f, Shade(base, 0.45f));
    canvas.Line(rimA, rimB, 1.2f, kInk);
    // The feed arm and its receiver.
    const Point feed{c.x + 16.0f * std::sin(-tilt) * 1.3f, c.y - 16.0f * std::cos(tilt) * 1.3f};
    canvas.Line(c, feed, 2.2f, kInk);
    InkedCircle(canvas, feed, 4.0f, steel, 1.5f);
    // Signal waves going out.
    const Point source{feed.x + 3.0f, feed.y - 3.0f};
    for (int i = 0; i < waves; ++i) {
        // Radii 10, 17 and, for the third wave, 24. The arcs stay in the quarter between straight
        // up and straight right, stopping 0.2 radians short at both ends.
        const float r = 10.0f + static_cast<float>(i) * 7.0f;
        const std::vector<Point> arc = paint::ArcPoints(source, r, -kPi * 0.5f + 0.2f, -0.2f, 10);
        // The same arc in ink, 1.6 wider than the colour that follows, leaves a border of 0.8 on
        // each side.
        canvas.Polyline(arc, 3.4f, kInk);
        canvas.Polyline(arc, 1.8f, Mix(base, kWhite, 0.25f));
    }
}

void PaintAttachment(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 base = ToRgba(style.base);
    const Rgba8 steel = ToRgba(style.accent);
    const int pattern = PatternOf(style, 3);
    // The grapple hangs 12 lower than the other hooks, which makes room for a fourth chain link:
    // links start at 12, 20 and 28, and for the grapple also at 36.
    const float eyeY = pattern == 2 ? 52.0f : 40.0f;
    // The chain from the top of the card down to the hook's eye.
    for (float y = 12.0f; y < eyeY - 8.0f; y += 8.0f) {
        // Every second link is seen edge-on and drawn as a bar. The bars reach into the links
        // above and below, which ties the chain together.
        const bool across = static_cast<int>((y - 12.0f) / 8.0f) % 2 == 1;
        if (across) {
            canvas.Line({48.0f, y - 2.0f}, {48.0f, y + 6.0f}, 3.4f, kInk);
            canvas.Line({48.0f, y - 1.5f}, {48.0f, y + 5.5f}, 1.4f, steel);
        } else {
            // Ink, steel and ink again, each smaller than the last: the inner ink stands for the
            // hole, as nothing is cut out.
            canvas.Ellipse({48.0f, y + 2.0f}, 4.5f, 6.0f, kInk);
            canvas.Ellipse({48.0f, y + 2.0f}, 3.0f, 4.5f, steel);
            canvas.Ellipse({48.0f, y + 2.0f}, 1.5f, 3.0f, kInk);
        }
    }
    canvas.Ring({48.0f, eyeY}, 6.0f, 5.0f, kInk);
    canvas.Ring({48.0f, eyeY}, 6.0f, 2.6f, steel);
    InkedBox(canvas, {43.0f, eyeY + 5.0f, 53.0f, eyeY + 18.0f}, 2.0f, Shade(steel, -0.1f), 1.5f);

    // The hooks: one, a pair like an anchor, or three prongs of a grapple.
    const float top = eyeY + 16.0f;
    // The grapple is smaller in its bend and its shaft because it starts lower. Its shaft ends at
    // 88 against 84 for the others.
    const float bend = pattern == 2 ? 20.0f : 24.0f;
    const Point shaftEnd{48.0f, top + (pattern == 2 ? 20.0f : 28.0f)};
    std::vector<std::vector<Point>> hooks;
    // Adds one hook to the list. A side of 1 curls right and -1 curls left, and spread widens the
    // bend.
    auto hook = [&](float side, float spread) {
        const Point c{48.0f + side * bend * 0.5f * spread, shaftEnd.y};
        // The centre is one radius to the side of the shaft, so the arc starts exactly on x = 48
        // and joins it without a step. For a right hook with bend 24 it starts at (48, 84), passes
        // under the centre at (60, 84) and ends near x = 71.9.
        const float from = side > 0.0f ? kPi : 0.0f;
        const float to = side > 0.0f ? kPi * 0.05f : kPi * 0.95f;
        std::vector<Point> arc = paint::ArcPoints(c, bend * 0.5f * spread, from, to, 12);
        for (Point& p : arc) {
            // Stretches the bend downwards by a quarter, so that a radius of 12 dips 15 below the
            // end of the shaft.
            p.y = c.y + (p.y - c.y) * 1.25f;
        }
        std::vector<Point> path{{48.0f, top}};
        path.insert(path.end(), arc.begin(), arc.end());
        // The point turns back up and in.
        const Point end = path.back();
        path.push_back({end.x - side * 4.0f, end.y - 7.0f});
        hooks.push_back(path);
    };
    if (pattern == 0) {
        hook(1.0f, 1.0f);
    } else if (pattern == 1) {
        hook(1.0f, 1.0f);
        hook(-1.0f, 1.0f);
    } else {
        hook(1.0f, 1.1f);
        hook(-1.0f, 1.1f);
        hooks.push_back({{48.0f, top}, {48.0f, shaftEnd.y + 18.0f}});
    }
    // All the ink goes down before any colour. The hooks share one shaft, so finishing them one at
    // a time would lay the ink of the second across the colour of the first.
    for (const auto& path : hooks) {
        canvas.Polyline(path, 10.0f, kInk);
    }
    for (const auto& path : hooks) {
        canvas.Polyline(path, 6.4f, base);
    }
    for (const auto& path : hooks) {
        // A glint down the first stretch of each hook, as if lit from the left.
        std::vector<Point> glint;
        // The size has to be checked as well, because the grapple's middle prong has just two
        // points.
        for (std::size_t i = 0; i < path.size() && i < 5; ++i) {
            glint.push_back({path[i].x - 1.2f, path[i].y});
        }
        canvas.Polyline(glint, 1.6f, Faded(Mix(base, kWhite, 0.6f), 0.8f));
    }
    // The point starts 2 above the end of the middle prong and is painted last, so it covers the
    // blunt end of the line.
    if (pattern == 2) {
        const Point tip{48.0f, shaftEnd.y + 18.0f};
        Inked(canvas,
              {{tip.x - 6.0f, tip.y - 2.0f}, {tip.x + 6.0f, tip.y - 2.0f}, {tip.x, tip.y + 8.0f}},
              base);
    }
}

}  // namespace game::art
