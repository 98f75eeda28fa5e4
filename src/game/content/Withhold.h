#pragma once
// Recipes taken off every station's crafting pages, to measure what a card is worth by
// playing without it.

#include <string>
#include <vector>

#include "game/record/CardCollection.h"

namespace game {

/// Takes every card in `ids` off the pages of every station in `catalogue`. An id that no
/// station offers is an error: the message names it; nothing is withheld then.
std::string WithholdRecipes(CardCollection& catalogue, const std::vector<std::string>& ids);

}  // namespace game
