/*
 * Builds sprites from a name, a pixel size and a painter that draws the bitmap when the picture is
 * needed. The shapes are painted in white so that their user can tint them, while the gradient
 * carries its own colours. Each call makes a new sprite.
 */
#include "game/scene/ScenePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "game/content/Painter.h"

namespace game::scene {

namespace {

constexpr engine::Rgba8 kPictureWhite{255, 255, 255, 255};

// Clamps first, because casting a float outside the byte's range is undefined. Adding 0.5 rounds
// to nearest: 0.5 becomes 128.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(engine::Clamp01(v) * 255.0f + 0.5f);
}

engine::Rgba8 ToRgba(engine::Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

/// An outlined rounded box with a faint inside, so that the cell reads as a place.
engine::SpritePtr OutlinedBox(const char* name, int width, int height, float radius,
                              float thickness) {
    // The captures are copies, since the painter can run after this function has returned.
    auto painter = [width, height, radius, thickness] {
        paint::Canvas canvas(width, height);
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        // The inset is half the outline's thickness: at 152 wide and 8 thick the box spans 4 to
        // 148, which leaves room for an outline centred on its edge.
        const paint::Box box{thickness * 0.5f, thickness * 0.5f, w - thickness * 0.5f,
                             h - thickness * 0.5f};
        canvas.RoundedBox(box, radius, paint::Faded(kPictureWhite, 0.18f));
        canvas.RoundedBoxOutline(box, radius, thickness, kPictureWhite);
        return std::move(canvas).Take();
    };
    return std::make_shared<engine::Sprite>(name, width, height, painter);
}

}  // namespace

engine::SpritePtr BoardSlotFrame() {
    return OutlinedBox("BoardSlotFrame", 152, 224, 18.0f, 8.0f);
}

engine::SpritePtr PanelSlotFrame() {
    return OutlinedBox("PanelSlotFrame", 150, 220, 16.0f, 6.0f);
}

engine::SpritePtr RoundedFill(engine::Vector2 size, float radius) {
    // Rounds to whole pixels and keeps at least one, so a zero or negative size still gives a
    // valid bitmap.
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    auto painter = [width, height, radius] {
        paint::Canvas canvas(width, height);
        canvas.RoundedBox({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
                          radius, kPictureWhite);
        return std::move(canvas).Take();
    };
    return std::make_shared<engine::Sprite>("RoundedFill", width, height, painter);
}

engine::SpritePtr Disc() {
    auto painter = [] {
        paint::Canvas canvas(64, 64);
        canvas.Circle({32.0f, 32.0f}, 31.0f, kPictureWhite);
        return std::move(canvas).Take();
    };
    return std::make_shared<engine::Sprite>("Disc", 64, 64, painter);
}

engine::SpritePtr VerticalGradient(engine::Color top, engine::Color bottom) {
    const engine::Rgba8 from = ToRgba(top);
    const engine::Rgba8 to = ToRgba(bottom);
    auto painter = [from, to] {
        constexpr int kHeight = 256;
        engine::Bitmap bitmap(4, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            // Dividing by the last row's index makes row 0 exactly the top colour and row 255
            // exactly the bottom one.
            const float t = static_cast<float>(y) / static_cast<float>(kHeight - 1);
            const engine::Rgba8 c = paint::Mix(from, to, t);
            for (int x = 0; x < bitmap.width(); ++x) {
                bitmap.Set(x, y, c);
            }
        }
        return bitmap;
    };
    // The size given here must match the bitmap the painter returns. Four columns are enough
    // because each row has a single colour.
    return std::make_shared<engine::Sprite>("BoardGradient", 4, 256, painter);
}

}  // namespace game::scene
