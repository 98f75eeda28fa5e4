#pragma once
// What the game asks of the machine it runs on: the screen, quitting, opening a web page.

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;

    /// Size of the drawing surface in pixels.
    virtual Vector2 ScreenSize() const = 0;
    virtual void Quit() = 0;
    virtual bool quitRequested() const = 0;

    /// Opens an http or https address in the system's browser. Anything else is logged
    /// and refused; the address never passes through a shell.
    bool OpenURL(std::string_view address);

    /// Whether OpenURL would accept the address.
    static bool IsWebAddress(std::string_view address);

protected:
    /// Hands a checked address to the system's opener as one argument.
    virtual bool LaunchOpener(const std::string& address) = 0;
};

/// Starts the desktop's opener (xdg-open) with the address as its only argument, without
/// a shell and without waiting for it. Returns false when it could not be started.
bool SpawnSystemOpener(const std::string& address);

}  // namespace engine
