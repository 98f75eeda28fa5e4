// Why a card cannot be made at a station: the first material short, else no free slot.

#include "game/carriage/CraftingDisplay.h"
#include "game/ui/NoticeLine.h"

namespace game {

void CraftingDisplay::ExplainCannotMake(const Card& card) const {
    if (CanMake(card)) {
        return;
    }
    for (std::size_t i = 0; i < card.needCards.size(); ++i) {
        const CardPtr& material = card.needCards[i];
        const int needed = i < card.needNumber.size() ? card.needNumber[i] : 0;
        const int carried = material != nullptr ? Carried(*material) : 0;
        if (material != nullptr && carried < needed) {
            PostNotice(scene(), NoticeReason::MissingMaterial, material->cardName,
                       needed - carried);
            return;
        }
    }
    PostNotice(scene(), NoticeReason::NoFreeSlot);
}

}  // namespace game
