// A crafting station: its click toggles its crafting panel, rebuilt before it shows.

#include "game/card/CraftingCardDisplay.h"

#include "game/card/PanelToggle.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"

namespace game {

void CraftingCardDisplay::OnClick() {
    if (CraftingDisplay* panel = craftingDisplay.Get()) {
        SwitchPanelStatus(panel->gameObject());
    }
}

// Hiding touches only this panel. Showing closes the manager's upgrade and crafting views first,
// since closing them after the show could hide this one again.
void CraftingCardDisplay::SwitchPanelStatus(engine::GameObject& targetView) {
    if (!PanelIsHidden(targetView)) {
        ShowPanel(targetView, false);
        return;
    }
    if (CarriageManager* carriages = CarriageManager::Instance) {
        carriages->CloseAllUpgradeView();
        carriages->CloseAllCraftingView();
    }
    // Refreshes the panel craftingDisplay names, whichever view was passed in; without one, the
    // view still shows.
    if (CraftingDisplay* panel = craftingDisplay.Get()) {
        panel->RefreshShop();
    }
    ShowPanel(targetView, true);
}

void CraftingCardDisplay::RemapReferences(const engine::CloneMap& map) {
    CarriageCardDisplay::RemapReferences(map);
    // Without this, a cloned station could go on toggling the panel of the station it was copied
    // from.
    map.Remap(craftingDisplay);
}

}  // namespace game
