#pragma once
// Everything the game loads from its data folder before the scene is built.

#include <filesystem>

#include "game/content/CardLoader.h"
#include "game/content/LoadResult.h"
#include "game/content/Settings.h"

namespace game {

struct Content {
    Settings settings;
    CardContent cards;
};

/// Loads "settings.json" and "cards.json" from `dataDir`; the first broken file ends it.
LoadResult<Content> LoadContent(const std::filesystem::path& dataDir);

}  // namespace game
