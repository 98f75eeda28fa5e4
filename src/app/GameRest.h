#pragma once
// Whether the game is at rest: what the driver's idle waits for, and when a save is taken.

namespace app {

class GameSession;

/// A walk, fall, pick-up, unload or death is under way.
bool GameBusy(GameSession& session);

}  // namespace app
