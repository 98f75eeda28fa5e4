#pragma once
// A backpack's panel: a scrolling row of interface slots holding the cards it carries.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/card/BackpackCard.h"
#include "game/carriage/CarriageDisplay.h"

namespace engine {
class ScrollRect;
}

namespace game {

class CardDisplay;
class UICardSlot;

class BackpackDisplay : public engine::Clonable<BackpackDisplay, CarriageDisplay> {
public:
    void Init();
    void RefreshSlot();
    void SwitchCarriageActive();
    UICardSlot* CanStackSlot(const Card& card) const;
    UICardSlot* GetLastSlot() const;
    void CardIntoBackpack(CardDisplay& cardDisplay);

    std::shared_ptr<BackpackCard> backpackCard;
    engine::Ref<engine::ScrollRect> backpackView;
    std::vector<engine::Ref<UICardSlot>> uiCardSlots;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    /// The slot objects made so far, left to right (the slot component is not written
    /// yet, so uiCardSlots stays empty until it is).
    std::vector<engine::Ref<engine::GameObject>> slotObjects_;
};

}  // namespace game
