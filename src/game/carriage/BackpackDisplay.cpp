#include "game/carriage/BackpackDisplay.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/SlotRow.h"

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
                  slotObjects_);
    // One gap fewer than children: the row is exactly as wide as its slots and the gaps
    // between them (the content holds only slots).
    const auto slots = static_cast<float>(slotObjects_.size());
    const auto children = static_cast<float>(content->gameObject().childCount());
    content->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal,
                                       width * slots + gap * (children - 1.0f));
    // Linking every slot to this panel (its carriageDisplay) waits for the slot component.
}

void BackpackDisplay::SwitchCarriageActive() {
    if (IsShown()) {
        SetCarriageActive(false);
        return;
    }
    if (CarriageManager::Instance != nullptr) {
        CarriageManager::Instance->CloseAllBackpack();
    }
    SetCarriageActive(true);
}

void BackpackDisplay::RemapReferences(const engine::CloneMap& map) {
    map.Remap(backpackView);
    for (auto& slot : slotObjects_) {
        map.Remap(slot);
    }
}

}  // namespace game
