#pragma once
// A carriage's upgrade panel: slots typed by upgrade kind.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/record/CarriageCard.h"
#include "game/record/UpgradeType.h"
#include "game/ui/CarriageDisplay.h"

namespace engine {
class ScrollRect;
}

namespace game {

class UICardSlot;

class UpgradeDisplay : public engine::Clonable<UpgradeDisplay, CarriageDisplay> {
public:
    void Init();
    void RefreshSlot();
    /// Records a fitted upgrade in `carriageCard.upgrades` (called by a slot of this panel).
    void AddUpgrade(const CardPtr& card);
    /// Takes a fitted upgrade out of `carriageCard.upgrades`; other cards are ignored.
    void RemoveUpgrade(const CardPtr& card);
    void CardCame(const CardPtr& record) override;
    void CardWent(const CardPtr& record) override;

    std::shared_ptr<CarriageCard> carriageCard;
    engine::Ref<engine::ScrollRect> upgradeView;
    std::vector<engine::Ref<UICardSlot>> uiCardSlots;
    /// The kind each slot takes, in order (set by the scene from the settings).
    std::vector<UpgradeType> slotKinds;

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
