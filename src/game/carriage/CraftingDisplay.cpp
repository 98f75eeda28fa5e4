#include "game/carriage/CraftingDisplay.h"

namespace game {

void CraftingDisplay::RefreshShop() {
    // Later work: rebuilding the page's list, its title and the page buttons. Until then
    // the panel shows its template's contents.
}

}  // namespace game
