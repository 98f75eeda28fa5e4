/*
 * Maps SDL scancodes to the game's key codes with one switch. A key outside it gives nullopt,
 * which SdlApp's key handling takes as a key to ignore.
 */
#include "backend/sdl/KeyInput.h"

namespace backend {

std::optional<KeyCode> KeyOfScancode(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
        // Sharing Escape means the back button reaches the held-key table and the key callback
        // just as Escape does.
        case SDL_SCANCODE_AC_BACK:  // a phone's back button
            return KeyCode::Escape;
        case SDL_SCANCODE_F11:
            return KeyCode::F11;
        case SDL_SCANCODE_UP:
            return KeyCode::Up;
        case SDL_SCANCODE_DOWN:
            return KeyCode::Down;
        case SDL_SCANCODE_LEFT:
            return KeyCode::Left;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::Right;
        case SDL_SCANCODE_W:
            return KeyCode::W;
        case SDL_SCANCODE_A:
            return KeyCode::A;
        case SDL_SCANCODE_S:
            return KeyCode::S;
        case SDL_SCANCODE_D:
            return KeyCode::D;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        default:
            return std::nullopt;
    }
}

}  // namespace backend
