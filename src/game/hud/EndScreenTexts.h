/*
 * Holds the end screen's labels, units and separators as constants; EndScreenText sets the numbers
 * between them, so the spacing is part of the strings.
 */
#pragma once
// The player-facing words of the end screen, in one place.

namespace game::end_text {

inline constexpr const char* kHeading = "本局数据";
inline constexpr const char* kRounds = "回合　";
inline constexpr const char* kTime = "游戏时间　";
inline constexpr const char* kDigs = "挖掘　";
inline constexpr const char* kTimes = " 次";
inline constexpr const char* kDeepest = "最深　第 ";
inline constexpr const char* kRow = " 行";
inline constexpr const char* kDeaths = "倒下　";
inline constexpr const char* kMade = "造出　";
inline constexpr const char* kMadeNone = "（没有）";
inline constexpr const char* kMadeJoin = "、";
inline constexpr const char* kSeed = "地图种子　";
inline constexpr const char* kNewBoard = "再来一局";
inline constexpr const char* kSameSeed = "同一张地图";

}  // namespace game::end_text
