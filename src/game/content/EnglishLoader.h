#pragma once
// Loads the English table: card names and descriptions by card id, chat lines by chat id
// and line, and the interface's texts by their Chinese. Every id must be one the catalogue
// or the chats carry; what the table leaves out shows in Chinese.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/LoadResult.h"
#include "game/record/Card.h"
#include "game/record/Chat.h"
#include "game/settings/Translations.h"

namespace game {

/// What the English is checked against and keyed by.
struct EnglishSubjects {
    std::vector<CardPtr> cards;  ///< the catalogue's records and the player's
    const std::vector<Chat>* chats = nullptr;
};

LoadResult<Translations> LoadEnglish(const std::filesystem::path& file,
                                     const EnglishSubjects& subjects);

/// The same from a parsed document; `fileName` names it in messages.
LoadResult<Translations> ReadEnglish(const nlohmann::json& document, const std::string& fileName,
                                     const EnglishSubjects& subjects);

}  // namespace game
