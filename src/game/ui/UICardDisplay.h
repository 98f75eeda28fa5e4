#pragma once
// A card shown in a panel slot: its picture, its stack count and its glide into place,
// and the pointer handling that shows its info, splits it off its stack and drags it onto
// the board, onto a carriage or into another slot.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "game/record/Card.h"
#include "game/ui/DragTargets.h"

namespace engine {
class CanvasGroup;
class EffectPlayer;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CarriageDisplay;
class UICardSlot;

class UICardCues;

class UICardDisplay : public engine::Clonable<UICardDisplay>,
                      public engine::IPointerDownHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    UICardDisplay();

    /// Binds "Front", "StackNum", "TextBG", "Effect/Move", "Effect/Shake", its own rect and
    /// canvas group, and shows the record's picture. The count is drawn by AddStack(0).
    void Init();
    /// Glides the card's anchored position to `pos` in its parent.
    void MoveTo(engine::Vector2 pos);
    /// Changes the stack count by `num` and redraws it; at 0 or below the card leaves its
    /// slot and is destroyed.
    void AddStack(int num);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    /// Whether the pointer is over a scroll view of the interface (an open panel's row).
    bool CheckPointOnUI() const;

    /// Shared with the board view it came from, or a copy for a made card.
    CardPtr card;
    engine::Ref<engine::Image> front;
    engine::Ref<engine::EffectPlayer> moveEffect;
    engine::Ref<engine::EffectPlayer> shakeEffect;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Text> stackText;
    /// The backpack panel the card was made for; none for a card made for another panel.
    /// Held as the panels' common base: the panels stand above the interface cards.
    engine::Ref<CarriageDisplay> backpackDisplay;
    /// The slot the card was last added to.
    engine::Ref<UICardSlot> uiCardSlot;

    /// Where the current press began: the anchored position in the parent and the parent.
    engine::Vector3 originalPosition;
    engine::Ref<engine::GameObject> originalParent;
    /// The current drag carries one card split off a stack.
    bool _copyCard = false;
    /// Whole-stack mode: a long press fired and no drag has begun since.
    bool _longPress = false;
    float longPressDuration = 0.3f;
    bool isPointerDown = false;
    float pointerDownTimer = 0.0f;
    bool isLongPressTriggered = false;
    bool isDrage = false;
    /// The drop slot last highlighted and the carriage last offered the card by a drag.
    InterfaceRef<CardDropPlace> _cardSlot;
    InterfaceRef<CardOfferTaker> _useCarriage;

protected:
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    UICardCues* cues() const;
    /// Takes one card off the stack: the rest stays in the slot under a record of its own.
    void SplitOffStack();
    void LayDropSlots();
    void ClearDropSlots();
    /// Back under the parent of the press, where it was.
    void ReturnToPress();
    /// Release outcomes, each true when it dealt with the card.
    bool PutOnBoard();
    bool UseOnCarriage();
    void ReturnSplitCard();
    bool MoveIntoSlotUnderPointer();
    /// Into the slot when it takes the card; false when it does not.
    bool MoveInto(UICardSlot& target);

    engine::Ref<engine::GameObject> textBackground_;
};

}  // namespace game
