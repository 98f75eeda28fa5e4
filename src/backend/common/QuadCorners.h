#pragma once
// The corners of a sprite's quad, shared by every backend that draws the world.

#include <array>

namespace backend {

/// A quad corner in the sprite's local plane (units of its size), with the texture
/// coordinates that keep the picture upright: texture rows run top first.
struct QuadCorner {
    float x;
    float y;
    float u;
    float v;
};

inline constexpr std::array<QuadCorner, 4> kQuadCorners{{
    {-0.5f, 0.5f, 0.0f, 0.0f},   // top-left
    {0.5f, 0.5f, 1.0f, 0.0f},    // top-right
    {0.5f, -0.5f, 1.0f, 1.0f},   // bottom-right
    {-0.5f, -0.5f, 0.0f, 1.0f},  // bottom-left
}};

}  // namespace backend
