#pragma once
// The page's canvas as a drawing surface: laid out by the page in CSS pixels, drawn in
// device pixels (CSS size × device pixel ratio, so a phone's screen is sharp), kept in
// step with the layout once a frame so that turning the phone or resizing the window
// resizes the surface.

#include <string>

#include "engine/core/Math.h"

namespace backend {

class CanvasSurface {
public:
    explicit CanvasSurface(std::string selector) : selector_(std::move(selector)) {}

    const std::string& selector() const { return selector_; }

    /// Reads the canvas's layout and resizes its pixels to match. True when the pixel size
    /// changed.
    bool Sync();

    /// Size in device pixels (what the scene sees as its screen).
    engine::Vector2 outputSize() const { return output_; }
    /// Size in CSS pixels.
    engine::Vector2 cssSize() const { return css_; }

    /// A point in CSS pixels from the canvas's top-left to output pixels (the centre of
    /// the CSS pixel), origin bottom-left, y up.
    engine::Vector2 FromCanvasCss(float x, float y) const;
    /// A point in CSS pixels from the viewport's top-left to output pixels.
    engine::Vector2 FromClient(float x, float y) const;
    /// An output pixel position back to CSS pixels from the viewport's top-left.
    engine::Vector2 ToClient(engine::Vector2 output) const;

private:
    std::string selector_;
    engine::Vector2 output_;
    engine::Vector2 css_;
    engine::Vector2 origin_;  ///< the canvas's top-left in the viewport, CSS pixels
};

}  // namespace backend
