#pragma once
// The view of a carriage on the board: it can join the train, be long-pressed to unload,
// be offered an interface card and toggle its screen panels.

#include <memory>

#include "engine/routine/Routine.h"
#include "game/card/CardDisplay.h"
#include "game/record/CarriageCard.h"
#include "game/ui/DragTargets.h"

namespace engine {
class GameObject;
}

namespace game {

class UpgradeDisplay;
class UICardDisplay;

class CarriageCardDisplay : public engine::Clonable<CarriageCardDisplay, CardDisplay>,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IDragHandler,
                            public CardOfferTaker {
public:
    CarriageCardDisplay();

    void Init() override;
    /// A release that ends a long press is not a click as well.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnClick() override {}
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    void SetUseCard(UICardDisplay* useCard) override;
    bool UseCard() override { return false; }
    virtual bool CanUseCard(const CardPtr& newCard) {
        (void)newCard;
        return false;
    }
    virtual void SwitchPanelStatus(engine::GameObject& targetView);

    void SwitchUpgragePanel();
    void SetUpgragePanel(bool status);
    /// Uncovers the cards in a diamond of radius num around targetCard.
    void ClearFog(const CardPtr& targetCard, int num);
    void UnloadCarriage();
    engine::Routine PickUpCard();

    std::shared_ptr<CarriageCard> carriageCard;
    engine::Ref<engine::EffectPlayer> pickEffect;
    engine::Ref<engine::EffectPlayer> shakeEffect;
    engine::Ref<UpgradeDisplay> upgradeDisplay;
    engine::Ref<UICardDisplay> useCard;
    float longPressDuration = 0.3f;
    bool isPointerDown = false;
    float pointerDownTimer = 0.0f;
    bool isLongPressTriggered = false;

protected:
    void FrameStep() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    /// Whether a backpack of the train other than this carriage can take it.
    bool TrainHasRoomFor() const;
    /// Back into the train at its tail, in a free cell there or its own; no two cards
    /// ever share a cell.
    void RejoinTrain(engine::Vector2 left);

    /// An unload is under way: a second long press meanwhile does not start another.
    bool isUnloading_ = false;
    /// The last member's cell when the unload took this carriage out of the train.
    engine::Vector2 lastCellBefore_;
};

}  // namespace game
