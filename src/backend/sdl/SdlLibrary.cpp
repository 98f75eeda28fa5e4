#include "backend/sdl/SdlLibrary.h"

#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace backend {
namespace {

/// Wayland's socket lives in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is a full path.
bool WaylandReachable() {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    return (runtimeDir != nullptr && runtimeDir[0] != '\0') ||
           (socket != nullptr && socket[0] == '/');
}

/// SDL tries Wayland among its drivers; with no way to reach it the Wayland library only
/// prints its complaint ahead of everything else. A driver the caller names is kept.
void SkipUnreachableWayland() {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && !WaylandReachable()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
}

}  // namespace

SdlLibrary::SdlLibrary(bool offscreen) : offscreen_(offscreen) {
    if (offscreen_) {
        // Override priority: an SDL_VIDEODRIVER in the environment must not bring a
        // window up when the caller asked for none. Without framebuffer acceleration the
        // software renderer draws straight into a surface (no Mesa behind it).
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    } else {
        SkipUnreachableWayland();
    }
    // Touch and mouse each arrive as themselves; nothing is synthesised from the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    videoUp_ = true;
    if (TTF_Init() != 0) {
        error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttfUp_ = true;
    // PNG support is loaded on first use by IMG_Load; initialising it here only makes a
    // missing codec show up early.
    IMG_Init(IMG_INIT_PNG);
    ok_ = true;
}

SdlLibrary::~SdlLibrary() {
    if (ttfUp_) {
        TTF_Quit();
    }
    if (videoUp_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen_) {
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        // The last owner is gone: let SDL drop what it keeps between subsystems.
        IMG_Quit();
        SDL_Quit();
    }
}

bool DisplayAvailable() {
    SkipUnreachableWayland();
    bool available = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (available) {
        // With no display SDL falls back to drivers that draw nowhere: that is no display.
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver != nullptr ? driver : "";
        available = name != "offscreen" && name != "dummy" && name != "evdev";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
    return available;
}

}  // namespace backend
