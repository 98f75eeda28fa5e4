// The player's train of carriages: joining it.

#include <string>

#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/card/TrainPanelTitles.h"
#include "game/record/CardIds.h"

namespace game {

void PlayerCardDisplay::AddCarriage(CarriageCardDisplay& carriageCardDisplay) {
    const std::shared_ptr<CarriageCard> record = carriageCardDisplay.carriageCard;
    if (playerCard == nullptr || record == nullptr) {
        return;
    }
    // Entry k of the records belongs to entry k of the views.
    playerCard->carriages.push_back(record);
    carriageCardDisplays.emplace_back(&carriageCardDisplay);
    TitleTrainPanels(*this);

    if (record->id == ids::kRanLiaoShi) {
        playerCard->ChangeFuelLimit(50);
    }
    if (record->canUpgrade) {
        if (CardManager* board = CardManager::instance) {
            // Whichever carriage brings the button, it opens the player's upgrade panel.
            engine::Ref<PlayerCardDisplay> self(this);
            board->AddUpgradeViewButton([self] {
                if (PlayerCardDisplay* view = self.Get()) {
                    view->SwitchUpgragePanel();
                }
            });
        }
    }
}

}  // namespace game
