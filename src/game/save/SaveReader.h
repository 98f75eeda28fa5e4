#pragma once
// Reads save.json back, holding every value to what the game can resume: the version, the
// board's size, identifiers of the catalogue, cells on the board and each taken once,
// numbers within the data files' limits. The first problem is one line naming the entry.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/LoadResult.h"
#include "game/save/SaveGame.h"

namespace game {

class CardCollection;
struct Chat;

/// What a save must fit: the game it resumes in.
struct SaveRules {
    const CardCollection* catalogue = nullptr;
    int width = 0;
    int height = 0;
    std::size_t upgradeSlots = 0;
    int playerSlots = 0;  ///< the player's backpack
    /// The chats of the game, which the story's list names; none takes any name.
    const std::vector<Chat>* chats = nullptr;
};

/// `name` names the text in messages ("save.json: player: fuel must be ...").
LoadResult<SaveGame> ReadSave(std::string_view text, const SaveRules& rules,
                              const std::string& name);

}  // namespace game
