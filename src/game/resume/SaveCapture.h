#pragma once
// The running game, read into a save: the one place that knows where the game keeps what
// a save holds.

#include "game/save/SaveGame.h"

namespace game {

class CardManager;

/// Whether the board has a game in play that a save can hold.
bool CanCapture(const CardManager& board);

/// The game as it stands; call it at rest (no walk, fall or death under way), when every
/// member of the train stands in its cell.
SaveGame CaptureGame(const CardManager& board, const SavedOrigin& origin);

}  // namespace game
