/*
 * Lays out a carriage's upgrade slots and passes changes of their cards on to the model. Init
 * finds the scroll view, and RefreshSlot then builds and labels the row and opens as many slots in
 * the holdings. The card and stack methods go through those holdings, while AddUpgrade and
 * RemoveUpgrade call static rules that need neither holdings nor a slot. Without a carriage none
 * of them changes anything.
 */
#include "game/carriage/UpgradeDisplay.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/board/Holdings.h"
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
    // Needs the view found above. If carriageCard is not set yet it returns without building, and
    // has to be called again once it is.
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
    // Taken before the row grows, so that the loop below can tell new slots from old ones and a
    // repeated refresh keeps the kinds of the old.
    const std::size_t before = uiCardSlots.size();
    ExtendSlotRow(*manager->uiCardSlotPrefab, *content, carriageCard->slotMax, width, gap,
                  uiCardSlots);
    // As many gaps as children: one gap wider than a backpack's row.
    const auto slots = static_cast<float>(uiCardSlots.size());
    const auto children = static_cast<float>(content->gameObject().childCount());
    // Three slots that are the only children, 100 wide with a gap of 10, give 300 + 30 = 330.
    content->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal,
                                       width * slots + gap * children);
    for (std::size_t i = 0; i < uiCardSlots.size(); ++i) {
        UICardSlot* slot = uiCardSlots[i].Get();
        // ExtendSlotRow stores a null reference for a template without a slot component. Such an
        // entry counts towards the width but has nothing to label.
        if (slot == nullptr) {
            continue;
        }
        // The panel's layout types the slots it makes; slots past its list take any card.
        if (i >= before && i < slotKinds.size()) {
            slot->canUseUpgrade = slotKinds[i];
        }
        // Follows the typing above, because the label's text is taken from canUseUpgrade.
        LabelSlot(*slot);
        slot->carriageDisplay = this;
    }
    if (manager->holdings != nullptr) {
        // The count includes null entries, so that an index into uiCardSlots can serve as the
        // model's slot index in CardCame.
        manager->holdings->Open(carriageCard, HoldingKind::Upgrades,
                                static_cast<int>(uiCardSlots.size()));
    }
}

Holdings* UpgradeDisplay::holdings() const {
    const CarriageManager* manager = CarriageManager::Instance;
    return manager != nullptr ? manager->holdings : nullptr;
}

PlayerCard* UpgradeDisplay::BoardPlayer() {
    const CarriageManager* manager = CarriageManager::Instance;
    return manager != nullptr && manager->boardPlayer ? manager->boardPlayer() : nullptr;
}

void UpgradeDisplay::AddUpgrade(const CardPtr& card) {
    if (carriageCard != nullptr) {
        Holdings::Fit(*carriageCard, card, BoardPlayer());
    }
}

void UpgradeDisplay::RemoveUpgrade(const CardPtr& card) {
    if (carriageCard != nullptr) {
        Holdings::Unfit(*carriageCard, card, BoardPlayer());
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
    // With one attachment fitted, 1 < 2 still allows another; with one drill fitted, 1 < 1 refuses
    // a second.
    return sameKind < most;
}

void UpgradeDisplay::CardCame(const CardPtr& record) {
    if (Holdings* held = holdings(); held != nullptr && carriageCard != nullptr) {
        // The slot is found through the interface card that shows the record, so that card must
        // already be in its slot; otherwise the index passed is -1.
        held->Put(*carriageCard, HoldingKind::Upgrades, IndexOfSlotHolding(uiCardSlots, record),
                  record, BoardPlayer());
    }
}

void UpgradeDisplay::CardWent(const CardPtr& record) {
    if (Holdings* held = holdings(); held != nullptr && carriageCard != nullptr) {
        // The record alone says what to take, so the interface card need not still be in its slot.
        held->Take(*carriageCard, HoldingKind::Upgrades, record, BoardPlayer());
    }
}

CardPtr UpgradeDisplay::SplitStack(const CardPtr& record) {
    Holdings* held = holdings();
    if (held == nullptr || carriageCard == nullptr || record == nullptr) {
        return nullptr;
    }
    return held->SplitOneOff(*carriageCard, HoldingKind::Upgrades, *record, BoardPlayer());
}

bool UpgradeDisplay::MergeOntoStack(const CardPtr& record, int count) {
    Holdings* held = holdings();
    return held != nullptr && carriageCard != nullptr && record != nullptr &&
           held->RestackOnto(*carriageCard, HoldingKind::Upgrades, *record, count);
}

// References into the cloned object tree go through the map here, so a new Ref member that points
// into the panel needs its own line.
void UpgradeDisplay::RemapReferences(const engine::CloneMap& map) {
    map.Remap(upgradeView);
    for (auto& slot : uiCardSlots) {
        map.Remap(slot);
    }
}

}  // namespace game
