#pragma once
// How the web backend finds its canvas and draws.

#include <string>

namespace backend {

struct WebOptions {
    /// The canvas element the game draws on and takes touches from.
    std::string canvas = "#canvas";
    /// Linear filtering of scaled pictures; off gives exact pixels.
    bool smoothTextures = true;
    bool audio = true;
};

}  // namespace backend
