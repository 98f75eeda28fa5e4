#pragma once
// The player-facing words of the way guide, in one place.

namespace game::way_text {

inline constexpr const char* kDepth = "深度 ";
inline constexpr const char* kHome = " 回家 ";
inline constexpr const char* kRows = " 行";
inline constexpr const char* kFuelLow = "燃料不够回家";
inline constexpr const char* kNoWay = "无路回家";

}  // namespace game::way_text
