#pragma once
// Loads the card catalogue file: the catalogue lists and the authored player record,
// linked and checked against the identifiers the game's rules name.

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Sprite.h"
#include "game/content/LoadResult.h"
#include "game/record/CardCollection.h"
#include "game/record/PlayerCard.h"

namespace game {

struct CardContent {
    CardCollection cardCollection;
    std::shared_ptr<PlayerCard> player;  ///< the authored player record; copy before play
    engine::SpritePtr hideCover;         ///< the fog drawn over hidden cards
};

LoadResult<CardContent> LoadCards(const std::filesystem::path& file);

/// The same from a parsed document; `fileName` names it in messages.
LoadResult<CardContent> ReadCards(const nlohmann::json& document, const std::string& fileName);

}  // namespace game
