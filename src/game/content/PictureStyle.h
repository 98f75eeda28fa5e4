#pragma once
// How a card's face is painted: a motif and a few colours, read from the card data.

#include <cstdint>
#include <string>

namespace game {

struct Rgb {
    std::uint8_t r = 128;
    std::uint8_t g = 128;
    std::uint8_t b = 128;
};

struct PictureStyle {
    /// One of: rock, ore, light, air, device, drill, engine, detector, attachment,
    /// cargo, fuel, furnace, station, player.
    std::string motif = "rock";
    Rgb base;         ///< main colour of the motif
    Rgb accent;       ///< specks, halo, tint of a tool
    int pattern = 0;  ///< 0..5: the shape or pattern that tells cards apart without colour
    int glow = 0;     ///< 0..4: halo strength of light stones
    int dots = 0;     ///< devices: range drawn as dots
};

}  // namespace game
