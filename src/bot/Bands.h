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

/// Whether a full stack of `id` is worth carrying while mining `mining`: it takes the same
/// card dug again, which then stays broken in its pocket instead of filling a slot. Below
/// the dark ice only the cards of the band being mined (or of the row above it) are dug
/// there again; above it any full stack may be.
bool Plugs(const std::string& id, const Band& mining);

/// Light stones, which a furnace burns into fuel.
bool IsLightStone(const std::string& id);

}  // namespace bot
