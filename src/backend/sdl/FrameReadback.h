#pragma once
// Reads back what the renderer has drawn so far in this frame.

#include <SDL.h>

#include <string>

#include "engine/core/Bitmap.h"

namespace backend {

/// The renderer's output as RGBA, rows top first; empty with `error` set on failure.
engine::Bitmap ReadRendererPixels(SDL_Renderer& renderer, std::string& error);

}  // namespace backend
