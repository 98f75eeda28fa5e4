// Why a card cannot be made at a station: the first material short, else no free slot.

#include "game/carriage/CraftingDisplay.h"
#include "game/ui/NoticeLine.h"

namespace game {

void CraftingDisplay::ExplainCannotMake(const Card& card) const {
    const CraftCheck check = Check(card);
    if (check.refusal == CraftRefusal::MissingMaterial && check.material != nullptr) {
        PostNotice(scene(), NoticeReason::MissingMaterial, check.material->cardName, check.shortBy);
    } else if (check.refusal != CraftRefusal::None) {
        PostNotice(scene(), NoticeReason::NoFreeSlot);
    }
}

}  // namespace game
