#pragma once
// How the SDL backend opens its window, renderer, font and sound.

#include <string>

namespace backend {

struct SdlOptions {
    /// Window size in screen points (portrait, phone-shaped by default).
    int width = 540;
    int height = 960;
    std::string title = "drilltrain";
    /// Renders with SDL's offscreen driver and the software renderer: no window is shown,
    /// and screenshots work without a display.
    bool offscreen = false;
    bool vsync = true;
    /// The CJK font file. Empty: DRILLTRAIN_FONT if set, else the Debian wqy-microhei path.
    std::string fontPath;
    /// Linear filtering of scaled pictures; off gives exact pixels.
    bool smoothTextures = true;
    bool audio = true;
    /// Seconds per frame handed to the scene; 0 measures the real frame time.
    float fixedDeltaTime = 0.0f;
    /// Draws every frame. Off, a frame is drawn only for a screenshot: an offscreen run
    /// that wants a few pictures goes at the headless pace.
    bool drawEveryFrame = true;
};

/// The font file used when no path is given and DRILLTRAIN_FONT is unset.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// The font path the options ask for: the explicit path, else DRILLTRAIN_FONT, else the
/// default.
std::string ResolveFontPath(const SdlOptions& options);

}  // namespace backend
