#pragma once
// A card dropped on a slot that does not take it: a slot of one kind of upgrade says which.

#include "game/record/UpgradeType.h"

namespace game {

class UICardDisplay;
class UICardSlot;

/// Posts the slot's kind on the notice line; a slot that is only taken says nothing.
void ExplainSlotRefusal(const UICardSlot& slot, const UICardDisplay& card);

/// The label an upgrade slot of this kind shows ("钻头" …); empty for a slot of any card.
const char* SlotKindLabel(UpgradeType kind);

}  // namespace game
