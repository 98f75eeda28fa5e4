// An interface slot: what it takes, and the records it keeps as cards come and go.

#include "game/ui/UICardSlot.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/record/UpgradeCard.h"
#include "game/ui/UICardDisplay.h"

namespace game {

namespace {

/// Takes a card's record out of what the slot's panel keeps: a backpack's cards or the
/// fitted upgrades.
void Unrecord(CarriageDisplay* panel, const CardPtr& record) {
    if (auto* backpackPanel = dynamic_cast<BackpackDisplay*>(panel)) {
        if (backpackPanel->backpackCard != nullptr) {
            std::vector<CardPtr>& cards = backpackPanel->backpackCard->cards;
            // One entry per occupied slot: the first one of this record goes.
            if (auto it = std::find(cards.begin(), cards.end(), record); it != cards.end()) {
                cards.erase(it);
            }
        }
    } else if (auto* upgradePanel = dynamic_cast<UpgradeDisplay*>(panel)) {
        upgradePanel->RemoveUpgrade(record);
    } else {
        engine::Debug::LogError("未知类型容器");
    }
}

}  // namespace

bool UICardSlot::CanUseCardType(const UICardDisplay& uICardDisplay) const {
    if (HasCard()) {
        return false;
    }
    if (canUseUpgrade == UpgradeType::All && canUseCardID.empty()) {
        return true;
    }
    const CardPtr& record = uICardDisplay.card;
    if (record == nullptr) {
        return false;
    }
    if (const auto upgrade = As<UpgradeCard>(record); upgrade != nullptr && canUseCardID.empty()) {
        return canUseUpgrade == upgrade->upgradeType;
    }
    return !canUseCardID.empty() && canUseCardID == record->id;
}

bool UICardSlot::Add(UICardDisplay& uiCard) {
    if (HasCard()) {
        engine::Debug::LogError("槽位重复");
        return false;
    }
    cardDisplay = &uiCard;
    uiCard.uiCardSlot = this;

    // Under the slot, at its origin.
    if (auto* rect = uiCard.gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetParent(&gameObject(), true);
        rect->SetAnchoredPosition(engine::Vector2::zero());
    } else {
        uiCard.gameObject().SetParent(&gameObject(), true);
    }
    uiCard.transform().SetLocalPosition(engine::Vector3::zero());

    const CardPtr& record = uiCard.card;
    CarriageDisplay* panel = carriageDisplay.Get();
    auto* upgradePanel = dynamic_cast<UpgradeDisplay*>(panel);
    auto* backpackPanel = dynamic_cast<BackpackDisplay*>(panel);
    if (upgradePanel != nullptr && Is<UpgradeCard>(record)) {
        upgradePanel->AddUpgrade(record);
    } else if (backpackPanel != nullptr && backpackPanel->backpackCard != nullptr) {
        backpackPanel->backpackCard->cards.push_back(record);
    }
    return true;
}

void UICardSlot::Remove(UICardDisplay& uiCard, bool isDestory) {
    // A card split off a stack still names the slot that now holds the rest of the stack:
    // taking it out leaves that card and its record where they are.
    if (!HasCard() || cardDisplay.Get() == &uiCard) {
        Unrecord(carriageDisplay.Get(), uiCard.card);
        cardDisplay = nullptr;
    }
    // The card keeps its uiCardSlot: it names the slot it was last added to.
    if (isDestory) {
        if (engine::Scene* s = uiCard.scene()) {
            s->Destroy(uiCard.gameObject());
        }
    }
}

void UICardSlot::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardDisplay);
    map.Remap(carriageDisplay);
}

}  // namespace game
