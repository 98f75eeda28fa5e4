// What a backpack panel holds: finding a stack or a free slot, and taking cards in.

#include "game/carriage/BackpackDisplay.h"

#include "game/carriage/CarriageManager.h"
#include "game/carriage/SlotRow.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

Holdings* BackpackDisplay::holdings() const {
    const CarriageManager* manager = CarriageManager::Instance;
    return manager != nullptr ? manager->holdings : nullptr;
}

UICardSlot* BackpackDisplay::SlotAt(int index) const {
    if (index < 0 || index >= static_cast<int>(uiCardSlots.size())) {
        return nullptr;
    }
    return uiCardSlots[static_cast<std::size_t>(index)].Get();
}

UICardSlot* BackpackDisplay::CanStackSlot(const Card& card) const {
    const Holdings* held = holdings();
    return held != nullptr && backpackCard != nullptr ? SlotAt(held->StackSlot(*backpackCard, card))
                                                      : nullptr;
}

UICardSlot* BackpackDisplay::GetLastSlot() const {
    const Holdings* held = holdings();
    return held != nullptr && backpackCard != nullptr
               ? SlotAt(held->FreeSlot(*backpackCard, HoldingKind::Backpack))
               : nullptr;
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
    Holdings* held = holdings();
    if (held == nullptr || backpackCard == nullptr) {
        return;
    }
    held->Put(*backpackCard, HoldingKind::Backpack, IndexOfSlotHolding(uiCardSlots, record), record,
              nullptr);
}

void BackpackDisplay::CardWent(const CardPtr& record) {
    if (Holdings* held = holdings(); held != nullptr && backpackCard != nullptr) {
        held->Take(*backpackCard, HoldingKind::Backpack, record, nullptr);
    }
}

}  // namespace game
