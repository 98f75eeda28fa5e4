#include "game/carriage/UpgradeDisplay.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/SlotRow.h"
#include "game/record/PlayerCard.h"
#include "game/ui/SlotRefusal.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"
#include "game/view/ChildComponent.h"

namespace game {

namespace {

/// An empty slot says what it takes.
void LabelSlot(const UICardSlot& slot) {
    if (auto* label = ChildComponent<engine::Text>(slot.gameObject(), "Label")) {
        label->SetText(SlotKindLabel(slot.canUseUpgrade));
    }
}

}  // namespace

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
    const std::size_t before = uiCardSlots.size();
    ExtendSlotRow(*manager->uiCardSlotPrefab, *content, carriageCard->slotMax, width, gap,
                  uiCardSlots);
    // As many gaps as children: one gap wider than a backpack's row.
    const auto slots = static_cast<float>(uiCardSlots.size());
    const auto children = static_cast<float>(content->gameObject().childCount());
    content->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal,
                                       width * slots + gap * children);
    for (std::size_t i = 0; i < uiCardSlots.size(); ++i) {
        UICardSlot* slot = uiCardSlots[i].Get();
        if (slot == nullptr) {
            continue;
        }
        // The panel's layout types the slots it makes; slots past its list take any card.
        if (i >= before && i < slotKinds.size()) {
            slot->canUseUpgrade = slotKinds[i];
        }
        LabelSlot(*slot);
        slot->carriageDisplay = this;
    }
}

void UpgradeDisplay::AddUpgrade(const CardPtr& card) {
    auto upgrade = As<UpgradeCard>(card);
    if (upgrade == nullptr || carriageCard == nullptr) {
        return;
    }
    carriageCard->upgrades.push_back(upgrade);
    ApplyEffect(*upgrade, true);
}

void UpgradeDisplay::RemoveUpgrade(const CardPtr& card) {
    const auto upgrade = As<UpgradeCard>(card);
    if (upgrade == nullptr || carriageCard == nullptr) {
        return;  // a plain card in a slot without limits was never fitted
    }
    auto& upgrades = carriageCard->upgrades;
    const auto it = std::find(upgrades.begin(), upgrades.end(), upgrade);
    if (it == upgrades.end()) {
        return;  // not fitted here: there is no effect to take back
    }
    upgrades.erase(it);
    ApplyEffect(*upgrade, false);
}

void UpgradeDisplay::ApplyEffect(const UpgradeCard& upgrade, bool fitted) const {
    // The panel's carriage is the player; a panel of another carriage changes the board's
    // player, as the upgrade's own rule does.
    PlayerCard* player = dynamic_cast<PlayerCard*>(carriageCard.get());
    if (player == nullptr) {
        const CarriageManager* manager = CarriageManager::Instance;
        player = manager != nullptr && manager->boardPlayer ? manager->boardPlayer() : nullptr;
    }
    if (player != nullptr) {
        fitted ? upgrade.OnAdd(*player) : upgrade.OnRemove(*player);
    }
}

bool UpgradeDisplay::CanGetUpgrade(const UICardDisplay& uICardDisplay) const {
    const auto upgrade = As<UpgradeCard>(uICardDisplay.card);
    if (upgrade == nullptr || carriageCard == nullptr) {
        return false;
    }
    const auto& fitted = carriageCard->upgrades;
    const auto sameKind = std::count_if(fitted.begin(), fitted.end(), [&](const auto& other) {
        return other != nullptr && other->upgradeType == upgrade->upgradeType;
    });
    // Two attachments, one of every other kind.
    const long most = upgrade->upgradeType == UpgradeType::Attachment ? 2 : 1;
    return sameKind < most;
}

void UpgradeDisplay::CardCame(const CardPtr& record) {
    // Only an upgrade is fitted; a plain card in a slot without limits stays unrecorded.
    if (Is<UpgradeCard>(record)) {
        AddUpgrade(record);
    }
}

void UpgradeDisplay::CardWent(const CardPtr& record) {
    RemoveUpgrade(record);
}

void UpgradeDisplay::RemapReferences(const engine::CloneMap& map) {
    map.Remap(upgradeView);
    for (auto& slot : uiCardSlots) {
        map.Remap(slot);
    }
}

}  // namespace game
