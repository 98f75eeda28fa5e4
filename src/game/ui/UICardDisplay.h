#pragma once
// A card shown in a panel slot: its picture, its stack count and its glide into place.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/record/Card.h"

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

class UICardDisplay : public engine::Clonable<UICardDisplay> {
public:
    /// Binds "Front", "StackNum", "TextBG", "Effect/Move", "Effect/Shake", its own rect and
    /// canvas group, and shows the record's picture. The count is drawn by AddStack(0).
    void Init();
    /// Glides the card's anchored position to `pos` in its parent.
    void MoveTo(engine::Vector2 pos);
    /// Changes the stack count by `num` and redraws it; at 0 or below the card leaves its
    /// slot and is destroyed.
    void AddStack(int num);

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

protected:
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::GameObject> textBackground_;
};

}  // namespace game
