#pragma once
// Loads the map file: the row bands that fill the generated rows and the fixed
// placements, checked against the catalogue and the board's size, so that generating a
// board from them cannot fail.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/content/LoadResult.h"
#include "game/content/MapTables.h"
#include "game/record/CardCollection.h"

namespace game {

/// What a map file is checked against.
struct MapRules {
    const CardCollection* catalogue = nullptr;  ///< required
    int columns = 50;
    int rows = 120;
};

LoadResult<MapTables> LoadMap(const std::filesystem::path& file, const MapRules& rules);

/// The same from a parsed document; `fileName` names it in messages.
LoadResult<MapTables> ReadMap(const nlohmann::json& document, const std::string& fileName,
                              const MapRules& rules);

/// The same from text in memory (for the fuzzer); `name` names it in messages.
LoadResult<MapTables> ParseMap(std::string_view text, const std::string& name,
                               const MapRules& rules);

}  // namespace game
