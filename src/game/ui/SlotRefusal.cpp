/*
 * Turns an upgrade slot's kind into words: a label for the slot, and a notice when a card dropped
 * on it is refused. The notice goes out through the scene of the dropped card.
 */
#include "game/ui/SlotRefusal.h"

#include "game/ui/NoticeLine.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

const char* SlotKindLabel(UpgradeType kind) {
    switch (kind) {
        case UpgradeType::Drill:
            return "钻头";
        case UpgradeType::Engine:
            return "发动机";
        case UpgradeType::Detector:
            return "探测器";
        case UpgradeType::Attachment:
            return "附加装置";
        case UpgradeType::All:
            break;
    }
    // Reached for a slot of any card; the result is a literal, so callers never free it.
    return "";
}

void ExplainSlotRefusal(const UICardSlot& slot, const UICardDisplay& card) {
    if (slot.HasCard() || slot.canUseUpgrade == UpgradeType::All) {
        return;
    }
    // Attachment keeps this starting value; All has already returned above and is listed below
    // only to complete the switch.
    NoticeReason reason = NoticeReason::SlotTakesAttachments;
    switch (slot.canUseUpgrade) {
        case UpgradeType::Drill:
            reason = NoticeReason::SlotTakesDrills;
            break;
        case UpgradeType::Engine:
            reason = NoticeReason::SlotTakesEngines;
            break;
        case UpgradeType::Detector:
            reason = NoticeReason::SlotTakesDetectors;
            break;
        case UpgradeType::Attachment:
        case UpgradeType::All:
            break;
    }
    PostNotice(card.scene(), reason);
}

}  // namespace game
