#pragma once
// The keys of the browser's keyboard events that the game may use, by their physical
// place ("KeyW" is W on any layout), as the SDL backend reads scancodes.

#include <optional>
#include <string_view>

#include "backend/common/KeyCode.h"

namespace backend {

/// The game's key for a keyboard event's `code`, or none. F11 stays the browser's own.
std::optional<KeyCode> KeyOfCode(std::string_view code);

}  // namespace backend
