#pragma once
// Which of the game's keys an SDL key is, by its place on the keyboard (so W, A, S, D
// sit under the left hand on any layout).

#include <SDL.h>

#include <optional>

#include "backend/common/KeyCode.h"

namespace backend {

std::optional<KeyCode> KeyOfScancode(SDL_Scancode scancode);

}  // namespace backend
