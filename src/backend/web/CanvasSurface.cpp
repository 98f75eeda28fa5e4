/*
 * Keeps the canvas's pixel size in step with its size on the page, and converts points between the
 * two. Sync has to run first, and again after a resize or scroll, since the conversions use the
 * sizes and origin it stored.
 */
#include "backend/web/CanvasSurface.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "backend/web/Browser.h"

namespace backend {

bool CanvasSurface::Sync() {
    double w = 0.0;
    double h = 0.0;
    emscripten_get_element_css_size(selector_.c_str(), &w, &h);
    const double ratio = emscripten_get_device_pixel_ratio();
    // A width of 411 at a ratio of 2.625 is 1078.875, so 1079 pixels; a canvas without size still
    // gets one.
    const int pixelW = std::max(1, static_cast<int>(std::lround(w * ratio)));
    const int pixelH = std::max(1, static_cast<int>(std::lround(h * ratio)));
    double origin[2] = {0.0, 0.0};
    dt_canvas_origin(selector_.c_str(), origin);
    // Stored before the early return, as the canvas can move while its pixel size stays the same.
    css_ = {static_cast<float>(w), static_cast<float>(h)};
    origin_ = {static_cast<float>(origin[0]), static_cast<float>(origin[1])};
    const engine::Vector2 pixels{static_cast<float>(pixelW), static_cast<float>(pixelH)};
    if (pixels.x == output_.x && pixels.y == output_.y) {
        return false;
    }
    // Setting the size clears a canvas, so it is done only on a change.
    emscripten_set_canvas_element_size(selector_.c_str(), pixelW, pixelH);
    output_ = pixels;
    return true;
}

engine::Vector2 CanvasSurface::FromCanvasCss(float x, float y) const {
    const float sx = css_.x > 0.0f ? output_.x / css_.x : 1.0f;
    const float sy = css_.y > 0.0f ? output_.y / css_.y : 1.0f;
    // The half aims at the middle of a CSS pixel, and y turns to run upwards: at 400 × 800 CSS and
    // 800 × 1600 output, (0, 0) gives (1, 1599).
    return {(x + 0.5f) * sx, output_.y - (y + 0.5f) * sy};
}

engine::Vector2 CanvasSurface::FromClient(float x, float y) const {
    return FromCanvasCss(x - origin_.x, y - origin_.y);
}

engine::Vector2 CanvasSurface::ToClient(engine::Vector2 output) const {
    const float sx = output_.x > 0.0f ? css_.x / output_.x : 1.0f;
    const float sy = output_.y > 0.0f ? css_.y / output_.y : 1.0f;
    return {origin_.x + output.x * sx, origin_.y + (output_.y - output.y) * sy};
}

}  // namespace backend
