#pragma once
// A saved game laid back into a board that has not started: the cells, the player, the
// panels' cards, the train, the story's flags, the rounds and the random stream.

#include "game/save/SaveGame.h"

namespace game {

class CardManager;
class StoryManager;

/// Starts the game from `save`, which SaveReader has checked against this game's data.
void RestoreGame(const SaveGame& save, CardManager& board, StoryManager& story);

}  // namespace game
