#pragma once
// A carriage with a store of cards and its own backpack panel.

#include <memory>

#include "game/board/Holdings.h"
#include "game/card/CarriageCardDisplay.h"
#include "game/record/BackpackCard.h"

namespace game {

class BackpackDisplay;

class BackpackCardDisplay : public engine::Clonable<BackpackCardDisplay, CarriageCardDisplay> {
public:
    void Init() override;
    /// Toggles the backpack panel.
    void OnClick() override;
    bool CanPickUp(const CardDisplay& cardDisplay) const;
    void PickUpObject(CardDisplay& cardDisplay);
    /// Shows a card the model took into this backpack: the pick's feedback and its panel.
    void ShowPickedUp(const Holdings::Intake& intake, const CardPtr& record);

    engine::Ref<BackpackDisplay> backpackDisplay;
    std::shared_ptr<BackpackCard> backpackCard;

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
