#include "game/carriage/UpgradeDisplay.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/SlotRow.h"

namespace game {

void UpgradeDisplay::Init() {
    upgradeView = gameObject().GetComponent<engine::ScrollRect>();
    RefreshSlot();
}

void UpgradeDisplay::RefreshSlot() {
    const CarriageManager* manager = CarriageManager::Instance;
    engine::RectTransform* content = upgradeView ? upgradeView->content.Get() : nullptr;
    if (manager == nullptr || content == nullptr || !carriageCard || !manager->uiCardSlotPrefab) {
        return;
    }
    const float width = manager->cardUISize.x;
    const float gap = manager->spacing;
    ExtendSlotRow(*manager->uiCardSlotPrefab, *content, carriageCard->slotMax, width, gap,
                  slotObjects_);
    // As many gaps as children: one gap wider than a backpack's row.
    const auto slots = static_cast<float>(slotObjects_.size());
    const auto children = static_cast<float>(content->gameObject().childCount());
    content->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal,
                                       width * slots + gap * children);
    // Giving each slot its kind from slotKinds and linking it to this panel (its
    // carriageDisplay) waits for the slot component.
}

void UpgradeDisplay::RemapReferences(const engine::CloneMap& map) {
    map.Remap(upgradeView);
    for (auto& slot : slotObjects_) {
        map.Remap(slot);
    }
}

}  // namespace game
