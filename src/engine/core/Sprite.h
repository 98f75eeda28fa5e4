#pragma once
// A picture the game refers to by value. Its pixels are painted on first use, so a run
// that draws nothing (headless) never pays for them.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Bitmap.h"

namespace engine {

class Sprite {
public:
    using Painter = std::function<Bitmap()>;

    Sprite(std::string name, int width, int height, Painter painter);
    Sprite(std::string name, Bitmap bitmap);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Pixels per world unit when drawn as a world sprite.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }

    /// The pixels, painted on the first call.
    const Bitmap& Pixels() const;
    bool painted() const { return painted_; }

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    float pixelsPerUnit_ = 100.0f;
    Painter painter_;
    mutable Bitmap bitmap_;
    mutable bool painted_ = false;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
