#pragma once
// What a player learns of the ground after a few games: in which rows each card turns up.
// The bot digs for a material in its rows; which cell holds it, it finds out by digging.

#include <string>

namespace bot {

struct Band {
    int top = 0;     ///< first row worth digging for it
    int bottom = 0;  ///< last row
    bool known() const { return bottom > 0; }
};

/// The rows where `id` is common enough to dig for; unknown cards give no band.
Band BandOf(const std::string& id);

/// Light stones, which a furnace burns into fuel.
bool IsLightStone(const std::string& id);

}  // namespace bot
