#pragma once
// Small 2D drawing primitives over a bitmap, anti-aliased by signed distance: each pixel is
// covered by how far its centre lies inside the shape, so edges stay smooth at phone size.

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Bitmap.h"

namespace game::paint {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

/// An axis-aligned box in pixels, corners at (x0, y0) top left and (x1, y1) bottom right.
struct Box {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
};

/// `a` blended towards `b` by t in 0..1, alpha included.
engine::Rgba8 Mix(engine::Rgba8 a, engine::Rgba8 b, float t);
/// Towards white for amount > 0, towards black for amount < 0 (amount in -1..1).
engine::Rgba8 Shade(engine::Rgba8 c, float amount);
/// The colour with its alpha multiplied by `factor`.
engine::Rgba8 Faded(engine::Rgba8 c, float factor);

class Canvas {
public:
    Canvas(int width, int height, engine::Rgba8 fill = {});

    int width() const { return bitmap_.width(); }
    int height() const { return bitmap_.height(); }
    const engine::Bitmap& bitmap() const { return bitmap_; }
    engine::Bitmap Take() && { return std::move(bitmap_); }

    /// From now on points and lengths are in picture units, `scale` pixels each, with the
    /// picture's (0, 0) at `origin` in pixels: the same painting at another size.
    void SetView(Point origin, float scale);

    void RoundedBox(Box box, float radius, engine::Rgba8 c);
    void RoundedBoxOutline(Box box, float radius, float thickness, engine::Rgba8 c);
    /// A rounded box filled with a top-to-bottom gradient.
    void RoundedBoxGradient(Box box, float radius, engine::Rgba8 top, engine::Rgba8 bottom);
    void Circle(Point centre, float radius, engine::Rgba8 c);
    void Ring(Point centre, float radius, float thickness, engine::Rgba8 c);
    void Ellipse(Point centre, float rx, float ry, engine::Rgba8 c);
    /// Any simple polygon (convex or not), points in either winding.
    void Polygon(std::span<const Point> points, engine::Rgba8 c);
    void Polygon(std::initializer_list<Point> points, engine::Rgba8 c);
    /// A line with round caps.
    void Line(Point a, Point b, float thickness, engine::Rgba8 c);
    /// Connected segments painted as one shape, so translucent joins do not darken.
    void Polyline(std::span<const Point> points, float thickness, engine::Rgba8 c,
                  bool closed = false);
    /// A soft radial light: full `c` at the centre fading to nothing at `radius`.
    void Glow(Point centre, float radius, engine::Rgba8 c);
    /// Blends what `shader` returns over every pixel of `box`, for patterns and soft fills.
    void Pattern(Box box, const std::function<engine::Rgba8(Point)>& shader);
    /// Makes everything outside the rounded box transparent (anti-aliased at its edge).
    void ClipToRoundedBox(Box box, float radius);

private:
    Point ToPixels(Point p) const { return {origin_.x + p.x * scale_, origin_.y + p.y * scale_}; }
    float ToPixels(float length) const { return length * scale_; }
    Box ToPixels(Box b) const;

    engine::Bitmap bitmap_;
    Point origin_;
    float scale_ = 1.0f;
};

/// Signed distance from `p` to a rounded box: negative inside.
float RoundedBoxDistance(Point p, Box box, float radius);
/// 0 at or below `edge0`, 1 at or above `edge1`, smooth in between.
float SmoothStep(float edge0, float edge1, float x);

/// Points of a circular arc, angles in radians (0 = right, growing clockwise on screen).
std::vector<Point> ArcPoints(Point centre, float radius, float from, float to, int steps);
/// A regular polygon (or star when inner radius differs) around `centre`.
std::vector<Point> StarPoints(Point centre, float outer, float inner, int corners, float rotation);

}  // namespace game::paint
