#pragma once
// A board cell as the bot counts them: whole columns (x) and rows (y); y grows away from home.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace bot {

struct Pos {
    int x = 0;
    int y = 0;

    friend bool operator==(Pos a, Pos b) = default;
    friend Pos operator+(Pos a, Pos b) { return {a.x + b.x, a.y + b.y}; }
    friend Pos operator-(Pos a, Pos b) { return {a.x - b.x, a.y - b.y}; }
};

/// Right, left, deeper (y + 1) and homewards (y − 1).
inline constexpr std::array<Pos, 4> kSteps{Pos{1, 0}, Pos{-1, 0}, Pos{0, 1}, Pos{0, -1}};

inline int Distance(Pos a, Pos b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

inline std::uint32_t Key(Pos p) {
    return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.x)) << 16) |
           static_cast<std::uint16_t>(p.y);
}

// Rows with a meaning in the game's rules.
inline constexpr int kSurfaceRows = 10;    ///< rows 0 to 9 are home
inline constexpr int kGravityAbove = 43;   ///< rows deeper than this pull towards home
inline constexpr int kLastRow = 99;        ///< standing here starts the ending
inline constexpr int kDumpRows = 6;        ///< home rows 0 to 6 take the bot's ballast
inline constexpr int kShaftColumn = 25;    ///< the way down: the column of the start cell
inline constexpr int kDeepBandsFrom = 60;  ///< the bands below the dark ice

inline bool InGravity(int y) {
    return y > kGravityAbove;
}

}  // namespace bot

template <>
struct std::hash<bot::Pos> {
    std::size_t operator()(bot::Pos p) const noexcept { return bot::Key(p); }
};
