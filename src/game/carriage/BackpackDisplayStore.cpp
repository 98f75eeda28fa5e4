// What a backpack panel holds: finding a stack or a free slot, and taking cards in.

#include "game/carriage/BackpackDisplay.h"

#include <algorithm>

#include "game/carriage/CarriageManager.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

UICardSlot* BackpackDisplay::CanStackSlot(const Card& card) const {
    if (!card.canStack) {
        return nullptr;
    }
    for (const auto& slotRef : uiCardSlots) {
        UICardSlot* slot = slotRef.Get();
        const UICardDisplay* held = slot != nullptr ? slot->cardDisplay.Get() : nullptr;
        if (held == nullptr || held->card == nullptr) {
            continue;
        }
        // By name, not identifier; the limit is tested before adding, so a stack may end
        // above it.
        if (held->card->cardName == card.cardName &&
            held->card->stackCount < held->card->stackLimit) {
            return slot;
        }
    }
    return nullptr;
}

UICardSlot* BackpackDisplay::GetLastSlot() const {
    for (const auto& slotRef : uiCardSlots) {
        if (UICardSlot* slot = slotRef.Get(); slot != nullptr && !slot->HasCard()) {
            return slot;
        }
    }
    return nullptr;
}

bool BackpackDisplay::NeedsFreeSlot(const Card& record) {
    if (backpackCard == nullptr) {
        return false;
    }
    if (UICardSlot* stack = CanStackSlot(record)) {
        stack->cardDisplay->AddStack(record.stackCount);
        return false;  // the stack took it in
    }
    return backpackCard->SlotNum() < backpackCard->slotMax;
}

void BackpackDisplay::CardIntoBackpack(const CardPtr& card) {
    const CardPtr record = card;
    if (record == nullptr || !NeedsFreeSlot(*record)) {
        return;
    }
    UICardSlot* free = GetLastSlot();
    CarriageManager* manager = CarriageManager::Instance;
    if (free == nullptr || manager == nullptr) {
        return;
    }
    if (UICardDisplay* uiCard = manager->CreateUICard(record, *free, this)) {
        uiCard->MoveTo(engine::Vector2::zero());
        uiCard->AddStack(0);
    }
}

void BackpackDisplay::CardIntoBackpack(UICardDisplay& uiCardDisplay) {
    const CardPtr& record = uiCardDisplay.card;
    if (record == nullptr || !NeedsFreeSlot(*record)) {
        return;
    }
    if (UICardSlot* free = GetLastSlot(); free != nullptr && free->Add(uiCardDisplay)) {
        uiCardDisplay.MoveTo(engine::Vector2::zero());
        uiCardDisplay.AddStack(0);
    }
}

void BackpackDisplay::CardCame(const CardPtr& record) {
    if (backpackCard != nullptr) {
        backpackCard->cards.push_back(record);
    }
}

void BackpackDisplay::CardWent(const CardPtr& record) {
    if (backpackCard == nullptr) {
        return;
    }
    std::vector<CardPtr>& cards = backpackCard->cards;
    // One entry per occupied slot: the first one of this record goes.
    if (auto it = std::find(cards.begin(), cards.end(), record); it != cards.end()) {
        cards.erase(it);
    }
}

}  // namespace game
