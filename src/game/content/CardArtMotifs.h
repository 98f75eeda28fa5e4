#pragma once
// The painters of the card faces, one per motif, shared layout and a seeded noise source.
// Each draws its picture over a face whose background and frame are already painted.

#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/core/Bitmap.h"
#include "game/content/Painter.h"
#include "game/content/PictureStyle.h"

namespace game::art {

inline constexpr int kCardWidth = 96;
inline constexpr int kCardHeight = 140;
/// The centre of the picture; the band below it is left for the card's name.
inline constexpr paint::Point kCentre{48.0f, 60.0f};

inline engine::Rgba8 ToRgba(Rgb c, std::uint8_t alpha = 255) {
    return {c.r, c.g, c.b, alpha};
}

/// The player's card face: a night-blue gradient from top to bottom.
inline constexpr engine::Rgba8 kPlayerFaceTop{52, 78, 106, 255};
inline constexpr engine::Rgba8 kPlayerFaceBottom{24, 36, 54, 255};

/// A tiny deterministic generator (xorshift), seeded per picture so faces never change
/// between runs.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
    /// A number in [0, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint32_t state_;
};

/// A seed made from everything that shapes a picture.
std::uint32_t SeedOf(const PictureStyle& style);

/// A faceted stone: an irregular outline split into facets lit from the top left.
struct Stone {
    paint::Point centre;
    float rx = 10.0f;
    float ry = 10.0f;
    int corners = 7;
    float roughness = 0.15f;  ///< how far corners stray from the ellipse, 0..0.4
};
void PaintStone(paint::Canvas& canvas, const Stone& stone, engine::Rgba8 base, engine::Rgba8 light,
                Rng& rng);
/// A soft shadow on the ground under a picture.
void PaintShadow(paint::Canvas& canvas, paint::Point centre, float rx, float ry);

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr engine::Rgba8 kWhite{255, 255, 255, 255};

/// The dark outline the made things are drawn with, so they read on the light face.
inline constexpr engine::Rgba8 kInk{38, 34, 32, 255};
void Inked(paint::Canvas& canvas, const std::vector<paint::Point>& points, engine::Rgba8 fill,
           float ink = 1.8f);
void InkedBox(paint::Canvas& canvas, paint::Box box, float radius, engine::Rgba8 fill,
              float ink = 1.8f);
void InkedCircle(paint::Canvas& canvas, paint::Point c, float r, engine::Rgba8 fill,
                 float ink = 1.8f);

/// The hide cover spans a whole cell and a little more, so neighbouring covers merge.
inline constexpr int kCoverWidth = 112;
inline constexpr int kCoverHeight = 164;
engine::Bitmap PaintBack();
engine::Bitmap PaintHideCover();

void PaintRock(paint::Canvas& canvas, const PictureStyle& style);
void PaintOre(paint::Canvas& canvas, const PictureStyle& style);
void PaintLight(paint::Canvas& canvas, const PictureStyle& style);
void PaintAir(paint::Canvas& canvas, const PictureStyle& style);

void PaintDevice(paint::Canvas& canvas, const PictureStyle& style);
void PaintDrill(paint::Canvas& canvas, const PictureStyle& style);
void PaintEngine(paint::Canvas& canvas, const PictureStyle& style);
void PaintDetector(paint::Canvas& canvas, const PictureStyle& style);
void PaintAttachment(paint::Canvas& canvas, const PictureStyle& style);

void PaintCargo(paint::Canvas& canvas, const PictureStyle& style);
void PaintFuel(paint::Canvas& canvas, const PictureStyle& style);
void PaintFurnace(paint::Canvas& canvas, const PictureStyle& style);
void PaintStation(paint::Canvas& canvas, const PictureStyle& style);
void PaintPlayer(paint::Canvas& canvas, const PictureStyle& style);

}  // namespace game::art
