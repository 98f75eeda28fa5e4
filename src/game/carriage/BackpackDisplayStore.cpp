// What a backpack panel holds: finding a stack or a free slot, and taking cards in.

#include "game/carriage/BackpackDisplay.h"

#include "game/carriage/CarriageManager.h"
#include "game/carriage/SlotRow.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

// The holdings are looked up through the manager on each use, so callers must allow for null.
Holdings* BackpackDisplay::holdings() const {
    const CarriageManager* manager = CarriageManager::Instance;
    return manager != nullptr ? manager->holdings : nullptr;
}

// An index outside the row, including -1, gives null, so the model's answers can be passed in
// without a check.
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

// False has two meanings: a stack took the record in, or there is no room or no backpack. In both
// cases the caller has nothing to place.
bool BackpackDisplay::NeedsFreeSlot(const Card& record) {
    if (backpackCard == nullptr) {
        return false;
    }
    Holdings* held = holdings();
    const int stack = held != nullptr ? held->StackSlot(*backpackCard, record) : -1;
    // A slot found here means held is set: without holdings the index stays -1 and SlotAt gives
    // null.
    if (UICardSlot* slot = SlotAt(stack); slot != nullptr && slot->cardDisplay) {
        held->Restack(*backpackCard, stack, record.stackCount);
        // Restack has already changed the count in the model, so the view is given 0 more and only
        // redraws.
        slot->cardDisplay->AddStack(0);
        return false;  // the stack took it in
    }
    // With slotMax at 4, three occupied slots leave room and four do not.
    return backpackCard->SlotNum() < backpackCard->slotMax;
}

void BackpackDisplay::CardIntoBackpack(const CardPtr& card) {
    Holdings* held = holdings();
    if (card == nullptr || held == nullptr || backpackCard == nullptr) {
        return;
    }
    // The model takes the card in first and names the slot; the view then follows that answer.
    ShowTakenIn(held->TakeIn(*backpackCard, card), card);
}

void BackpackDisplay::ShowTakenIn(const Holdings::Intake& intake, const CardPtr& record) {
    UICardSlot* slot = SlotAt(intake.slot);
    CarriageManager* manager = CarriageManager::Instance;
    // An intake without a valid slot in this row shows nothing.
    if (slot == nullptr || manager == nullptr) {
        return;
    }
    // A stacked card gets no interface card of its own; the one already in the slot is redrawn.
    if (intake.stacked) {
        if (UICardDisplay* stack = slot->cardDisplay.Get()) {
            stack->AddStack(0);
        }
        return;
    }
    if (UICardDisplay* uiCard = manager->CreateUICard(record, *slot, this)) {
        uiCard->MoveTo(engine::Vector2::zero());
        uiCard->AddStack(0);
    }
}

// A matching stack is tried first, and only then a free slot. Nothing is returned, so a caller
// cannot tell from the call itself whether the card found a place.
void BackpackDisplay::CardIntoBackpack(UICardDisplay& uiCardDisplay) {
    const CardPtr& record = uiCardDisplay.card;
    if (record == nullptr || !NeedsFreeSlot(*record)) {
        return;
    }
    // The model's free slot may have no counterpart in the row, and Add may refuse; the card moves
    // only when both succeed.
    if (UICardSlot* free = GetLastSlot(); free != nullptr && free->Add(uiCardDisplay)) {
        uiCardDisplay.MoveTo(engine::Vector2::zero());
        uiCardDisplay.AddStack(0);
    }
}

CardPtr BackpackDisplay::SplitStack(const CardPtr& record) {
    Holdings* held = holdings();
    if (held == nullptr || backpackCard == nullptr || record == nullptr) {
        return nullptr;
    }
    return held->SplitOneOff(*backpackCard, HoldingKind::Backpack, *record, nullptr);
}

// False also covers a missing manager, backpack or record, in which case the model is not asked.
bool BackpackDisplay::MergeOntoStack(const CardPtr& record, int count) {
    Holdings* held = holdings();
    return held != nullptr && backpackCard != nullptr && record != nullptr &&
           held->RestackOnto(*backpackCard, HoldingKind::Backpack, *record, count);
}

void BackpackDisplay::CardCame(const CardPtr& record) {
    Holdings* held = holdings();
    if (held == nullptr || backpackCard == nullptr) {
        return;
    }
    // The index is found by searching the slots for the record, so the slot must already hold the
    // card when this is called.
    held->Put(*backpackCard, HoldingKind::Backpack, IndexOfSlotHolding(uiCardSlots, record), record,
              nullptr);
}

void BackpackDisplay::CardWent(const CardPtr& record) {
    if (Holdings* held = holdings(); held != nullptr && backpackCard != nullptr) {
        // Leaving needs no slot index, as the record itself says what to take out.
        held->Take(*backpackCard, HoldingKind::Backpack, record, nullptr);
    }
}

}  // namespace game
