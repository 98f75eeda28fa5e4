#pragma once
// The rows and cells the game's rules are tied to, each stated once. Rows count down from
// the top edge of the board: a larger y is deeper.

namespace game::rules {

/// The first row of the gravity zone: below it (y greater) loose cards and the train fall
/// towards the surface, and first standing on it starts the gravity story.
inline constexpr float kGravityRow = 43.0f;
/// The surface is every row above this one (y less): driving there refills fuel and hit
/// points, and first standing there starts the home-coming story.
inline constexpr float kSurfaceRows = 10.0f;
/// Home, where a death carries the train: the player's cell; train member k stands k rows
/// nearer the top edge.
inline constexpr float kHomeColumn = 25.0f;
inline constexpr float kHomeRow = 8.0f;
/// First standing on this row or deeper starts the deep-sea story.
inline constexpr float kDeathSeaRow = 63.0f;
/// First standing on this row or deeper turns the cameras to the ending and starts it.
inline constexpr float kTheEndRow = 99.0f;

}  // namespace game::rules
