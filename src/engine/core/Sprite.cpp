/*
 * Pixels come from a ready bitmap or from a painter called at most once per object, with a magenta
 * block replacing an empty result.
 */
#include "engine/core/Sprite.h"

#include <utility>

namespace engine {

Sprite::Sprite(std::string name, int width, int height, Painter painter)
    : name_(std::move(name)), width_(width), height_(height), painter_(std::move(painter)) {}

Sprite::Sprite(std::string name, Bitmap bitmap)
    : name_(std::move(name)),
      width_(bitmap.width()),
      height_(bitmap.height()),
      bitmap_(std::move(bitmap)),
      painted_(true) {}

const Bitmap& Sprite::Pixels() const {
    if (!painted_) {
        // Set before the painter runs, so a nested Pixels() call returns the current bitmap
        // instead of recursing.
        painted_ = true;
        if (painter_) {
            bitmap_ = painter_();
        }
        if (bitmap_.empty()) {
            bitmap_ =
                Bitmap(width_ > 0 ? width_ : 1, height_ > 0 ? height_ : 1, {255, 0, 255, 255});
        }
    }
    return bitmap_;
}

}  // namespace engine
