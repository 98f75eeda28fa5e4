#pragma once
// The crafting panel's pages: which of a station's cards each lists, and its title.

#include <vector>

#include "game/record/Card.h"

namespace game {

/// Pages run from 1 to this; turning past either end wraps to the other.
inline constexpr int kCraftingPageCount = 6;

/// The page's title ("钻头" ... "车厢"), or null for a number outside the pages.
const char* CraftingPageTitle(int page);
/// The cards of `craftable` that `page` lists, in their order; none for a number outside
/// the pages. Upgrades of kind `All` are on no page.
std::vector<CardPtr> CraftingPageCards(const std::vector<CardPtr>& craftable, int page);
/// The page before `page`, 1 wrapping round to the last.
int PreviousCraftingPage(int page);
/// The page after `page`, the last wrapping round to 1.
int NextCraftingPage(int page);

}  // namespace game
