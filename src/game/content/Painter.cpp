/*
 * Paints antialiased shapes into a bitmap. Most Canvas methods convert their geometry to pixels,
 * walk the pixels around the shape's box, turn a signed distance at each pixel centre (negative
 * inside) into a coverage from 0 to 1, and blend the colour by it. Polygons and lines take their
 * distances from an EdgeField filled beforehand, while glows and patterns set the strength without
 * one. The view is applied as each shape is drawn, so SetView has to come before the shapes it is
 * meant for and leaves earlier pixels alone.
 */
#include "game/content/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace game::paint {

namespace {

using engine::Bitmap;
using engine::Rgba8;

// The half added before the truncating cast rounds to nearest: 127.6 becomes 128.1 and then 128.
// Clamping first keeps the sum at 255.5 or less, which still fits a byte once truncated.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

// Spreads an edge over one pixel: a centre half a pixel or more inside is fully covered, one on
// the edge is half covered, and one 0.25 outside gets 0.25.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

Point CentreOf(int x, int y) {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

/// Distance from p to the segment ab.
float SegmentDistance(Point p, Point a, Point b) {
    const float abx = b.x - a.x;
    const float aby = b.y - a.y;
    const float apx = p.x - a.x;
    const float apy = p.y - a.y;
    const float len2 = abx * abx + aby * aby;
    // `t` is the place of p's projection along ab, clamped so that the ends answer for points
    // beyond them. When a equals b there is no direction to divide by, and t = 0 gives the
    // distance to that single point, which Polyline uses for dots.
    const float t = len2 > 0.0f ? std::clamp((apx * abx + apy * aby) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(apx - abx * t, apy - aby * t);
}

/// The pixels a box touches (with a pixel to spare), clamped to the picture.
struct PixelRect {
    // Both corners are inclusive, hence the + 1 in width and height. The defaults describe an
    // empty rectangle, with -1 below 0 and a width of 0.
    int x0 = 0;
    int y0 = 0;
    int x1 = -1;
    int y1 = -1;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
    bool empty() const { return x1 < x0 || y1 < y0; }
};

// A side from 2.3 to 5.6 yields pixels 1 to 7, room enough for the soft edge. For a box well off
// the picture, clamping leaves the end before the start, so loops over the result do not run.
PixelRect PixelsOf(const Bitmap& bitmap, Box box) {
    return {std::max(0, static_cast<int>(std::floor(box.x0 - 1.0f))),
            std::max(0, static_cast<int>(std::floor(box.y0 - 1.0f))),
            std::min(bitmap.width() - 1, static_cast<int>(std::ceil(box.x1 + 1.0f))),
            std::min(bitmap.height() - 1, static_cast<int>(std::ceil(box.y1 + 1.0f)))};
}

/// Straight-alpha "over", with fast paths for opaque source or destination.
void BlendOver(Rgba8& d, Rgba8 s) {
    if (s.a == 0) {
        return;
    }
    if (s.a == 255) {
        d = s;
        return;
    }
    if (d.a == 255) {
        // Over an opaque pixel the result stays opaque, so integers are enough; the 127 rounds the
        // division. Source 100 over 200 at alpha 51 gives (5100 + 40800 + 127) / 255 = 180.
        const int a = s.a;
        auto mix = [a](int src, int dst) {
            return static_cast<std::uint8_t>((src * a + dst * (255 - a) + 127) / 255);
        };
        d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255};
        return;
    }
    // Each colour is weighted by its share of the resulting alpha. `out` cannot be zero here
    // because a source alpha of 0 has already returned. Over a fully transparent pixel `da` is 0,
    // so the source colour comes through undimmed by whatever colour was stored there.
    const float sa = static_cast<float>(s.a) / 255.0f;
    const float da = static_cast<float>(d.a) / 255.0f * (1.0f - sa);
    const float out = sa + da;
    auto mix = [&](std::uint8_t src, std::uint8_t dst) {
        return Channel((static_cast<float>(src) * sa + static_cast<float>(dst) * da) / out);
    };
    d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), Channel(out * 255.0f)};
}

// Coverage acts by scaling the colour's alpha. The index is not checked against the picture, so x
// and y must come from a rectangle clamped by PixelsOf, as they do in the loops below.
void BlendCovered(Bitmap& bitmap, int x, int y, Rgba8 c, float cover) {
    if (cover <= 0.0f) {
        return;
    }
    const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width()) +
                          static_cast<std::size_t>(x);
    BlendOver(bitmap.pixels()[i], cover >= 1.0f ? c : Faded(c, cover));
}

/// Calls paint(x, y, centre) for every pixel whose centre may lie within `box`.
template <typename PaintPixel>
void ForPixels(const Bitmap& bitmap, Box box, PaintPixel paint) {
    const PixelRect r = PixelsOf(bitmap, box);
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            paint(x, y, CentreOf(x, y));
        }
    }
}

/// Blends `c` over every pixel by the coverage the signed distance gives.
template <typename Distance>
void FillShape(Bitmap& bitmap, Box box, Rgba8 c, Distance distance) {
    ForPixels(bitmap, box,
              [&](int x, int y, Point p) { BlendCovered(bitmap, x, y, c, Coverage(distance(p))); });
}

// Needs at least one point, since the box starts from points[0]; both callers return early on an
// empty shape.
Box BoundsOf(std::span<const Point> points, float pad) {
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    return {box.x0 - pad, box.y0 - pad, box.x1 + pad, box.y1 + pad};
}

/// The distance to the nearest of a set of segments over a rectangle of pixels. Each segment
/// visits only the pixels within `reach` of it, so an outline costs its length, not its area.
class EdgeField {
public:
    // Every slot starts at `reach`, so pixels that no segment visits report exactly that distance.
    // The caller has to choose a reach at which coverage is already settled at 0 or 1.
    EdgeField(PixelRect rect, float reach)
        : rect_(rect),
          reach_(reach),
          distance_(
              static_cast<std::size_t>(rect.width()) * static_cast<std::size_t>(rect.height()),
              reach) {}

    // Clamping to the rectangle keeps Slot within the vector. Taking the minimum makes the order
    // of segments irrelevant.
    void Add(Point a, Point b) {
        const int x0 = std::max(rect_.x0, Floor(std::min(a.x, b.x) - reach_));
        const int x1 = std::min(rect_.x1, Ceil(std::max(a.x, b.x) + reach_));
        const int y0 = std::max(rect_.y0, Floor(std::min(a.y, b.y) - reach_));
        const int y1 = std::min(rect_.y1, Ceil(std::max(a.y, b.y) + reach_));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                float& d = Slot(x, y);
                d = std::min(d, SegmentDistance(CentreOf(x, y), a, b));
            }
        }
    }

    float DistanceAt(int x, int y) const { return distance_[Index(x, y)]; }

private:
    static int Floor(float v) { return static_cast<int>(std::floor(v)); }
    static int Ceil(float v) { return static_cast<int>(std::ceil(v)); }
    // Takes picture coordinates that must lie inside the rectangle. With a corner at (10, 20) and
    // a width of 5, pixel (12, 21) is slot 1 * 5 + 2 = 7.
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y - rect_.y0) * static_cast<std::size_t>(rect_.width()) +
               static_cast<std::size_t>(x - rect_.x0);
    }
    float& Slot(int x, int y) { return distance_[Index(x, y)]; }

    PixelRect rect_;
    float reach_;
    std::vector<float> distance_;
};

}  // namespace

// Symmetry folds the point into one quadrant, where (qx, qy) is its offset from the centre of the
// corner's circle. The first term measures points beyond that centre, the second those deeper
// inside. For a box from 0 to 10 with radius 2, point (12, 5) gives q = (4, -3) and a distance of
// 4 + 0 - 2 = 2; the middle (5, 5) gives 0 - 3 - 2 = -5.
float RoundedBoxDistance(Point p, Box box, float radius) {
    const float cx = (box.x0 + box.x1) * 0.5f;
    const float cy = (box.y0 + box.y1) * 0.5f;
    const float hx = (box.x1 - box.x0) * 0.5f;
    const float hy = (box.y1 - box.y0) * 0.5f;
    // A radius larger than half the shorter side would make the corner circles overlap, so it is
    // cut to that.
    const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    const float qx = std::abs(p.x - cx) - hx + r;
    const float qy = std::abs(p.y - cy) - hy + r;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Eases from 0 at edge0 to 1 at edge1 and is flat beyond both: for edges 0 and 10, x = 2.5 gives t
// = 0.25 and 0.0625 * 2.5 = 0.156. The edges must differ, as their difference is the divisor;
// passing them in descending order reverses the ramp.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Alpha is interpolated along with the colours, and `t` outside 0 to 1 gives one of the two ends.
Rgba8 Mix(Rgba8 a, Rgba8 b, float t) {
    const float u = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [u](std::uint8_t x, std::uint8_t y) {
        return Channel(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * u);
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// Positive amounts move towards white, negative ones towards black. The target borrows c's alpha
// so that Mix leaves transparency unchanged. A channel of 100 becomes 178 at 0.5 and 75 at -0.25.
Rgba8 Shade(Rgba8 c, float amount) {
    const Rgba8 target = amount >= 0.0f ? Rgba8{255, 255, 255, c.a} : Rgba8{0, 0, 0, c.a};
    return Mix(c, target, std::abs(amount));
}

// Only alpha changes, because colours are stored unmultiplied: alpha 200 at 0.25 becomes 50.
Rgba8 Faded(Rgba8 c, float factor) {
    c.a = Channel(static_cast<float>(c.a) * std::clamp(factor, 0.0f, 1.0f));
    return c;
}

Canvas::Canvas(int width, int height, Rgba8 fill) : bitmap_(width, height, fill) {}

// Pattern divides by the scale to get back to picture units, so it must not be zero.
void Canvas::SetView(Point origin, float scale) {
    origin_ = origin;
    scale_ = scale;
}

Box Canvas::ToPixels(Box b) const {
    const Point topLeft = ToPixels(Point{b.x0, b.y0});
    const Point bottomRight = ToPixels(Point{b.x1, b.y1});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void Canvas::RoundedBox(Box box, float radius, Rgba8 c) {
    // The parameters are overwritten with their pixel values before the lambda captures them by
    // reference, so the distances are in pixels, the unit Coverage expects.
    box = ToPixels(box);
    radius = ToPixels(radius);
    FillShape(bitmap_, box, c, [&](Point p) { return RoundedBoxDistance(p, box, radius); });
}

void Canvas::RoundedBoxOutline(Box box, float radius, float thickness, Rgba8 c) {
    box = ToPixels(box);
    radius = ToPixels(radius);
    thickness = ToPixels(thickness);
    // The band of the given thickness just inside the box's edge. Away from the corners
    // only the strips along the sides can be touched, so the middle is skipped.
    const float half = thickness * 0.5f;
    // The outline is drawn around its own centre line. With thickness 4 and radius 10, a box from
    // 0 to 100 gets a centre line from 2 to 98 with radius 8, and everything within 2 of it is
    // painted, which is the strip from 0 to 4 inside the edge.
    const Box middle{box.x0 + half, box.y0 + half, box.x1 - half, box.y1 - half};
    const float r = std::max(0.0f, radius - half);
    const float reach = thickness + radius + 1.0f;
    const PixelRect rect = PixelsOf(bitmap_, box);
    for (int y = rect.y0; y <= rect.y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const bool nearEnd = py < box.y0 + reach || py > box.y1 - reach;
        for (int x = rect.x0; x <= rect.x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            if (!nearEnd && px > box.x0 + reach && px < box.x1 - reach) {
                // Jumps to just before the right-hand strip; the loop's increment then moves on to
                // the next pixel. The max keeps x from going back: if box.x1 - reach is 85.9,
                // pixel 85 is still in the middle, and without it x would return to 84 again and
                // again.
                x = std::max(x, static_cast<int>(box.x1 - reach) - 1);
                continue;
            }
            const float d = std::abs(RoundedBoxDistance({px, py}, middle, r)) - half;
            BlendCovered(bitmap_, x, y, c, Coverage(d));
        }
    }
}

void Canvas::RoundedBoxGradient(Box box, float radius, Rgba8 top, Rgba8 bottom) {
    box = ToPixels(box);
    radius = ToPixels(radius);
    // A flat box would otherwise divide by zero in the mix below.
    const float span = std::max(1.0f, box.y1 - box.y0);
    const PixelRect rect = PixelsOf(bitmap_, box);
    for (int y = rect.y0; y <= rect.y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The colour depends only on the row, so it is mixed once per row. For a box from 10 to
        // 30, row 19 has its centre at 19.5 and takes 9.5 / 20 = 0.475 of the way to `bottom`. Mix
        // clamps the spare rows outside the box.
        const Rgba8 c = Mix(top, bottom, (py - box.y0) / span);
        for (int x = rect.x0; x <= rect.x1; ++x) {
            const float d = RoundedBoxDistance({static_cast<float>(x) + 0.5f, py}, box, radius);
            BlendCovered(bitmap_, x, y, c, Coverage(d));
        }
    }
}

void Canvas::Circle(Point centre, float radius, Rgba8 c) {
    centre = ToPixels(centre);
    radius = ToPixels(radius);
    const Box box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    FillShape(bitmap_, box, c,
              [&](Point p) { return Length(p.x - centre.x, p.y - centre.y) - radius; });
}

void Canvas::Ring(Point centre, float radius, float thickness, Rgba8 c) {
    centre = ToPixels(centre);
    radius = ToPixels(radius);
    thickness = ToPixels(thickness);
    // The thickness straddles the radius, half on each side, unlike RoundedBoxOutline, which stays
    // inside its box: radius 10 with thickness 4 covers 8 to 12.
    const float outer = radius + thickness * 0.5f;
    const Box box{centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer};
    FillShape(bitmap_, box, c, [&](Point p) {
        return std::abs(Length(p.x - centre.x, p.y - centre.y) - radius) - thickness * 0.5f;
    });
}

void Canvas::Ellipse(Point centre, float rx, float ry, Rgba8 c) {
    centre = ToPixels(centre);
    rx = ToPixels(rx);
    ry = ToPixels(ry);
    const Box box{centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry};
    // Both radii are divisors below and must not be zero. With radii 20 and 10, a point 30 along
    // the longer axis has k = 1.5 and a distance of 5 where the true one is 10, so the edge is
    // softer at the ends of the longer axis.
    const float scale = std::min(rx, ry);
    FillShape(bitmap_, box, c, [&](Point p) {
        // Distance in the unit circle, scaled back by the shorter axis: close enough
        // for the soft, round shapes painted with it.
        const float k = Length((p.x - centre.x) / rx, (p.y - centre.y) / ry);
        return (k - 1.0f) * scale;
    });
}

void Canvas::Polygon(std::span<const Point> shape, Rgba8 c) {
    if (shape.size() < 3) {
        return;
    }
    std::vector<Point> points(shape.begin(), shape.end());
    for (Point& p : points) {
        p = ToPixels(p);
    }
    const PixelRect rect = PixelsOf(bitmap_, BoundsOf(points, 1.0f));
    if (rect.empty()) {
        return;
    }
    // Exact distances only near the edges; inside or outside from scanline crossings
    // (even-odd rule).
    EdgeField edges(rect, 1.0f);
    const std::size_t n = points.size();
    // `j` trails `i` by one and starts at the last point, so the first edge added is the one that
    // closes the shape.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        edges.Add(points[j], points[i]);
    }
    std::vector<float> crossings;
    for (int y = rect.y0; y <= rect.y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        crossings.clear();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point a = points[i];
            const Point b = points[j];
            // An end lying exactly on the row's centre line counts as not below it, so an outline
            // that passes through a vertex crosses once, not twice. Horizontal edges never pass
            // the test, which also keeps the divisor b.y - a.y from being zero.
            if ((a.y > py) != (b.y > py)) {
                crossings.push_back(a.x + (b.x - a.x) * (py - a.y) / (b.y - a.y));
            }
        }
        // The sweep below goes from left to right and uses each crossing once, so they have to be
        // in order.
        std::sort(crossings.begin(), crossings.end());
        std::size_t next = 0;
        bool inside = false;
        for (int x = rect.x0; x <= rect.x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            // Each crossing passed flips the state. Those left of the rectangle are all used up at
            // its first pixel, so `inside` is right from the start.
            while (next < crossings.size() && crossings[next] <= px) {
                inside = !inside;
                ++next;
            }
            // Pixels that no edge reached hold 1, which gives coverage 0 outside and, negated,
            // full coverage inside.
            const float d = edges.DistanceAt(x, y);
            BlendCovered(bitmap_, x, y, c, Coverage(inside ? -d : d));
        }
    }
}

void Canvas::Polygon(std::initializer_list<Point> points, Rgba8 c) {
    Polygon(std::span<const Point>(points.begin(), points.size()), c);
}

void Canvas::Line(Point a, Point b, float thickness, Rgba8 c) {
    const Point both[] = {a, b};
    Polyline(both, thickness, c);
}

void Canvas::Polyline(std::span<const Point> shape, float thickness, Rgba8 c, bool closed) {
    if (shape.empty()) {
        return;
    }
    std::vector<Point> points(shape.begin(), shape.end());
    for (Point& p : points) {
        p = ToPixels(p);
    }
    const float half = ToPixels(thickness) * 0.5f;
    const PixelRect rect = PixelsOf(bitmap_, BoundsOf(points, half + 1.0f));
    if (rect.empty()) {
        return;
    }
    // A pixel out of reach of all segments keeps half + 1, so subtracting `half` leaves 1 and a
    // coverage of 0.
    EdgeField field(rect, half + 1.0f);
    // The zero-length segment lets a single point come out as a round dot; with more points it
    // adds nothing the first segment does not cover.
    field.Add(points[0], points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) {
        field.Add(points[i - 1], points[i]);
    }
    // With two points the closing segment would only repeat the one already added.
    if (closed && points.size() > 2) {
        field.Add(points.back(), points.front());
    }
    // The segments are merged into one field before anything is blended, so a translucent line
    // does not build up where its segments meet or cross.
    for (int y = rect.y0; y <= rect.y1; ++y) {
        for (int x = rect.x0; x <= rect.x1; ++x) {
            BlendCovered(bitmap_, x, y, c, Coverage(field.DistanceAt(x, y) - half));
        }
    }
}

void Canvas::Glow(Point centre, float radius, Rgba8 c) {
    // The radius is a divisor in the falloff below.
    if (radius <= 0.0f) {
        return;
    }
    centre = ToPixels(centre);
    radius = ToPixels(radius);
    const Box box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    ForPixels(bitmap_, box, [&](int x, int y, Point p) {
        // `t` falls from 1 at the centre to 0 at the radius, and squaring it fades the rim gently:
        // halfway out a quarter of the colour's alpha is left.
        const float t = 1.0f - Length(p.x - centre.x, p.y - centre.y) / radius;
        if (t > 0.0f) {
            BlendCovered(bitmap_, x, y, c, t * t);
        }
    });
}

void Canvas::Pattern(Box area, const std::function<Rgba8(Point)>& shader) {
    const Box box = ToPixels(area);
    ForPixels(bitmap_, box, [&](int x, int y, Point p) {
        // ForPixels also visits spare pixels around the box, so centres outside it are dropped
        // here. The test is all or nothing, which gives a pattern hard edges; the strength inside
        // comes from the alpha the shader returns.
        if (p.x >= box.x0 && p.x <= box.x1 && p.y >= box.y0 && p.y <= box.y1) {
            // The shader speaks picture units, as the painters do.
            const Point at{(p.x - origin_.x) / scale_, (p.y - origin_.y) / scale_};
            BlendCovered(bitmap_, x, y, shader(at), 1.0f);
        }
    });
}

// Works on the pixels already there, so it belongs after the painting it should trim; later shapes
// are not held to the box. Calling it twice with the same box fades the partly covered edge pixels
// twice.
void Canvas::ClipToRoundedBox(Box box, float radius) {
    box = ToPixels(box);
    radius = ToPixels(radius);
    // These bounds are already in pixels and take in the whole picture, because pixels far from
    // the box must be reset as well.
    const Box all{0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())};
    ForPixels(bitmap_, all, [&](int x, int y, Point p) {
        const float cover = Coverage(RoundedBoxDistance(p, box, radius));
        if (cover < 1.0f) {
            bitmap_.Set(x, y, cover > 0.0f ? Faded(bitmap_.At(x, y), cover) : Rgba8{});
        }
    });
}

// Includes both ends, so `steps` spans give steps + 1 points: from 0 to pi in 4 steps yields five
// points, pi / 4 apart. Angles are in radians, and fewer than one step counts as one.
std::vector<Point> ArcPoints(Point centre, float radius, float from, float to, int steps) {
    std::vector<Point> points;
    const int n = std::max(1, steps);
    points.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

// The first point lies at the angle `rotation`, and fewer than three corners count as three. Five
// corners with differing radii give ten points 36 degrees apart, even ones on `outer` and odd ones
// on `inner`. Exactly equal radii give a plain regular polygon with one point per corner.
std::vector<Point> StarPoints(Point centre, float outer, float inner, int corners, float rotation) {
    std::vector<Point> points;
    const int n = std::max(3, corners);
    const bool star = inner != outer;
    const int count = star ? n * 2 : n;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float a = rotation + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                       static_cast<float>(count);
        const float r = star && i % 2 == 1 ? inner : outer;
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return points;
}

}  // namespace game::paint
