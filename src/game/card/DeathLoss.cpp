/*
 * Tallies the cards in the train's backpack panels by identifier and turns the drop between two
 * tallies into a notice. The caller takes the first tally before the loss; PostDeathLoss takes the
 * second itself, so it has to run after the cargo has changed. Tallies hold copies of identifier,
 * name and count, so the first outlives the cards it counted.
 */
#include "game/card/DeathLoss.h"

#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/ui/NoticeLine.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

namespace {

void AddTo(std::vector<CargoCount>& counts, const Card& card) {
    for (CargoCount& entry : counts) {
        if (entry.id == card.id) {
            entry.count += card.stackCount;
            return;
        }
    }
    // The first card met gives the entry its name and place; later ones with the same identifier
    // only add their stack.
    counts.push_back({card.id, card.cardName, card.stackCount});
}

int CountOf(const std::vector<CargoCount>& counts, const std::string& id) {
    for (const CargoCount& entry : counts) {
        if (entry.id == id) {
            return entry.count;
        }
    }
    // An absent identifier reads as 0, so a card wholly lost is reported with its full former
    // count.
    return 0;
}

}  // namespace

std::vector<CargoCount> CountTrainCargo(const PlayerCardDisplay& train) {
    std::vector<CargoCount> counts;
    for (const auto& memberRef : train.carriageCardDisplays()) {
        const auto* backpack = dynamic_cast<const BackpackCardDisplay*>(memberRef.Get());
        const BackpackDisplay* panel =
            backpack != nullptr ? backpack->backpackDisplay.Get() : nullptr;
        // Members that are not backpacks, or have no panel, add nothing.
        if (panel == nullptr) {
            continue;
        }
        for (const auto& slotRef : panel->uiCardSlots) {
            const UICardSlot* slot = slotRef.Get();
            const UICardDisplay* held = slot != nullptr ? slot->cardDisplay.Get() : nullptr;
            if (held != nullptr && held->card != nullptr) {
                AddTo(counts, *held->card);
            }
        }
    }
    return counts;
}

std::vector<NoticeItem> LostCards(const std::vector<CargoCount>& before,
                                  const std::vector<CargoCount>& after) {
    std::vector<NoticeItem> lost;
    for (const CargoCount& entry : before) {
        // 5 before and 2 after reports 3; 2 before and 5 after gives -3, which is skipped.
        const int gone = entry.count - CountOf(after, entry.id);
        if (gone > 0) {
            lost.push_back({entry.name, gone});
        }
    }
    return lost;
}

void PostDeathLoss(const CardManager& board, const std::vector<CargoCount>& before) {
    const PlayerCardDisplay* train = board.playerDisplay.Get();
    if (train == nullptr) {
        return;
    }
    PostNotice(board.scene(), NoticeReason::DeathLoss, LostCards(before, CountTrainCargo(*train)));
}

}  // namespace game
