// The panels showing cards the model moved between their stores' slots.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "game/board/Moving.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

namespace {

// Slots are told apart by address. The position found is the store's slot number too, since
// SlotShowing uses that number as an index into the same list.
int IndexOfSlot(const std::vector<engine::Ref<UICardSlot>>& slots, const UICardSlot& slot) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].Get() == &slot) {
            return static_cast<int>(i);
        }
    }
    // SlotShowing answers null for a negative slot number.
    return -1;
}

}  // namespace

// The reverse of SlotShowing: from a slot on screen to the record behind its panel, the kind of
// store and the slot's index in it.
Holdings::Spot CarriageManager::SpotOfSlot(const UICardSlot& slot) const {
    const CarriageDisplay* panel = slot.carriageDisplay.Get();
    // A slot without a panel gives a null pointer here; both casts then give null as well, and the
    // empty Spot at the end is returned.
    if (const auto* backpack = dynamic_cast<const BackpackDisplay*>(panel);
        backpack != nullptr && backpack->backpackCard != nullptr) {
        return {backpack->backpackCard.get(), HoldingKind::Backpack,
                IndexOfSlot(backpack->uiCardSlots, slot)};
    }
    if (const auto* upgrades = dynamic_cast<const UpgradeDisplay*>(panel);
        upgrades != nullptr && upgrades->carriageCard != nullptr) {
        return {upgrades->carriageCard.get(), HoldingKind::Upgrades,
                IndexOfSlot(upgrades->uiCardSlots, slot)};
    }
    return {};
}

void CarriageManager::ShowReturn(const ReturnEvent& back, UICardDisplay& uiCard) {
    CarriageDisplay* panel = nullptr;
    UICardSlot* slot =
        back.holder != nullptr ? SlotShowing(*back.holder, back.kind, back.slot, panel) : nullptr;
    // Merged into the stack the slot shows (redrawn with the stores' changes), or shown
    // nowhere: the dragged card has done its part.
    if (back.stacked || slot == nullptr || !slot->Hold(uiCard)) {
        if (engine::Scene* s = uiCard.scene()) {
            s->Destroy(uiCard.gameObject());
        }
        return;
    }
    // Into its own backpack it glides home as a card taken in does; into another it is
    // put at once.
    if (back.way == ReturnWay::OwnBackpack) {
        // Moves to the zero position, the card's resting place in the slot that has just taken it.
        uiCard.MoveTo(engine::Vector2::zero());
    }
    if (back.way != ReturnWay::BackHome) {
        // Adding 0 leaves the count alone; ShowHoldingChange makes the same call to show a stack
        // whose count the model changed.
        uiCard.AddStack(0);
    }
}

// Asks the model first and touches the screen only once it has agreed. The slot the card came from
// names its home store.
bool CarriageManager::ReturnSplitCard(UICardDisplay& uiCard) {
    const UICardSlot* from = uiCard.uiCardSlot.Get();
    const Holdings::Spot home = from != nullptr ? SpotOfSlot(*from) : Holdings::Spot{};
    if (moving == nullptr || !home) {
        return false;
    }
    PlayerCard* player = boardPlayer ? boardPlayer() : nullptr;
    if (!moving->ReturnSplit(uiCard.card, home, player)) {
        return false;
    }
    for (const ReturnEvent& back : moving->TakeReturns()) {
        ShowReturn(back, uiCard);
    }
    // Comes after the returned card is placed: a slot that already shows a card gets no second one
    // for a Stored change, and a stack the card was merged into is redrawn here.
    ShowHoldingChanges();
    return true;
}

// Either end may have no slot on screen; that half is then passed over. The card leaves its old
// slot before the new one takes it, so the two do not hold it together.
void CarriageManager::ShowMove(const MoveEvent& moved, UICardDisplay& uiCard) {
    CarriageDisplay* panel = nullptr;
    if (UICardSlot* from =
            SlotShowing(*moved.from.holder, moved.from.kind, moved.from.slot, panel)) {
        from->Release(uiCard);
    }
    if (UICardSlot* to = SlotShowing(*moved.to.holder, moved.to.kind, moved.to.slot, panel)) {
        to->Hold(uiCard);
    }
}

std::optional<bool> CarriageManager::MoveIntoSlot(UICardDisplay& uiCard, UICardSlot& slot) {
    const UICardSlot* from = uiCard.uiCardSlot.Get();
    const Holdings::Spot fromSpot = from != nullptr ? SpotOfSlot(*from) : Holdings::Spot{};
    const Holdings::Spot toSpot = SpotOfSlot(slot);
    // Both ends must be known to the model before it is asked; one unknown end is enough to return
    // no value.
    if (moving == nullptr || !fromSpot || !toSpot) {
        return std::nullopt;
    }
    PlayerCard* player = boardPlayer ? boardPlayer() : nullptr;
    // The model checks and makes the move in one call, with the limit of the target slot. On a
    // refusal nothing on screen has changed yet.
    if (moving->Move(uiCard.card, fromSpot, toSpot, slot.Limit(), player) != MoveRefusal::None) {
        return false;
    }
    for (const MoveEvent& moved : moving->TakeMoves()) {
        ShowMove(moved, uiCard);
    }
    // As in ReturnSplitCard, the card is in its new slot before the stores' other changes are
    // shown.
    ShowHoldingChanges();
    return true;
}

}  // namespace game
