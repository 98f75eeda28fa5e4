/*
 * Removes the given cards from the stations' crafting pages in two passes. The first checks the
 * ids and returns a message at the first one not offered; the second erases, so an error leaves
 * the catalogue unchanged.
 */
#include "game/content/Withhold.h"

#include <algorithm>

#include "game/record/CraftingCard.h"

namespace game {
namespace {

bool Offered(const CardCollection& catalogue, const std::string& id) {
    for (const auto& station : catalogue.craftingCards) {
        for (const CardPtr& card : station->craftableCards) {
            if (card != nullptr && card->id == id) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::string WithholdRecipes(CardCollection& catalogue, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (Offered(catalogue, id)) {
            continue;
        }
        // A match counts as known only when its id is exactly the one asked for, which picks the
        // right message.
        const bool known = catalogue.Match(id) != nullptr && catalogue.Match(id)->id == id;
        return known ? "no station makes '" + id + "'" : "'" + id + "' is no card of the catalogue";
    }
    for (const auto& station : catalogue.craftingCards) {
        // A reference, so the erase changes the station itself. The remaining pages keep their
        // order, and null entries stay.
        auto& pages = station->craftableCards;
        pages.erase(std::remove_if(pages.begin(), pages.end(),
                                   [&ids](const CardPtr& card) {
                                       return card != nullptr && std::find(ids.begin(), ids.end(),
                                                                           card->id) != ids.end();
                                   }),
                    pages.end());
    }
    return "";
}

}  // namespace game
