// The player's train of carriages: leaving it, taking cards up into its backpacks, and
// the questions crafting asks of them.

#include <algorithm>
#include <cstddef>

#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/card/TrainPanelTitles.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/record/CardIds.h"
#include "game/record/Saturating.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

void PlayerCardDisplay::RemoveCarriage(CarriageCardDisplay& carriageCardDisplay) {
    const std::shared_ptr<CarriageCard> record = carriageCardDisplay.carriageCard;
    if (playerCard == nullptr || record == nullptr) {
        return;
    }
    auto& records = playerCard->carriages;
    const auto recordAt = std::find(records.begin(), records.end(), record);
    const auto viewAt =
        std::find(carriageCardDisplays.begin(), carriageCardDisplays.end(), &carriageCardDisplay);
    // Only members leave; the player never does.
    if (recordAt == records.end() || viewAt == carriageCardDisplays.end() ||
        &carriageCardDisplay == this) {
        return;
    }
    if (record->id == ids::kRanLiaoShi) {
        // The fuel stays as it is, even above the lowered limit.
        playerCard->ChangeFuelLimit(-50);
    }
    engine::Vector2 hole = record->pos;
    const auto index = static_cast<std::size_t>(recordAt - records.begin());
    records.erase(recordAt);
    carriageCardDisplays.erase(viewAt);
    TitleTrainPanels(*this);

    // Each member behind moves into the cell of the one that was ahead of it.
    for (std::size_t k = index; k < carriageCardDisplays.size(); ++k) {
        CarriageCardDisplay* member = carriageCardDisplays[k].Get();
        if (member == nullptr || member->card == nullptr) {
            continue;
        }
        const engine::Vector2 left = member->card->pos;
        member->MoveTo(hole);
        hole = left;
    }
}

void PlayerCardDisplay::PickUp(CardDisplay& cardDisplay) {
    for (const auto& memberRef : carriageCardDisplays) {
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
    return std::any_of(carriageCardDisplays.begin(), carriageCardDisplays.end(),
                       [&cardDisplay](const engine::Ref<CarriageCardDisplay>& member) {
                           const auto* backpack =
                               dynamic_cast<const BackpackCardDisplay*>(member.Get());
                           return backpack != nullptr && backpack->CanPickUp(cardDisplay);
                       });
}

bool PlayerCardDisplay::AllHaveSlot() const {
    return std::any_of(carriageCardDisplays.begin(), carriageCardDisplays.end(),
                       [](const engine::Ref<CarriageCardDisplay>& member) {
                           const auto* backpack =
                               dynamic_cast<const BackpackCardDisplay*>(member.Get());
                           const BackpackDisplay* panel =
                               backpack != nullptr ? backpack->backpackDisplay.Get() : nullptr;
                           return panel != nullptr && panel->GetLastSlot() != nullptr;
                       });
}

int PlayerCardDisplay::GetCardHaveNumber(const Card& wanted) const {
    int number = 0;
    for (const auto& memberRef : carriageCardDisplays) {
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
