// The train and its home: carriages on one shared chassis, the workbench and the drill car.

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

// A fixed colour for the frame and wheels, and for the cradles and filler cap of the fuel car. It
// doesn't follow the card's style.
constexpr Rgba8 kIron{74, 78, 86, 255};

/// The frame, couplers and wheels every carriage stands on.
void PaintChassis(Canvas& canvas, Rgba8 accent) {
    PaintShadow(canvas, {48.0f, 104.0f}, 38.0f, 4.5f);
    // The coupler is one line through the whole carriage. The frame painted over it spans 14 to
    // 82, so 8 units stay visible at each end to look like a hook-up on both sides.
    canvas.Line({6.0f, 90.0f}, {90.0f, 90.0f}, 3.0f, kInk);
    InkedBox(canvas, {14.0f, 84.0f, 82.0f, 93.0f}, 2.0f, kIron);
    // The wheels stand 20 either side of the card's middle. They rise to about 86.5, above the
    // frame's lower edge at 93, so they are painted after it and overlap it.
    for (float x : {28.0f, 68.0f}) {
        const Point hub{x, 96.0f};
        InkedCircle(canvas, hub, 9.5f, Shade(kIron, -0.25f), 2.0f);
        canvas.Ring(hub, 6.0f, 1.2f, Shade(kIron, 0.3f));
        InkedCircle(canvas, hub, 3.2f, accent, 1.2f);
    }
}

// Draws the gear as one closed outline, then a highlight and a hub sized from the inner radius, so
// the proportions hold at other sizes. The tooth count is a divisor and must be above zero.
void PaintGear(Canvas& canvas, Point c, float outer, float inner, int teeth, Rgba8 fill) {
    std::vector<Point> points;
    const float step = 2.0f * kPi / static_cast<float>(teeth);
    for (int i = 0; i < teeth; ++i) {
        const float a = step * static_cast<float>(i);
        // Each tooth is four points: up from the inner circle, across the outer one and down
        // again, within the first half of its step. With nine teeth a step is 40 degrees, and the
        // corners fall at 0, 4.8, 15.2 and 20. The other half is the gap, closed by the line to
        // the next tooth.
        for (auto [da, r] : {std::pair{0.0f, inner}, std::pair{0.12f, outer},
                             std::pair{0.38f, outer}, std::pair{0.5f, inner}}) {
            points.push_back(
                {c.x + r * std::cos(a + da * step), c.y + r * std::sin(a + da * step)});
        }
    }
    Inked(canvas, points, fill, 1.6f);
    canvas.Ellipse({c.x - inner * 0.3f, c.y - inner * 0.35f}, inner * 0.45f, inner * 0.3f,
                   Faded(kWhite, 0.3f));
    InkedCircle(canvas, c, inner * 0.38f, Shade(fill, -0.35f), 1.4f);
}

}  // namespace

void PaintCargo(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 wood = ToRgba(style.base);
    const Rgba8 band = ToRgba(style.accent);
    // The three stones are given the same generator, seeded from the style and not from the clock.
    // They take from it in turn, so reordering the calls can change their shapes.
    Rng rng(SeedOf(style));
    PaintChassis(canvas, band);
    // The load heaped over the rim, behind the front wall.
    const Rgba8 stone{128, 120, 110, 255};
    // The stones come before the tub because they hang below its rim: this one is centred at 46
    // with a height radius of 10, while the rim is at 48.
    PaintStone(canvas, {{34.0f, 46.0f}, 12.0f, 10.0f, 7, 0.2f}, stone, Shade(stone, 0.4f), rng);
    PaintStone(canvas, {{60.0f, 44.0f}, 13.0f, 11.0f, 7, 0.2f}, Shade(stone, -0.1f),
               Shade(stone, 0.4f), rng);
    PaintStone(canvas, {{47.0f, 38.0f}, 11.0f, 9.0f, 6, 0.2f}, {150, 110, 80, 255},
               {220, 170, 120, 255}, rng);
    canvas.Circle({56.0f, 42.0f}, 2.4f, {232, 210, 122, 255});
    canvas.Circle({30.0f, 44.0f}, 2.0f, {181, 83, 42, 255});
    // The hold: a tub wider at the top, planked, bound with metal bands.
    const std::vector<Point> tub{{12.0f, 48.0f}, {84.0f, 48.0f}, {76.0f, 86.0f}, {20.0f, 86.0f}};
    canvas.Polygon(tub, wood);
    for (float y : {58.0f, 68.0f, 78.0f}) {
        canvas.Line({14.0f, y}, {82.0f, y}, 1.3f, Faded(Shade(wood, -0.45f), 0.8f));
    }
    // The lighter strip follows the slanted walls. Five units down the tub has narrowed by about
    // one on each side, hence 13 and 83 below 12 and 84.
    canvas.Polygon({{12.0f, 48.0f}, {84.0f, 48.0f}, {83.0f, 53.0f}, {13.0f, 53.0f}},
                   Shade(wood, 0.3f));
    for (float x : {30.0f, 66.0f}) {
        // The bands lean towards the middle as the walls do, the left one to the right and the
        // right one to the left. The rivets take half the lean, which keeps them within the band
        // at both heights.
        const float lean = (x < 48.0f) ? 2.0f : -2.0f;
        canvas.Polygon({{x - 3.5f, 48.0f},
                        {x + 3.5f, 48.0f},
                        {x + 3.5f + lean, 86.0f},
                        {x - 3.5f + lean, 86.0f}},
                       band);
        canvas.Circle({x + lean * 0.5f, 56.0f}, 1.3f, kInk);
        canvas.Circle({x + lean * 0.5f, 78.0f}, 1.3f, kInk);
    }
    // The outline is closed and drawn last, so it runs over the planks, the strip and the ends of
    // the bands where they meet the edge.
    canvas.Polyline(tub, 2.0f, kInk, true);
}

void PaintFuel(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 tank = ToRgba(style.base);
    const Rgba8 mark = ToRgba(style.accent);
    PaintChassis(canvas, mark);
    // Cradles, then the tank lying on them.
    for (float x : {26.0f, 70.0f}) {
        Inked(canvas, {{x - 8.0f, 84.0f}, {x + 8.0f, 84.0f}, {x + 5.0f, 74.0f}, {x - 5.0f, 74.0f}},
              kIron, 1.5f);
    }
    // The corner radius of 19 is half the height of 38, which makes both ends full half circles.
    // If the height changes, the radius has to change with it.
    InkedBox(canvas, {10.0f, 44.0f, 86.0f, 82.0f}, 19.0f, tank, 2.0f);
    canvas.RoundedBox({18.0f, 49.0f, 78.0f, 55.0f}, 3.0f, Faded(Shade(tank, 0.5f), 0.7f));
    canvas.RoundedBox({18.0f, 73.0f, 78.0f, 78.0f}, 2.5f, Faded(Shade(tank, -0.4f), 0.6f));
    for (float x : {22.0f, 74.0f}) {
        canvas.RoundedBox({x - 2.5f, 44.5f, x + 2.5f, 81.5f}, 1.5f, Shade(tank, -0.3f));
    }
    // Filler cap on top and a drop of fuel painted on the side.
    InkedBox(canvas, {58.0f, 36.0f, 70.0f, 46.0f}, 2.0f, kIron, 1.5f);
    const Point drop{48.0f, 66.0f};
    // The arc starts a little above the centre on the right, passes under it and ends a little
    // above it on the left. The single point added 15 above the centre closes it into a drop.
    std::vector<Point> shape = paint::ArcPoints(drop, 8.0f, -kPi * 0.1f, kPi * 1.1f, 12);
    shape.push_back({drop.x, drop.y - 15.0f});
    canvas.Polygon(shape, kInk);
    // A smaller drop laid over the ink one. The radii 8 and 6.2 leave a border of 1.8 around the
    // bottom.
    std::vector<Point> inner = paint::ArcPoints(drop, 6.2f, -kPi * 0.1f, kPi * 1.1f, 12);
    inner.push_back({drop.x, drop.y - 12.0f});
    canvas.Polygon(inner, mark);
    canvas.Circle({drop.x - 2.5f, drop.y + 1.0f}, 1.8f, Faded(kWhite, 0.7f));
}

void PaintFurnace(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 brick = ToRgba(style.base);
    const Rgba8 fire = ToRgba(style.accent);
    PaintChassis(canvas, fire);
    // Chimney with a wisp of smoke.
    InkedBox(canvas, {58.0f, 20.0f, 70.0f, 42.0f}, 2.0f, Shade(brick, -0.2f), 1.5f);
    // Each puff drifts right and up, grows and fades: the radius goes from 4 to 7 and the opacity
    // from 0.5 to 0.26.
    for (int i = 0; i < 3; ++i) {
        const float k = static_cast<float>(i);
        canvas.Circle({66.0f + k * 5.0f, 14.0f - k * 3.0f}, 4.0f + k * 1.5f,
                      Faded({200, 196, 190, 255}, 0.5f - k * 0.12f));
    }
    // The brick body, mortar lines offset row by row.
    const Box body{16.0f, 36.0f, 80.0f, 86.0f};
    // Covers the foot of the chimney, which reaches 6 below the top of the body.
    InkedBox(canvas, body, 8.0f, brick, 2.0f);
    const Rgba8 mortar = Faded(Shade(brick, -0.45f), 0.85f);
    for (int row = 0; row < 6; ++row) {
        const float y = 44.0f + static_cast<float>(row) * 7.0f;
        canvas.Line({19.0f, y}, {77.0f, y}, 1.1f, mortar);
        // Shifts every second row by half a brick. Joints are 12 apart, so even rows have them at
        // 26, 38, 50 and so on, odd rows at 32, 44, 56.
        const float offset = (row % 2 == 0) ? 0.0f : 6.0f;
        for (float x = 26.0f + offset; x < 76.0f; x += 12.0f) {
            // The joints stand above their row's line and stop one unit short of the lines on both
            // sides.
            canvas.Line({x, y - 7.0f + 1.0f}, {x, y - 1.0f}, 1.1f, mortar);
        }
    }
    canvas.RoundedBox({19.0f, 38.5f, 77.0f, 42.0f}, 2.0f, Faded(Shade(brick, 0.35f), 0.8f));
    // The arched mouth with the fire inside.
    const Point mouth{48.0f, 66.0f};
    // The glow is wider than the mouth (30 against 13) and painted before it, so what shows is
    // firelight on the bricks around the opening.
    canvas.Glow(mouth, 30.0f, Faded(fire, 0.55f));
    // The arc goes from the left over the top to the right, ending at x = 61. The two lower
    // corners follow as right, then left. The other way round the outline would cross itself.
    std::vector<Point> arch = paint::ArcPoints(mouth, 13.0f, kPi, 2.0f * kPi, 12);
    arch.push_back({61.0f, 82.0f});
    arch.push_back({35.0f, 82.0f});
    Inked(canvas, arch, Shade(fire, -0.55f), 2.2f);
    // The flame keeps inside the arch, which spans 35 to 61 and ends at 82. Nothing clips it, so a
    // taller or wider shape would spill onto the bricks.
    const std::vector<Point> flame{{37.0f, 81.0f}, {38.0f, 70.0f}, {43.0f, 74.0f}, {46.0f, 58.0f},
                                   {51.0f, 70.0f}, {55.0f, 64.0f}, {59.0f, 81.0f}};
    canvas.Polygon(flame, fire);
    canvas.Polygon({{42.0f, 81.0f}, {46.0f, 70.0f}, {49.0f, 75.0f}, {52.0f, 70.0f}, {54.0f, 81.0f}},
                   Mix(fire, kWhite, 0.55f));
}

void PaintStation(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 wood = ToRgba(style.base);
    const Rgba8 brass = ToRgba(style.accent);
    // The bench has no chassis, but its shadow has the same place and size as a carriage's, so the
    // pictures share one ground line.
    PaintShadow(canvas, {48.0f, 104.0f}, 38.0f, 4.5f);
    // Legs and a stretcher, then the thick top.
    for (float x : {20.0f, 66.0f}) {
        InkedBox(canvas, {x, 70.0f, x + 10.0f, 104.0f}, 2.0f, Shade(wood, -0.2f), 1.6f);
    }
    InkedBox(canvas, {24.0f, 88.0f, 72.0f, 94.0f}, 1.5f, Shade(wood, -0.3f), 1.4f);
    InkedBox(canvas, {8.0f, 62.0f, 88.0f, 74.0f}, 3.0f, wood, 2.0f);
    canvas.RoundedBox({11.0f, 64.0f, 85.0f, 66.5f}, 1.2f, Faded(Shade(wood, 0.4f), 0.8f));
    canvas.Line({16.0f, 70.0f}, {50.0f, 70.0f}, 1.0f, Faded(Shade(wood, -0.45f), 0.7f));
    // A vice on the left end of the top.
    InkedBox(canvas, {12.0f, 48.0f, 28.0f, 62.5f}, 2.0f, Shade(brass, -0.35f), 1.5f);
    canvas.Line({8.0f, 54.0f}, {32.0f, 54.0f}, 2.2f, kInk);
    // A hammer lying across the right end.
    canvas.Line({52.0f, 58.0f}, {82.0f, 50.0f}, 5.0f, kInk);
    // The wider ink line before this one gives the handle its border. The head is painted
    // afterwards and covers the left end.
    canvas.Line({52.0f, 58.0f}, {82.0f, 50.0f}, 2.6f, Shade(wood, 0.25f));
    Inked(canvas, {{44.0f, 52.0f}, {56.0f, 49.0f}, {59.0f, 61.0f}, {47.0f, 64.0f}},
          {150, 156, 164, 255}, 1.6f);
    // The gear that says "things are made here".
    PaintGear(canvas, {48.0f, 30.0f}, 17.0f, 12.5f, 9, brass);
}

void PaintPlayer(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 paint = ToRgba(style.base);
    const Rgba8 glass = ToRgba(style.accent);
    const Rgba8 steel{200, 204, 210, 255};
    // Headlight beams towards the bottom, where the car drills.
    canvas.Polygon({{34.0f, 72.0f}, {62.0f, 72.0f}, {84.0f, 110.0f}, {12.0f, 110.0f}},
                   {255, 240, 190, 40});
    // Tracks on both sides.
    for (float x : {10.0f, 72.0f}) {
        InkedBox(canvas, {x, 18.0f, x + 14.0f, 80.0f}, 5.0f, {58, 60, 66, 255}, 1.8f);
        for (float y = 24.0f; y < 76.0f; y += 6.0f) {
            canvas.Line({x + 3.0f, y}, {x + 11.0f, y}, 1.6f, {30, 30, 34, 255});
        }
    }
    // The drill first, so the body's nose overlaps it.
    const float top = 72.0f;
    const float tipY = 106.0f;
    canvas.Polygon({{30.0f, top}, {48.0f, top}, {48.0f, tipY}}, Shade(steel, 0.15f));
    canvas.Polygon({{48.0f, top}, {66.0f, top}, {48.0f, tipY}}, Shade(steel, -0.3f));
    for (int i = 0; i < 3; ++i) {
        // Grooves at 0.15, 0.42 and 0.69 of the way to the tip. h is half the cone's width at that
        // height: 15.3, 10.4 and 5.6.
        const float t = 0.15f + static_cast<float>(i) * 0.27f;
        const float y = top + (tipY - top) * t;
        const float h = 18.0f * (1.0f - t);
        // The right end is 6 lower, where the cone is narrower, so it is drawn in to 0.7 of h. The
        // first groove ends 10.7 from the centre line, where the cone is about 12.1 wide on that
        // side.
        canvas.Line({48.0f - h + 1.0f, y}, {48.0f + h * 0.7f, y + 6.0f}, 2.4f, Shade(steel, -0.5f));
    }
    canvas.Polyline(std::vector<Point>{{30.0f, top}, {48.0f, tipY}, {66.0f, top}}, 1.8f, kInk);
    // Body, roof highlight, cab window and lamps.
    InkedBox(canvas, {21.0f, 16.0f, 75.0f, 78.0f}, 10.0f, paint, 2.0f);
    // A light panel on the left and a dark one on the right round off the flat body. The window
    // comes after them so that it isn't tinted.
    canvas.RoundedBox({25.0f, 20.0f, 45.0f, 74.0f}, 8.0f, Faded(Shade(paint, 0.3f), 0.6f));
    canvas.RoundedBox({52.0f, 20.0f, 72.0f, 74.0f}, 8.0f, Faded(Shade(paint, -0.25f), 0.5f));
    InkedBox(canvas, {29.0f, 26.0f, 67.0f, 46.0f}, 5.0f, glass, 1.6f);
    canvas.Polygon({{34.0f, 44.0f}, {46.0f, 28.0f}, {52.0f, 28.0f}, {40.0f, 44.0f}},
                   Faded(kWhite, 0.35f));
    canvas.Line({28.0f, 54.0f}, {68.0f, 54.0f}, 1.4f, Faded(Shade(paint, -0.5f), 0.8f));
    for (float x : {32.0f, 64.0f}) {
        // The glow lies under the lamp, which keeps the disc and its ink edge crisp.
        canvas.Glow({x, 68.0f}, 11.0f, {255, 240, 180, 170});
        InkedCircle(canvas, {x, 68.0f}, 5.0f, {255, 246, 214, 255}, 1.5f);
    }
    InkedBox(canvas, {42.0f, 60.0f, 54.0f, 66.0f}, 2.0f, Shade(paint, -0.35f), 1.2f);
}

}  // namespace game::art
