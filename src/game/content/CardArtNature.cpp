// The natural cards of the map: rock and earth, ores, light stones and cave air.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/content/CardArtMotifs.h"

namespace game::art {

namespace {

using engine::Rgba8;
using paint::Canvas;
using paint::Faded;
using paint::Mix;
using paint::Point;
using paint::Shade;

/// Gems are drawn a little larger than their outlines are written.
constexpr float kGemScale = 1.18f;
/// Light falls from the top left.
constexpr Point kLight{-0.55f, -0.835f};

// The dot product of the normal with a vector that points towards the light; y grows downwards, so
// the light's negative y means up. kLight is almost one unit long, so a unit normal gives about -1
// to 1: straight up (0, -1) gives 0.835, straight right (1, 0) gives -0.55.
float Lit(Point normal) {
    return normal.x * kLight.x + normal.y * kLight.y;
}

Point Normalised(Point p) {
    // A zero vector has no direction, so it counts as facing straight up instead of dividing by
    // zero.
    const float len = std::sqrt(p.x * p.x + p.y * p.y);
    return len > 0.0f ? Point{p.x / len, p.y / len} : Point{0.0f, -1.0f};
}

/// The facet colour for a face turned towards `normal`.
Rgba8 FacetColour(Rgba8 base, Rgba8 light, Point normal) {
    // Above zero the facet blends towards the light colour, at most 85 % of the way; otherwise
    // towards a dark shade of the base. Facing up gives 0.835 * 0.85 = 0.71 of the light; facing
    // down gives 0.835 of the dark. Negating `lit` keeps the second blend factor from going below
    // zero.
    const float lit = Lit(normal);
    return lit > 0.0f ? Mix(base, light, lit * 0.85f) : Mix(base, Shade(base, -0.55f), -lit);
}

/// A faceted shape: the outline's edges lean down to an inner table, lit by their direction.
void PaintFaceted(Canvas& canvas, const std::vector<Point>& outline, Point centre, float table,
                  Rgba8 base, Rgba8 light, Rgba8 tableColour) {
    // The table moves two pixels towards the light, so the lit facets come out narrower than the
    // shaded ones. A centre of (48, 58) puts the table at about (46.9, 56.3).
    const Point shift{centre.x + kLight.x * 2.0f, centre.y + kLight.y * 2.0f};
    std::vector<Point> inner;
    inner.reserve(outline.size());
    for (const Point& p : outline) {
        inner.push_back({shift.x + (p.x - centre.x) * table, shift.y + (p.y - centre.y) * table});
    }
    // A darker fill goes under the facets, so a gap between two neighbours would show stone and
    // not the card face.
    canvas.Polygon(outline, Shade(base, -0.3f));
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        // The direction from the centre to the edge's middle stands in for the edge's true normal.
        // This fits outlines that lie all around `centre`, whichever way round their points run.
        const Point mid{(outline[i].x + outline[j].x) * 0.5f, (outline[i].y + outline[j].y) * 0.5f};
        const Rgba8 c = FacetColour(base, light, Normalised({mid.x - centre.x, mid.y - centre.y}));
        canvas.Polygon({outline[i], outline[j], inner[j], inner[i]}, c);
    }
    // Inner point i belongs to outline point i, so the table ends exactly where the facets do.
    canvas.Polygon(inner, tableColour);
}

void PaintSparkle(Canvas& canvas, Point at, float size) {
    // Four thin tips: the notches between them lie at only 22 % of the tip radius. The glow comes
    // first so the star stays crisp on top of it.
    const std::vector<Point> star = paint::StarPoints(at, size, size * 0.22f, 4, 0.0f);
    canvas.Glow(at, size * 1.6f, {255, 255, 255, 120});
    canvas.Polygon(star, {255, 255, 255, 235});
}

// ---- rock and earth ----

void PaintPile(Canvas& canvas, Rgba8 base, Rgba8 light, Rng& rng) {
    // Painted back to front: the top stone, the pair below it, then the small one in front. The
    // stones share one generator, and a stone takes one number plus two per corner (15 for seven
    // corners), so a change in order or corner count reshapes the stones after it.
    PaintShadow(canvas, {48.0f, 94.0f}, 38.0f, 7.0f);
    PaintStone(canvas, {{50.0f, 45.0f}, 19.0f, 16.0f, 7, 0.2f}, base, light, rng);
    PaintStone(canvas, {{29.0f, 70.0f}, 19.0f, 17.0f, 7, 0.2f}, Shade(base, -0.05f), light, rng);
    PaintStone(canvas, {{68.0f, 70.0f}, 18.0f, 16.0f, 6, 0.2f}, base, light, rng);
    PaintStone(canvas, {{49.0f, 86.0f}, 14.0f, 10.0f, 6, 0.2f}, Shade(base, 0.06f), light, rng);
}

/// Strata or roots drawn across a mound, kept inside its ellipse.
void PaintStrata(Canvas& canvas, Point centre, float rx, float ry, Rgba8 c, Rng& rng) {
    for (int i = 0; i < 3; ++i) {
        // The three lines lie unevenly about the centre: with ry = 26 they sit at about -8.2, 3.5
        // and 15.2 pixels.
        const float dy = (static_cast<float>(i) - 0.7f) * ry * 0.45f;
        // Half the ellipse's width at this height, cut to 78 % so the ends stay off the outline.
        // With rx = 36, ry = 26 and dy = 15.2 that is 36 * 0.81 * 0.78, about 23 pixels. The max
        // keeps the root from ever seeing a negative number.
        const float half = rx * std::sqrt(std::max(0.0f, 1.0f - (dy * dy) / (ry * ry))) * 0.78f;
        std::vector<Point> line;
        const float phase = rng.Range(0.0f, 2.0f * kPi);
        // Thirteen points, one radian apart in the sine, make nearly two waves along the line; the
        // random phase keeps the three lines from running in step.
        for (int k = 0; k <= 12; ++k) {
            const float x = centre.x - half + 2.0f * half * static_cast<float>(k) / 12.0f;
            line.push_back({x, centre.y + dy + 2.2f * std::sin(phase + static_cast<float>(k))});
        }
        canvas.Polyline(line, 1.8f, Faded(c, 0.8f));
    }
}

void PaintMound(Canvas& canvas, Rgba8 base, Rgba8 light, Rgba8 accent, Rng& rng) {
    const Point centre{48.0f, 66.0f};
    PaintShadow(canvas, {48.0f, 92.0f}, 38.0f, 7.0f);
    // Many corners and little roughness give a smooth heap, where the stones of a pile use fewer
    // corners and more roughness. The strata below get the same centre and radii, which is what
    // keeps them inside this shape.
    PaintStone(canvas, {centre, 36.0f, 26.0f, 10, 0.08f}, base, light, rng);
    PaintStone(canvas, {{38.0f, 44.0f}, 14.0f, 11.0f, 7, 0.15f}, base, light, rng);
    PaintStrata(canvas, centre, 36.0f, 26.0f, accent, rng);
}

void PaintBlock(Canvas& canvas, Rgba8 base, Rgba8 light, Rng& rng) {
    PaintShadow(canvas, {48.0f, 94.0f}, 36.0f, 7.0f);
    // Six corners with little roughness read as one hewn block; the two small stones are chips at
    // its foot.
    PaintStone(canvas, {{48.0f, 58.0f}, 33.0f, 33.0f, 6, 0.1f}, base, light, rng);
    PaintStone(canvas, {{22.0f, 88.0f}, 9.0f, 7.0f, 5, 0.15f}, base, light, rng);
    PaintStone(canvas, {{75.0f, 89.0f}, 7.0f, 6.0f, 5, 0.15f}, base, light, rng);
    // The crack has fixed points inside the big stone and takes nothing from the generator, so it
    // looks the same for every seed.
    canvas.Polyline(
        std::vector<Point>{{40.0f, 32.0f}, {46.0f, 46.0f}, {42.0f, 56.0f}, {50.0f, 70.0f}}, 1.6f,
        Faded(Shade(base, -0.6f), 0.8f));
    PaintSparkle(canvas, {36.0f, 40.0f}, 5.0f);
}

/// A crystal prism standing on `foot`, leaning by `angle` (radians from upright).
void PaintCrystal(Canvas& canvas, Point foot, float height, float width, float angle, Rgba8 base,
                  Rgba8 light) {
    // The prism's own axes: `up` runs along its length and `side` to its right. At angle 0 they
    // are (0, -1) and (1, 0); a positive angle leans the tip to the right.
    const Point up{std::sin(angle), -std::cos(angle)};
    const Point side{-up.y, up.x};
    auto at = [&](float along, float across) {
        return Point{foot.x + up.x * along + side.x * across,
                     foot.y + up.y * along + side.y * across};
    };
    const float w = width * 0.5f;
    const Point bl = at(0.0f, -w);
    const Point br = at(0.0f, w);
    // The shoulders, where the sides end and the point begins, lie at 78 % of the height.
    const Point sl = at(height * 0.78f, -w);
    const Point sr = at(height * 0.78f, w);
    const Point tip = at(height, 0.0f);
    // The ridge between the two faces sits a little right of the middle, so the lit left face is
    // wider than the shaded right one: 1.15 against 0.85 of the half width.
    const Point axisFoot = at(0.0f, w * 0.15f);
    const Point axisTop = at(height * 0.78f, w * 0.15f);
    canvas.Polygon({bl, axisFoot, axisTop, tip, sl}, Mix(base, light, 0.55f));
    canvas.Polygon({axisFoot, br, sr, tip, axisTop}, Shade(base, -0.25f));
    // Repaints the left part of the point brighter, over the lit face that already covers it, so
    // it has to come after that face.
    canvas.Polygon({sl, axisTop, tip}, Mix(base, light, 0.9f));
    canvas.Polyline(std::vector<Point>{bl, sl, tip, sr, br}, 1.4f, Shade(base, -0.6f));
}

void PaintShards(Canvas& canvas, Rgba8 base, Rgba8 light, Rng& rng) {
    PaintShadow(canvas, {48.0f, 94.0f}, 34.0f, 7.0f);
    // The leaning crystals come first so that the tall one stands in front of them. Only the two
    // stones use the generator; the crystals keep their shape whatever the seed.
    PaintCrystal(canvas, {36.0f, 92.0f}, 52.0f, 17.0f, -0.45f, Shade(base, -0.08f), light);
    PaintCrystal(canvas, {62.0f, 92.0f}, 48.0f, 16.0f, 0.5f, Shade(base, -0.05f), light);
    PaintCrystal(canvas, {48.0f, 94.0f}, 74.0f, 21.0f, 0.04f, base, light);
    // Drawn after the crystals, so these stones overlap the feet and root them in the ground.
    PaintStone(canvas, {{30.0f, 93.0f}, 10.0f, 6.0f, 6, 0.15f}, Shade(base, -0.2f), light, rng);
    PaintStone(canvas, {{67.0f, 94.0f}, 9.0f, 5.5f, 6, 0.15f}, Shade(base, -0.2f), light, rng);
    PaintSparkle(canvas, {44.0f, 36.0f}, 6.0f);
}

void PaintCracked(Canvas& canvas, Rgba8 base, Rgba8 light, Rgba8 accent, Rng& rng) {
    PaintShadow(canvas, {48.0f, 94.0f}, 36.0f, 7.0f);
    PaintStone(canvas, {{48.0f, 62.0f}, 34.0f, 30.0f, 8, 0.12f}, base, light, rng);
    const std::vector<Point> crack{
        {30.0f, 44.0f}, {42.0f, 54.0f}, {38.0f, 64.0f}, {52.0f, 72.0f}, {50.0f, 84.0f}};
    // The same path is stroked twice: a wide dark groove, then a thin accent line that leaves dark
    // rims on both sides.
    canvas.Polyline(crack, 3.4f, Shade(base, -0.65f));
    canvas.Polyline(crack, 1.3f, accent);
    // The branch starts at the main crack's second point, so the two join.
    const std::vector<Point> branch{{42.0f, 54.0f}, {58.0f, 50.0f}, {66.0f, 56.0f}};
    canvas.Polyline(branch, 2.4f, Shade(base, -0.65f));
    canvas.Polyline(branch, 1.0f, accent);
    PaintSparkle(canvas, {60.0f, 44.0f}, 5.0f);
}

void PaintPlates(Canvas& canvas, Rgba8 base, Rgba8 light, Rgba8 accent) {
    PaintShadow(canvas, {48.0f, 94.0f}, 36.0f, 7.0f);
    // From the lowest plate (y = 80) up to the highest (y = 38), so each plate covers the back of
    // the one beneath it. Higher plates are also a little lighter.
    for (int i = 3; i >= 0; --i) {
        const float y = 38.0f + static_cast<float>(i) * 14.0f;
        // Alternate plates shift left and right, so the stack looks uneven without a generator.
        const float o = (i % 2 == 0) ? -3.0f : 4.0f;
        const Rgba8 top = Mix(Shade(base, 0.05f * static_cast<float>(3 - i)), light, 0.25f);
        const Point a{14.0f + o, y + 6.0f};
        const Point b{28.0f + o, y - 6.0f};
        const Point c{82.0f + o, y - 4.0f};
        const Point d{70.0f + o, y + 8.0f};
        const float depth = 6.0f;
        // The front and right sides drop by `depth` from the edges of the top face and are darker
        // than it, which gives the plate its thickness.
        canvas.Polygon({a, d, {d.x, d.y + depth}, {a.x, a.y + depth}}, Shade(base, -0.4f));
        canvas.Polygon({d, c, {c.x, c.y + depth}, {d.x, d.y + depth}}, Shade(base, -0.25f));
        canvas.Polygon({a, b, c, d}, top);
        canvas.Line({b.x + 8.0f, b.y + 3.0f}, {c.x - 14.0f, c.y + 3.5f}, 1.5f, Faded(accent, 0.9f));
        canvas.Polyline(
            std::vector<Point>{a, b, c, {c.x, c.y + depth}, {d.x, d.y + depth}, {a.x, a.y + depth}},
            1.2f, Shade(base, -0.65f), true);
    }
    PaintSparkle(canvas, {34.0f, 34.0f}, 5.0f);
}

// ---- ore specks: the shape tells one ore from another without colour ----

void PaintSpeck(Canvas& canvas, int pattern, Point p, float size, Rgba8 fill) {
    // Most marks are drawn twice, larger in the dark edge colour and then smaller in the fill, so
    // they stand out on a rock of similar colour.
    const Rgba8 edge = Shade(fill, -0.7f);
    const Rgba8 glint = Shade(fill, 0.55f);
    switch (pattern) {
        case 1: {  // cross
            const float s = size * 1.05f;
            // Both dark arms are laid before both bright ones. Finishing one arm at a time would
            // leave the second arm's dark edge across the first arm's fill.
            for (float w : {5.2f, 3.0f}) {
                const Rgba8 c = w > 4.0f ? edge : fill;
                canvas.Line({p.x - s, p.y}, {p.x + s, p.y}, w, c);
                canvas.Line({p.x, p.y - s}, {p.x, p.y + s}, w, c);
            }
            break;
        }
        case 2: {  // stripe
            // Rises to the right: a size of 5 runs from 6 left and 3.5 below the centre to 6 right
            // and 3.5 above.
            const Point a{p.x - size * 1.2f, p.y + size * 0.7f};
            const Point b{p.x + size * 1.2f, p.y - size * 0.7f};
            canvas.Line(a, b, 5.6f, edge);
            canvas.Line(a, b, 3.4f, fill);
            break;
        }
        case 3: {  // triangle
            const std::vector<Point> outer =
                paint::StarPoints(p, size * 1.35f, size * 1.35f, 3, -kPi * 0.5f);
            const std::vector<Point> inner =
                paint::StarPoints(p, size * 0.9f, size * 0.9f, 3, -kPi * 0.5f);
            canvas.Polygon(outer, edge);
            canvas.Polygon(inner, fill);
            break;
        }
        case 4:  // ring
            canvas.Ring(p, size * 0.85f, 4.4f, edge);
            canvas.Ring(p, size * 0.85f, 2.4f, fill);
            break;
        case 5: {  // diamond
            const std::vector<Point> outer =
                paint::StarPoints(p, size * 1.25f, size * 1.25f, 4, 0.0f);
            const std::vector<Point> inner =
                paint::StarPoints(p, size * 0.8f, size * 0.8f, 4, 0.0f);
            canvas.Polygon(outer, edge);
            canvas.Polygon(inner, fill);
            canvas.Circle({p.x - size * 0.2f, p.y - size * 0.25f}, size * 0.22f, glint);
            break;
        }
        default:  // dot
            canvas.Circle(p, size * 0.95f, edge);
            canvas.Circle(p, size * 0.7f, fill);
            canvas.Circle({p.x - size * 0.25f, p.y - size * 0.25f}, size * 0.25f, glint);
            break;
    }
}

// ---- light stones ----

std::vector<Point> GemOutline(int pattern, Point c) {
    // Outlines are written around `c` before PaintLight enlarges them by kGemScale, so the
    // diamond's 27 pixels up become about 32 on the card.
    switch (pattern) {
        case 1:  // upright diamond
            return {{c.x, c.y - 27.0f}, {c.x + 19.0f, c.y}, {c.x, c.y + 27.0f}, {c.x - 19.0f, c.y}};
        case 2:  // long hexagonal crystal
            return {{c.x, c.y - 28.0f}, {c.x + 14.0f, c.y - 16.0f}, {c.x + 14.0f, c.y + 16.0f},
                    {c.x, c.y + 28.0f}, {c.x - 14.0f, c.y + 16.0f}, {c.x - 14.0f, c.y - 16.0f}};
        // With y downwards the arc starts at the lower left, passes over the top and ends at the
        // lower right. The jaw points must then go from right to left, or the outline would cross
        // itself.
        case 3: {  // skull: a round crown over a narrower jaw
            std::vector<Point> points =
                paint::ArcPoints({c.x, c.y - 4.0f}, 21.0f, kPi * 0.8f, kPi * 2.2f, 10);
            points.push_back({c.x + 13.0f, c.y + 14.0f});
            points.push_back({c.x + 11.0f, c.y + 23.0f});
            points.push_back({c.x - 11.0f, c.y + 23.0f});
            points.push_back({c.x - 13.0f, c.y + 14.0f});
            return points;
        }
        case 4:  // star
            return paint::StarPoints(c, 27.0f, 13.0f, 5, -kPi * 0.5f);
        case 5:  // triangle
            return paint::StarPoints({c.x, c.y + 3.0f}, 27.0f, 27.0f, 3, -kPi * 0.5f);
        default:  // round brilliant
            return paint::StarPoints(c, 24.0f, 24.0f, 8, kPi / 8.0f);
    }
}

}  // namespace

void PaintStone(Canvas& canvas, const Stone& stone, Rgba8 base, Rgba8 light, Rng& rng) {
    // At least four corners, which also keeps the step below from dividing by zero.
    const int n = std::max(4, stone.corners);
    const float step = 2.0f * kPi / static_cast<float>(n);
    const float phase = rng.Range(0.0f, step);
    std::vector<Point> outline;
    outline.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // A corner strays at most a fifth of a step, so neighbours stay at least 0.6 of a step
        // apart and keep their order round the stone. With seven corners the step is about 51
        // degrees and the stray about 10.
        const float a = phase + step * static_cast<float>(i) + rng.Range(-0.2f, 0.2f) * step;
        // Roughness only pulls corners inwards: 0.2 gives factors from 0.8 to 1, so the stone
        // never leaves its ellipse.
        const float k = 1.0f - rng.Range(0.0f, stone.roughness);
        outline.push_back({stone.centre.x + stone.rx * k * std::cos(a),
                           stone.centre.y + stone.ry * k * std::sin(a)});
    }
    // The facets meet at a peak pushed towards the light, as on a rounded lump.
    const Point peak{stone.centre.x + kLight.x * stone.rx * 0.3f,
                     stone.centre.y + kLight.y * stone.ry * 0.3f};
    canvas.Polygon(outline, Shade(base, -0.2f));
    for (int i = 0; i < n; ++i) {
        const Point a = outline[static_cast<std::size_t>(i)];
        const Point b = outline[static_cast<std::size_t>((i + 1) % n)];
        // Dividing by the radii treats the ellipse as a circle, so flat stones shade like round
        // ones. Both radii must therefore be non-zero.
        const Point normal = Normalised({((a.x + b.x) * 0.5f - stone.centre.x) / stone.rx,
                                         ((a.y + b.y) * 0.5f - stone.centre.y) / stone.ry});
        canvas.Polygon({peak, a, b}, FacetColour(base, light, normal));
    }
    // The closed outline goes on last, over the outer edges of the facets.
    canvas.Polyline(outline, 1.5f, Shade(base, -0.62f), true);
}

void PaintRock(Canvas& canvas, const PictureStyle& style) {
    // The seed comes from the whole style, so equal styles give the same stones and a changed
    // colour or pattern gives others.
    Rng rng(SeedOf(style));
    const Rgba8 base = ToRgba(style.base);
    const Rgba8 accent = ToRgba(style.accent);
    // Some of the accent goes into the light colour, so it tints even the patterns that are not
    // handed the accent itself.
    const Rgba8 light = Mix(Shade(base, 0.45f), accent, 0.35f);
    // Brings any pattern into 0..5. C++ keeps the sign of a remainder, hence the added 6: -1
    // becomes 5, and 7 becomes 1.
    switch (((style.pattern % 6) + 6) % 6) {
        case 1:
            PaintMound(canvas, base, light, accent, rng);
            break;
        case 2:
            PaintBlock(canvas, base, light, rng);
            break;
        case 3:
            PaintShards(canvas, base, light, rng);
            break;
        case 4:
            PaintCracked(canvas, base, light, accent, rng);
            break;
        case 5:
            PaintPlates(canvas, base, light, accent);
            break;
        default:
            PaintPile(canvas, base, light, rng);
            break;
    }
}

void PaintOre(Canvas& canvas, const PictureStyle& style) {
    // The rock is seeded by its colour alone: ores on one rock differ only by their specks.
    PictureStyle rock;
    // Fields not set here keep their defaults, so the accent, pattern and glow of the real style
    // do not reach the seed.
    rock.motif = "ore";
    rock.base = style.base;
    Rng rng(SeedOf(rock));
    const Rgba8 base = ToRgba(style.base);
    const Rgba8 accent = ToRgba(style.accent);
    PaintShadow(canvas, {48.0f, 93.0f}, 36.0f, 7.0f);
    // The light colour comes from the base alone; using the accent would recolour the rock from
    // ore to ore.
    PaintStone(canvas, {{48.0f, 61.0f}, 35.0f, 32.0f, 9, 0.1f}, base, Shade(base, 0.4f), rng);
    // Offsets from the rock's centre at (48, 61), fixed so that the specks sit in the same places
    // on every ore.
    constexpr std::array<Point, 7> kSpecks{{{-17.0f, -14.0f},
                                            {5.0f, -20.0f},
                                            {19.0f, -3.0f},
                                            {-3.0f, 0.0f},
                                            {-19.0f, 11.0f},
                                            {4.0f, 19.0f},
                                            {21.0f, 16.0f}}};
    const int pattern = ((style.pattern % 6) + 6) % 6;
    for (std::size_t i = 0; i < kSpecks.size(); ++i) {
        const float size = (i % 3 == 0) ? 6.2f : 5.0f;
        PaintSpeck(canvas, pattern, {48.0f + kSpecks[i].x, 61.0f + kSpecks[i].y}, size, accent);
    }
}

void PaintLight(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 base = ToRgba(style.base);
    const Rgba8 accent = ToRgba(style.accent);
    // Clamped so that the sums below stay in range: at 4 the halo reaches 56 pixels and its
    // strength 0.95.
    const float glow = static_cast<float>(std::clamp(style.glow, 0, 4));
    const Point c{48.0f, 58.0f};
    const int pattern = ((style.pattern % 6) + 6) % 6;

    canvas.Glow(c, 32.0f + glow * 6.0f, Faded(accent, 0.35f + glow * 0.15f));
    // Rays appear from level 2. They are turned by half a step (22.5 degrees), so none points
    // straight up or sideways, and they grow from 42 to 48 pixels at level 4.
    if (glow >= 2.0f) {
        const int rays = 8;
        for (int i = 0; i < rays; ++i) {
            const float a = kPi * 2.0f * static_cast<float>(i) / static_cast<float>(rays) +
                            kPi / static_cast<float>(rays);
            const float r0 = 34.0f;
            const float r1 = 36.0f + glow * 3.0f;
            canvas.Line({c.x + r0 * std::cos(a), c.y + r0 * std::sin(a)},
                        {c.x + r1 * std::cos(a), c.y + r1 * std::sin(a)}, 2.2f,
                        Faded(accent, 0.25f + glow * 0.1f));
        }
    }
    PaintShadow(canvas, {48.0f, 98.0f}, 24.0f, 5.0f);
    const float bright = 0.1f + glow * 0.1f;
    const Rgba8 gem = Mix(base, accent, bright);
    const Rgba8 shine = Mix(accent, {255, 255, 255, 255}, 0.2f + glow * 0.1f);
    std::vector<Point> outline = GemOutline(pattern, c);
    for (Point& p : outline) {
        // Grows about `c`, so the gem stays centred in its halo.
        p = {c.x + (p.x - c.x) * kGemScale, c.y + (p.y - c.y) * kGemScale};
    }
    PaintFaceted(canvas, outline, pattern == 3 ? Point{c.x, c.y + 2.0f} : c, 0.5f, gem, shine,
                 Mix(gem, shine, 0.6f));
    canvas.Polyline(outline, 1.6f, Shade(base, -0.6f), true);
    if (pattern == 3) {
        // Eye sockets that glow from within, nose and teeth.
        const float k = kGemScale;
        // Takes offsets in the outline's unscaled units and enlarges them alike, so the face stays
        // fitted to the skull: teeth ending at 23 meet the jaw's lower edge, also written at 23.
        auto at = [&](float x, float y) { return Point{c.x + x * k, c.y + y * k}; };
        for (float side : {-1.0f, 1.0f}) {
            const Point eye = at(side * 8.5f, 2.0f);
            canvas.Ellipse(eye, 6.0f * k, 5.5f * k, Shade(base, -0.7f));
            canvas.Circle(eye, 2.2f * k, Mix(accent, {255, 255, 255, 255}, 0.5f));
        }
        canvas.Polygon({at(0.0f, 9.0f), at(3.0f, 14.0f), at(-3.0f, 14.0f)}, Shade(base, -0.7f));
        for (float x : {-6.0f, 0.0f, 6.0f}) {
            canvas.Line(at(x, 18.0f), at(x, 23.0f), 1.4f, Shade(base, -0.6f));
        }
    }
    PaintSparkle(canvas, {c.x - 11.0f, c.y - 15.0f}, 4.0f + glow);
}

void PaintAir(Canvas& canvas, const PictureStyle& style) {
    const Rgba8 accent = ToRgba(style.accent);
    canvas.RoundedBoxOutline({11.0f, 12.0f, 85.0f, 106.0f}, 8.0f, 1.2f, Faded(accent, 0.3f));
    for (int i = 0; i < 4; ++i) {
        const float y0 = 32.0f + static_cast<float>(i) * 18.0f;
        // Every other gust starts and ends 8 pixels further right.
        const float x0 = (i % 2 == 0) ? 18.0f : 26.0f;
        const float x1 = (i % 2 == 0) ? 70.0f : 78.0f;
        std::vector<Point> line;
        for (int k = 0; k <= 16; ++k) {
            const float t = static_cast<float>(k) / 16.0f;
            const float x = x0 + (x1 - x0) * t;
            // One full wave per gust; the index shifts its phase so the gusts do not run parallel.
            line.push_back({x, y0 + 3.0f * std::sin(t * kPi * 2.0f + static_cast<float>(i))});
        }
        // A curl at the end of every other gust.
        if (i % 2 == 0) {
            const Point end = line.back();
            // The arc's centre is 5 above the gust's end and its first angle points down, so it
            // starts exactly at that end. It then turns right, up and back to the left through 252
            // degrees.
            const std::vector<Point> curl =
                paint::ArcPoints({end.x, end.y - 5.0f}, 5.0f, kPi * 0.5f, -kPi * 0.9f, 8);
            line.insert(line.end(), curl.begin(), curl.end());
        }
        canvas.Polyline(line, 2.2f, Faded(accent, 0.55f));
    }
}

}  // namespace game::art
