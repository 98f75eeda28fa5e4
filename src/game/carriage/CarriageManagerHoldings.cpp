// The backpack and upgrade panels showing the changes the model made to their stores.

#include "game/board/Holdings.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/UpgradeDisplay.h"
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

UpgradeDisplay* CarriageManager::UpgradePanelOf(const CarriageCard& holder) const {
    for (auto it = upgradeDisplays.rbegin(); it != upgradeDisplays.rend(); ++it) {
        UpgradeDisplay* panel = it->Get();
        if (panel != nullptr && panel->carriageCard.get() == &holder) {
            return panel;
        }
    }
    return nullptr;
}

UICardSlot* CarriageManager::SlotShowing(const CarriageCard& holder, HoldingKind kind, int slot,
                                         CarriageDisplay*& panel) const {
    const std::vector<engine::Ref<UICardSlot>>* slots = nullptr;
    if (kind == HoldingKind::Backpack) {
        BackpackDisplay* backpack = PanelOf(holder);
        panel = backpack;
        slots = backpack != nullptr ? &backpack->uiCardSlots : nullptr;
    } else {
        UpgradeDisplay* upgrades = UpgradePanelOf(holder);
        panel = upgrades;
        slots = upgrades != nullptr ? &upgrades->uiCardSlots : nullptr;
    }
    if (slots == nullptr || slot < 0 || slot >= static_cast<int>(slots->size())) {
        return nullptr;
    }
    return (*slots)[static_cast<std::size_t>(slot)].Get();
}

void CarriageManager::ShowHoldingChange(const HoldingEvent& event, CarriageDisplay& panel,
                                        UICardSlot& slot) {
    UICardDisplay* shown = slot.cardDisplay.Get();
    // Shown as the model holds it now: a card taken out and put back stays, a card stored
    // and taken again is never drawn.
    const auto& kept = holdings->SlotsOf(*event.holder, event.kind);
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
        CarriageDisplay* panel = nullptr;
        UICardSlot* slot = SlotShowing(*event.holder, event.kind, event.slot, panel);
        if (slot != nullptr && panel != nullptr) {
            ShowHoldingChange(event, *panel, *slot);
        }
    }
}

}  // namespace game
