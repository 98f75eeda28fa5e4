#pragma once
// Keeps SDL, SDL_ttf and SDL_image initialised while an owner needs them. SDL counts
// its own initialisations, so owners may overlap and come one after another.

#include <string>

namespace backend {

class SdlLibrary {
public:
    /// Initialises video (with the offscreen driver when asked), events and SDL_ttf. On
    /// failure ok() is false and error() says why.
    explicit SdlLibrary(bool offscreen);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool offscreen_;
    bool videoUp_ = false;
    bool ttfUp_ = false;
    bool ok_ = false;
    std::string error_;
};

/// True when SDL can open its default video driver (a display is there).
bool DisplayAvailable();

}  // namespace backend
