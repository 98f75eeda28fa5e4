// The player's train of carriages: joining it, and showing who joined or left.

#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/card/TrainPanelTitles.h"

namespace game {

// The view only passes the carriage's record on to the board; with no board, player or record,
// nothing is coupled.
void PlayerCardDisplay::AddCarriage(CarriageCardDisplay& carriageCardDisplay) {
    CardManager* board = CardManager::instance;
    if (board == nullptr || playerCard == nullptr || carriageCardDisplay.carriageCard == nullptr) {
        return;
    }
    board->CoupleCarriage(carriageCardDisplay.carriageCard);
}

// Titles are rewritten on leaving as well as joining, because a change in the train can shift the
// place number of other members. The button is added only when a CarriageCard with canUpgrade
// joins.
void PlayerCardDisplay::ShowCoupling(const Card& member, bool coupled) {
    TitleTrainPanels(*this);
    const auto* carriage = dynamic_cast<const CarriageCard*>(&member);
    if (!coupled || carriage == nullptr || !carriage->canUpgrade) {
        return;
    }
    if (CardManager* board = CardManager::instance) {
        // Whichever carriage brings the button, it opens the player's upgrade panel.
        engine::Ref<PlayerCardDisplay> self(this);
        // The callback holds a Ref and resolves it on each press, so a button that outlives this
        // view does nothing.
        board->AddUpgradeViewButton([self] {
            if (PlayerCardDisplay* view = self.Get()) {
                view->SwitchUpgragePanel();
            }
        });
    }
}

std::vector<engine::Ref<CarriageCardDisplay>> PlayerCardDisplay::carriageCardDisplays() const {
    std::vector<engine::Ref<CarriageCardDisplay>> views;
    const CardManager* board = CardManager::instance;
    const PlayerCard* player = board != nullptr ? board->model().player().get() : nullptr;
    if (player == nullptr) {
        return views;
    }
    views.reserve(player->carriages.size());
    for (const auto& member : player->carriages) {
        // A missing or different view still adds an empty entry, so index k stays the member's
        // place, which TitleTrainPanels relies on.
        CardDisplay* view = member != nullptr ? board->ViewOf(*member) : nullptr;
        views.emplace_back(dynamic_cast<CarriageCardDisplay*>(view));
    }
    return views;
}

}  // namespace game
