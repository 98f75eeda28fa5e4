// The player's train of carriages: leaving it, taking cards up into its backpacks, and
// the questions crafting asks of them.

#include <algorithm>

#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/record/Saturating.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

void PlayerCardDisplay::RemoveCarriage(CarriageCardDisplay& carriageCardDisplay) {
    CardManager* board = CardManager::instance;
    const CarriageCard* record = carriageCardDisplay.carriageCard.get();
    // Only members leave; the player never does.
    if (board == nullptr || playerCard == nullptr || record == nullptr ||
        &carriageCardDisplay == this) {
        return;
    }
    board->UncoupleCarriage(*record);
}

void PlayerCardDisplay::PickUp(CardDisplay& cardDisplay) {
    for (const auto& memberRef : carriageCardDisplays()) {
        auto* backpack = dynamic_cast<BackpackCardDisplay*>(memberRef.Get());
        if (backpack == nullptr || backpack->card == nullptr || !backpack->CanPickUp(cardDisplay)) {
            continue;
        }
        // The picked card glides onto the backpack, but the cell stays the backpack's: a
        // card on its way into a panel must not take a train member's place in the grid.
        if (CardManager* board = CardManager::instance) {
            board->TakeCardOff(cardDisplay.card, backpack->card->pos);
        }
        backpack->PickUpObject(cardDisplay);
        return;
    }
}

bool PlayerCardDisplay::AllCanPickUp(const CardDisplay& cardDisplay) const {
    const auto members = carriageCardDisplays();
    return std::any_of(members.begin(), members.end(),
                       [&cardDisplay](const engine::Ref<CarriageCardDisplay>& member) {
                           const auto* backpack =
                               dynamic_cast<const BackpackCardDisplay*>(member.Get());
                           return backpack != nullptr && backpack->CanPickUp(cardDisplay);
                       });
}

bool PlayerCardDisplay::AllHaveSlot() const {
    const auto members = carriageCardDisplays();
    return std::any_of(
        members.begin(), members.end(), [](const engine::Ref<CarriageCardDisplay>& member) {
            const auto* backpack = dynamic_cast<const BackpackCardDisplay*>(member.Get());
            const BackpackDisplay* panel =
                backpack != nullptr ? backpack->backpackDisplay.Get() : nullptr;
            return panel != nullptr && panel->GetLastSlot() != nullptr;
        });
}

int PlayerCardDisplay::GetCardHaveNumber(const Card& wanted) const {
    int number = 0;
    for (const auto& memberRef : carriageCardDisplays()) {
        const auto* backpack = dynamic_cast<const BackpackCardDisplay*>(memberRef.Get());
        const BackpackDisplay* panel =
            backpack != nullptr ? backpack->backpackDisplay.Get() : nullptr;
        if (panel == nullptr) {
            continue;
        }
        for (const auto& slotRef : panel->uiCardSlots) {
            const UICardSlot* slot = slotRef.Get();
            const UICardDisplay* held = slot != nullptr ? slot->cardDisplay.Get() : nullptr;
            // Matched by identifier, not by record.
            if (held != nullptr && held->card != nullptr && held->card->id == wanted.id) {
                number = SaturatingAdd(number, held->card->stackCount);
            }
        }
    }
    return number;
}

}  // namespace game
