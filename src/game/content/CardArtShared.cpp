// Helpers every motif painter shares: the picture's seed, ground shadows and inked shapes.

#include <algorithm>

#include "game/content/CardArtMotifs.h"

namespace game::art {

using engine::Rgba8;
using paint::Box;
using paint::Canvas;
using paint::Point;

// Xor, then multiply, for each value in turn, so order counts: swapping base and accent gives
// another seed. Changing the order or the fields redraws every seeded picture.
std::uint32_t SeedOf(const PictureStyle& style) {
    std::uint32_t h = 2166136261u;
    auto mix = [&h](std::uint32_t v) {
        h ^= v;
        h *= 16777619u;
    };
    for (char ch : style.motif) {
        // Plain char may be signed; the cast makes bytes above 127 give the same seed on every
        // platform.
        mix(static_cast<std::uint8_t>(ch));
    }
    for (std::uint8_t v : {style.base.r, style.base.g, style.base.b, style.accent.r, style.accent.g,
                           style.accent.b}) {
        mix(v);
    }
    mix(static_cast<std::uint32_t>(style.pattern));
    mix(static_cast<std::uint32_t>(style.glow));
    mix(static_cast<std::uint32_t>(style.dots));
    return h;
}

void PaintShadow(Canvas& canvas, Point centre, float rx, float ry) {
    canvas.Ellipse(centre, rx, ry, {0, 0, 0, 60});
    canvas.Ellipse(centre, rx * 0.7f, ry * 0.6f, {0, 0, 0, 40});
}

void Inked(Canvas& canvas, const std::vector<Point>& points, Rgba8 fill, float ink) {
    canvas.Polygon(points, fill);
    canvas.Polyline(points, ink, kInk, true);
}

void InkedBox(Canvas& canvas, Box box, float radius, Rgba8 fill, float ink) {
    canvas.RoundedBox(box, radius, kInk);
    // The ink lies inside the box, so its outer size stays as given. The corner radius shrinks
    // with it, but not below zero.
    canvas.RoundedBox({box.x0 + ink, box.y0 + ink, box.x1 - ink, box.y1 - ink},
                      std::max(0.0f, radius - ink), fill);
}

void InkedCircle(Canvas& canvas, Point c, float r, Rgba8 fill, float ink) {
    canvas.Circle(c, r, kInk);
    canvas.Circle(c, r - ink, fill);
}

}  // namespace game::art
