/*
 * Copies the renderer's current pixels into a bitmap sized from its output, or returns an empty
 * bitmap and a message if SDL cannot supply them.
 */
#include "backend/sdl/FrameReadback.h"

namespace backend {

engine::Bitmap ReadRendererPixels(SDL_Renderer& renderer, std::string& error) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = std::string("cannot read the frame size: ") + SDL_GetError();
        return {};
    }
    engine::Bitmap bitmap(width, height);
    // The pitch is exactly one row of Rgba8, so rows land without padding between them.
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(),
                             width * static_cast<int>(sizeof(engine::Rgba8))) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return {};
    }
    return bitmap;
}

}  // namespace backend
