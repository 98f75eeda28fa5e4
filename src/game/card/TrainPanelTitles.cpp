/*
 * Names train members by place and writes those names on their backpack panels, following the
 * order of carriageCardDisplays.
 */
#include "game/card/TrainPanelTitles.h"

#include <cstddef>

#include "engine/ui/Text.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/view/ChildComponent.h"

namespace game {

std::string TrainMemberTitle(int place) {
    return place == 0 ? std::string("车头") : "车厢 " + std::to_string(place);
}

void TitleTrainPanels(const PlayerCardDisplay& train) {
    const auto& members = train.carriageCardDisplays();
    for (std::size_t k = 0; k < members.size(); ++k) {
        const auto* backpack = dynamic_cast<const BackpackCardDisplay*>(members[k].Get());
        const BackpackDisplay* panel =
            backpack != nullptr ? backpack->backpackDisplay.Get() : nullptr;
        if (panel == nullptr) {
            // The place still counts when a member has no backpack panel: with none at place 1,
            // the backpack at place 2 keeps the number 2.
            continue;
        }
        if (auto* title = ChildComponent<engine::Text>(panel->gameObject(), "Title")) {
            title->SetText(TrainMemberTitle(static_cast<int>(k)));
        }
    }
}

}  // namespace game
