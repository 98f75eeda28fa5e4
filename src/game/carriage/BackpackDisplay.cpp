/*
 * Lays out a backpack panel's slot row and opens or closes the panel. Init finds the scroll view
 * and then runs RefreshSlot, which extends the row to the record's slotMax, points the slots back
 * at this panel and reports their number to the holdings. Until the manager, slot prefab, record
 * and scroll content all exist, RefreshSlot changes nothing.
 */
#include "game/carriage/BackpackDisplay.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/board/Holdings.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/SlotRow.h"
#include "game/ui/UICardSlot.h"

namespace game {

void BackpackDisplay::Init() {
    backpackView = gameObject().GetComponent<engine::ScrollRect>();
    RefreshSlot();
}

void BackpackDisplay::RefreshSlot() {
    const CarriageManager* manager = CarriageManager::Instance;
    engine::RectTransform* content = backpackView ? backpackView->content.Get() : nullptr;
    if (manager == nullptr || content == nullptr || !backpackCard || !manager->uiCardSlotPrefab) {
        return;
    }
    const float width = manager->cardUISize.x;
    const float gap = manager->spacing;
    ExtendSlotRow(*manager->uiCardSlotPrefab, *content, backpackCard->slotMax, width, gap,
                  uiCardSlots);
    // One gap fewer than children: the row is exactly as wide as its slots and the gaps
    // between them (the content holds only slots).
    const auto slots = static_cast<float>(uiCardSlots.size());
    const auto children = static_cast<float>(content->gameObject().childCount());
    // Four slots 100 wide with gaps of 10 give 400 + 30 = 430.
    content->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal,
                                       width * slots + gap * (children - 1.0f));
    for (const auto& slot : uiCardSlots) {
        if (slot) {
            slot->carriageDisplay = this;
        }
    }
    if (manager->holdings != nullptr) {
        manager->holdings->Open(backpackCard, HoldingKind::Backpack,
                                static_cast<int>(uiCardSlots.size()));
    }
}

void BackpackDisplay::SwitchCarriageActive() {
    if (IsShown()) {
        SetCarriageActive(false);
        return;
    }
    // The others are closed before this panel is shown, so that closing them cannot hide it again.
    if (CarriageManager::Instance != nullptr) {
        CarriageManager::Instance->CloseAllBackpack();
    }
    SetCarriageActive(true);
}

// A cloned panel must refer to its own scroll view and slots, not those it was copied from.
void BackpackDisplay::RemapReferences(const engine::CloneMap& map) {
    map.Remap(backpackView);
    for (auto& slot : uiCardSlots) {
        map.Remap(slot);
    }
}

}  // namespace game
