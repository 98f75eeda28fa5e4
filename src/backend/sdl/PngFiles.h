#pragma once
// Pictures from and to PNG files. Errors name the file; nothing here throws or crashes.

#include <string>

#include "engine/core/Bitmap.h"
#include "engine/core/Sprite.h"

namespace backend {

struct LoadedPicture {
    engine::SpritePtr sprite;  ///< null on failure
    std::string error;         ///< why it failed, naming the file
    explicit operator bool() const { return sprite != nullptr; }
};

/// Reads a PNG (or any picture SDL_image reads) into a sprite named after the file.
LoadedPicture LoadPng(const std::string& path);

/// Writes `bitmap` as a PNG; false with `error` naming the file when it cannot.
bool SavePng(const engine::Bitmap& bitmap, const std::string& path, std::string& error);

}  // namespace backend
