#pragma once
// A card record and its saved form, both ways.

#include "game/record/Card.h"
#include "game/record/CardCollection.h"
#include "game/save/SaveGame.h"

namespace game {

SavedCard SaveRecord(const Card& card);
/// A new copy of the catalogue's record, with the saved values; null for an unknown id.
CardPtr MakeRecord(const CardCollection& catalogue, const SavedCard& saved, engine::Vector2 pos);

}  // namespace game
