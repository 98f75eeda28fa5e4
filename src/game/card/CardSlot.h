#pragma once
// A highlighted empty cell offered as a drop place while a card is dragged out of a panel.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/DragTargets.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CardSlot : public engine::Clonable<CardSlot>, public CardDropPlace {
public:
    void SetSelect(bool status) override;

    engine::Ref<engine::GameObject> checkTarget;
    engine::Vector2 pos;
    bool isOverlap = false;
    bool isCarriage = false;

protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void BindSprite();

    engine::Ref<engine::SpriteRenderer> slotSprite;
};

}  // namespace game
