#pragma once
// The view of one card record on the board. It keeps no game state of its own: the record
// holds it, and the view follows the record's notifications.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "game/record/Card.h"

namespace engine {
class EffectPlayer;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class CardDisplay : public engine::Clonable<CardDisplay>, public engine::IPointerClickHandler {
public:
    CardDisplay();
    /// A clone of a template: the configured fields, no subscriptions.
    CardDisplay(const CardDisplay& other) = default;
    ~CardDisplay() override;

    /// Calls OnClick (virtually, so the subclass's reaction runs).
    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// Binds children, subscribes to the record, draws the view.
    virtual void Init();
    /// The round action: the board's rules for the record (gravity and devices).
    virtual void RoundActoin();
    virtual void OnClick() {}
    /// Moves the record to a cell (at once, through the board); the view glides there.
    virtual void MoveTo(engine::Vector2 pos);
    /// Glides the view to the cell (the record is not touched).
    void GlideTo(engine::Vector2 cell);

    /// Switches the view's object on or off to match the record's cardAction.
    void SetAction();
    /// Redraws the view from the record.
    void Refresh();
    /// Deactivates every direct child (just before a picked-up card is destroyed).
    void SetHide();
    /// Destroys the view's object at the end of the frame; the record is untouched.
    void CardDestroy();
    void FlipCard();
    void SetNumber(int num);

    /// The view's flip, glide and uncovering: its template's when it has them, else made the
    /// first time they are asked for. ShowPlayer is null for a view without a cover.
    engine::EffectPlayer& FlipPlayer();
    engine::EffectPlayer& MovePlayer();
    engine::EffectPlayer* ShowPlayer();
    /// The wear pips ("Wear"); made when `make` is set and the view has none yet.
    engine::TextMesh* WearMark(bool make);
    /// Where the player stands next to this card, as a unit direction from the card
    /// (zero when it does not stand in the given direction, or any direction for zero).
    engine::Vector2 IsPlayerNearby(engine::Vector2 direction) const;
    engine::Vector2 IsPlayerNearby() const { return IsPlayerNearby(engine::Vector2::zero()); }

    CardPtr card;
    engine::Ref<engine::EffectPlayer> flipEffect;
    engine::Ref<engine::EffectPlayer> moveEffect;
    engine::Ref<engine::EffectPlayer> showEffect;
    engine::Ref<engine::EffectPlayer> openEffect;
    engine::Ref<engine::EffectPlayer> closeEffect;

protected:
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    /// The per-frame step of this class: the visibility check. Subclasses with a step of
    /// their own replace it.
    virtual void FrameStep();

    /// The width and height of the card, for the parts made on demand.
    engine::Vector2 Extent() const;
    /// The draw order of the faces, which the marks are drawn over.
    int FaceOrder() const;

    engine::Ref<engine::SpriteRenderer> frontSprite;
    engine::Ref<engine::SpriteRenderer> backSprite;
    engine::Ref<engine::SpriteRenderer> hideSprite;
    engine::Ref<engine::TextMesh> numberText;

private:
    void VisibilityStep();
    void UnsubscribeFromCard();

    bool subscribed_ = false;
    /// CardDestroy was asked: the view is gone for the game, though not yet for the scene.
    bool destroyed_ = false;
};

}  // namespace game
