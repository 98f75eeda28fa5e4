// The backpack panels showing the changes the model made to their stores.

#include "game/board/Holdings.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

BackpackDisplay* CarriageManager::PanelOf(const CarriageCard& backpack) const {
    // A carriage packed and laid again gets a new panel; the old one stays behind, empty.
    for (auto it = backpackDisplays.rbegin(); it != backpackDisplays.rend(); ++it) {
        BackpackDisplay* panel = it->Get();
        if (panel != nullptr && panel->backpackCard.get() == &backpack) {
            return panel;
        }
    }
    return nullptr;
}

void CarriageManager::ShowHoldingChange(const HoldingEvent& event, BackpackDisplay& panel,
                                        UICardSlot& slot) {
    UICardDisplay* shown = slot.cardDisplay.Get();
    // Shown as the model holds it now: a card taken out and put back stays, a card stored
    // and taken again is never drawn.
    const auto& kept = holdings->SlotsOf(*event.holder, HoldingKind::Backpack);
    const auto at = static_cast<std::size_t>(event.slot);
    const bool held = at < kept.size() && kept[at] == event.card;
    if (event.change == HoldingChange::Stored) {
        if (shown == nullptr && held) {
            if (UICardDisplay* uiCard = CreateUICard(event.card, slot, &panel)) {
                uiCard->AddStack(0);
            }
        }
        return;
    }
    // The panel shows another card there now, or none: it has shown this change.
    if (shown == nullptr || shown->card != event.card) {
        return;
    }
    if (event.change == HoldingChange::Restacked) {
        shown->AddStack(0);
    } else if (!held) {
        slot.Remove(*shown, true);
    }
}

void CarriageManager::ShowHoldingChanges() {
    if (holdings == nullptr) {
        return;
    }
    for (const HoldingEvent& event : holdings->TakeEvents()) {
        BackpackDisplay* panel =
            event.kind == HoldingKind::Backpack ? PanelOf(*event.holder) : nullptr;
        if (panel == nullptr || event.slot < 0 ||
            event.slot >= static_cast<int>(panel->uiCardSlots.size())) {
            continue;
        }
        UICardSlot* slot = panel->uiCardSlots[static_cast<std::size_t>(event.slot)].Get();
        if (slot != nullptr) {
            ShowHoldingChange(event, *panel, *slot);
        }
    }
}

}  // namespace game
