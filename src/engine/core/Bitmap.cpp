/*
 * Builds a picture filled with one colour, treating a negative size as zero, and blends
 * straight-alpha colours over single pixels.
 */
#include "engine/core/Bitmap.h"

namespace engine {

Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Bitmap::Blend(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a == 0) {
        return;
    }
    Rgba8& d = pixels_[Index(x, y)];
    const int sa = c.a;
    const int da = d.a * (255 - sa) / 255;
    const int outA = sa + da;
    if (outA == 0) {
        d = {};
        return;
    }
    // Dividing by the resulting alpha keeps colours straight: red 200 at alpha 128 over a clear
    // pixel gives 200 * 128 / 128 = 200.
    auto mix = [&](int s, int dst) {
        return static_cast<std::uint8_t>((s * sa + dst * da) / outA);
    };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<std::uint8_t>(outA)};
}

}  // namespace engine
