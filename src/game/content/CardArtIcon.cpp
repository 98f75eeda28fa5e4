// The app icon: the player's card picture at icon size, through the same painter.

#include <cmath>
#include <utility>

#include "game/content/CardArt.h"
#include "game/content/CardArtMotifs.h"
#include "game/content/Painter.h"

namespace game {
namespace {

/// The drill car's extent on its card (tracks, body and drill tip), in card pixels.
constexpr paint::Box kCarBounds{10.0f, 16.0f, 86.0f, 110.0f};
/// A maskable icon keeps what lies within 40 % of its size from the centre; a little less
/// leaves a margin.
constexpr float kSafeRadius = 0.37f;

}  // namespace

engine::Bitmap PaintAppIcon(int size, const PictureStyle& style) {
    const float side = static_cast<float>(size);
    paint::Canvas canvas(size, size);
    canvas.RoundedBoxGradient({0.0f, 0.0f, side, side}, 0.0f, art::kPlayerFaceTop,
                              art::kPlayerFaceBottom);
    canvas.Glow({side * 0.5f, side * 0.5f}, side * 0.42f, {255, 236, 180, 46});

    const float halfWidth = (kCarBounds.x1 - kCarBounds.x0) * 0.5f;
    const float halfHeight = (kCarBounds.y1 - kCarBounds.y0) * 0.5f;
    const float scale = kSafeRadius * side / std::hypot(halfWidth, halfHeight);
    const paint::Point carCentre{(kCarBounds.x0 + kCarBounds.x1) * 0.5f,
                                 (kCarBounds.y0 + kCarBounds.y1) * 0.5f};
    canvas.SetView({side * 0.5f - carCentre.x * scale, side * 0.5f - carCentre.y * scale}, scale);
    art::PaintPlayer(canvas, style);
    return std::move(canvas).Take();
}

}  // namespace game
