#pragma once
// What a player learns of the ground after a few games: in which rows each card turns up.
// The bot digs for a material in its rows; which cell holds it, it finds out by digging.

#include <string>

#include "bot/Pos.h"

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

// The great cave: open air from row 64 to row 82, crossed by columns of rock that hang from
// its roof and end at rows of their own; the set earth starts below it.
inline constexpr int kCaveTop = 64;
inline constexpr int kCaveBottom = 82;

/// Whether the cave's layout puts rock at `p` (false outside the cave rows).
bool CaveRock(Pos p);
/// The column whose rock reaches deepest: the train can hang from its foot far enough to
/// reach the set earth with room to step aside.
inline constexpr int kDeepColumn = 47;

}  // namespace bot
