#pragma once
// A backpack's panel: a scrolling row of interface slots holding the cards it carries.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/board/Holdings.h"
#include "game/record/BackpackCard.h"
#include "game/ui/CarriageDisplay.h"

namespace engine {
class ScrollRect;
}

namespace game {

class UICardDisplay;
class UICardSlot;

class BackpackDisplay : public engine::Clonable<BackpackDisplay, CarriageDisplay> {
public:
    void Init();
    void RefreshSlot();
    void SwitchCarriageActive();
    /// The first slot holding a card of the same name whose stack is below its limit; none
    /// when `card` cannot stack (the model's backpack decides).
    UICardSlot* CanStackSlot(const Card& card) const;
    /// The first free slot, or none.
    UICardSlot* GetLastSlot() const;
    /// Has the model take a board card's record in: onto a stack, else into a free slot,
    /// where it shows as a new interface card.
    void CardIntoBackpack(const CardPtr& card);
    /// Shows a card the model took in: its stack redrawn, or a new interface card gliding
    /// into its slot.
    void ShowTakenIn(const Holdings::Intake& intake, const CardPtr& record);
    /// Takes a free interface card in: onto a stack (the caller then destroys it), else
    /// into a free slot.
    void CardIntoBackpack(UICardDisplay& uiCardDisplay);
    /// The model's backpack follows its slots (and keeps one entry in `backpackCard.cards`
    /// per occupied slot).
    void CardCame(const CardPtr& record) override;
    void CardWent(const CardPtr& record) override;
    /// The model splits the stack in its slot.
    CardPtr SplitStack(const CardPtr& record) override;
    /// The model grows the stack in its slot.
    bool MergeOntoStack(const CardPtr& record, int count) override;

    std::shared_ptr<BackpackCard> backpackCard;
    engine::Ref<engine::ScrollRect> backpackView;
    std::vector<engine::Ref<UICardSlot>> uiCardSlots;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    Holdings* holdings() const;
    UICardSlot* SlotAt(int index) const;
    /// Puts `record` onto a matching stack if there is one; true when it still needs a
    /// slot of its own and one is free.
    bool NeedsFreeSlot(const Card& record);
};

}  // namespace game
