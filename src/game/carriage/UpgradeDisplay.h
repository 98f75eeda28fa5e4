#pragma once
// A carriage's upgrade panel: slots typed by upgrade kind.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/card/CarriageCard.h"
#include "game/card/UpgradeType.h"
#include "game/carriage/CarriageDisplay.h"

namespace engine {
class ScrollRect;
}

namespace game {

class UICardSlot;

class UpgradeDisplay : public engine::Clonable<UpgradeDisplay, CarriageDisplay> {
public:
    void Init();
    void RefreshSlot();

    std::shared_ptr<CarriageCard> carriageCard;
    engine::Ref<engine::ScrollRect> upgradeView;
    std::vector<engine::Ref<UICardSlot>> uiCardSlots;
    /// The kind each slot takes, in order (set by the scene from the settings).
    std::vector<UpgradeType> slotKinds;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    /// The slot objects made so far, left to right (the slot component is not written
    /// yet, so uiCardSlots stays empty until it is).
    std::vector<engine::Ref<engine::GameObject>> slotObjects_;
};

}  // namespace game
