#include "backend/sdl/SdlLibrary.h"

#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace backend {

SdlLibrary::SdlLibrary(bool offscreen) : offscreen_(offscreen) {
    if (offscreen_) {
        // Override priority: an SDL_VIDEODRIVER in the environment must not bring a
        // window up when the caller asked for none. Without framebuffer acceleration the
        // software renderer draws straight into a surface (no Mesa behind it).
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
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
    if (offscreen_) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        // The last owner is gone: let SDL drop what it keeps between subsystems.
        IMG_Quit();
        SDL_Quit();
    }
}

bool DisplayAvailable() {
    bool available = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (available) {
        // With no display SDL falls back to drivers that draw nowhere: that is no display.
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver != nullptr ? driver : "";
        available = name != "offscreen" && name != "dummy" && name != "evdev";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
    return available;
}

}  // namespace backend
