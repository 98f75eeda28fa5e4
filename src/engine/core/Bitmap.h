#pragma once
// A picture in memory: straight (not premultiplied) RGBA, 8 bits a channel, rows top first.

#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Rgba8 At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgba8 c) { pixels_[Index(x, y)] = c; }
    /// Alpha-blends `c` over the pixel; ignores points outside the picture.
    void Blend(int x, int y, Rgba8 c);

    const std::vector<Rgba8>& pixels() const { return pixels_; }
    std::vector<Rgba8>& pixels() { return pixels_; }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine
