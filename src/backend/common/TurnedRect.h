#pragma once
// The corners of a rectangle turned about a point: how every backend draws a turned plain
// image (a speech bubble's pointer line).

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace backend {

/// The corners of `rect` turned `degrees` counter-clockwise about `pivot`, in the order
/// bottom-left, bottom-right, top-right, top-left of the unturned rect.
inline std::array<engine::Vector2, 4> TurnedCorners(const engine::Rect& rect, engine::Vector2 pivot,
                                                    float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const std::array<engine::Vector2, 4> corners{{{rect.x, rect.y},
                                                  {rect.xMax(), rect.y},
                                                  {rect.xMax(), rect.yMax()},
                                                  {rect.x, rect.yMax()}}};
    std::array<engine::Vector2, 4> turned{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Vector2 d = corners[i] - pivot;
        turned[i] = {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
    }
    return turned;
}

}  // namespace backend
