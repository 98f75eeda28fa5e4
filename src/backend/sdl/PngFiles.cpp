/*
 * Moves pictures between files and engine bitmaps by way of SDL surfaces. Loading decodes the
 * file, converts the result to RGBA32 and copies it into a bitmap that becomes a shared sprite;
 * saving wraps a bitmap's own pixels in a surface and encodes that.
 */
#include "backend/sdl/PngFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "backend/sdl/SdlHandles.h"

namespace backend {

LoadedPicture LoadPng(const std::string& path) {
    LoadedPicture result;
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        result.error = "cannot read the picture '" + path + "': " + IMG_GetError();
        return result;
    }
    // The file may decode to a palette or to three bytes a pixel; the copy below needs four bytes
    // in Rgba8 order.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        result.error = "cannot convert the picture '" + path + "': " + SDL_GetError();
        return result;
    }
    engine::Bitmap bitmap(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * sizeof(engine::Rgba8);
    SDL_LockSurface(rgba.get());
    // Rows are copied one by one because the surface's pitch may include padding; one block copy
    // would then shift each following row.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(bitmap.pixels().data() + static_cast<std::ptrdiff_t>(y) * rgba->w, row,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    // The stem drops folder and extension, so "art/tree.png" gives a sprite named "tree".
    result.sprite = std::make_shared<const engine::Sprite>(
        std::filesystem::path(path).stem().string(), std::move(bitmap));
    return result;
}

bool SavePng(const engine::Bitmap& bitmap, const std::string& path, std::string& error) {
    if (bitmap.empty()) {
        error = "nothing to write to '" + path + "'";
        return false;
    }
    // SDL only reads these pixels; the surface borrows them for the call.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<engine::Rgba8*>(bitmap.pixels().data()), bitmap.width(), bitmap.height(), 32,
        bitmap.width() * static_cast<int>(sizeof(engine::Rgba8)), SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = "cannot write '" + path + "': " + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = "cannot write '" + path + "': " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace backend
