#pragma once
// Loads the chats file: every chat the story plays, each with at least one line.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/LoadResult.h"
#include "game/record/Chat.h"

namespace game {

LoadResult<std::vector<Chat>> LoadChats(const std::filesystem::path& file);

/// The same from a parsed document; `fileName` names it in messages.
LoadResult<std::vector<Chat>> ReadChats(const nlohmann::json& document,
                                        const std::string& fileName);

}  // namespace game
