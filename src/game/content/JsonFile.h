#pragma once
// Reads and parses one JSON data file, refusing a file too large or too deeply nested
// before it is parsed into memory.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/content/LoadResult.h"

namespace game {

/// How a data file is named in messages: its path as given, with forward slashes.
std::string DisplayName(const std::filesystem::path& file);

/// The parsed document; a missing, oversized or deeply nested file or bad JSON gives one
/// message naming the file.
LoadResult<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);

/// The same for text already in memory; `name` names it in messages.
LoadResult<nlohmann::json> ParseJsonText(std::string_view text, const std::string& name);

}  // namespace game
