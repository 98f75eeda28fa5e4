#pragma once
// What the board and the player's view tell the story. The story stands above them and
// sets these when it wakes; while one is unset, nobody hears it.

#include <functional>

namespace engine {
class Component;
}

namespace game {

class PlayerCardDisplay;

struct StoryCues {
    /// The game has started; the opening runs as a routine on `board`.
    std::function<void(engine::Component& board)> gameStarted;
    /// The player has used sensing.
    std::function<void()> sensed;
    /// A member of the train has stepped and the cameras follow it; `row` is the player's
    /// row, and the moments of the way down run as routines on `player`.
    std::function<void(PlayerCardDisplay& player, float row)> playerStepped;
    /// The player has dug once (paid or free: every dig is a round).
    std::function<void()> dug;
    /// The death sequence has begun.
    std::function<void()> died;
};

}  // namespace game
