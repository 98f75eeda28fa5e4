#pragma once
// The saved game as the text of save.json.

#include <string>

#include "game/save/SaveGame.h"

namespace game {

/// Versioned JSON, one entry a line for the cells so that a save reads and diffs well.
std::string WriteSave(const SaveGame& save);

}  // namespace game
