// A drop slot on the board: selected while the dragged card is over it.

#include "game/card/CardSlot.h"

#include "engine/world/SpriteRenderer.h"
#include "game/view/ChildComponent.h"

namespace game {

void CardSlot::Start() {
    BindSprite();
}

void CardSlot::BindSprite() {
    slotSprite = ChildComponent<engine::SpriteRenderer>(gameObject(), "Front");
}

void CardSlot::SetSelect(bool status) {
    isOverlap = status;
    // A slot may be selected in the frame it was made, before it started.
    if (!slotSprite) {
        BindSprite();
    }
    if (engine::SpriteRenderer* sprite = slotSprite.Get()) {
        sprite->color = status ? engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}
                               : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
}

void CardSlot::RemapReferences(const engine::CloneMap& map) {
    map.Remap(checkTarget);
    map.Remap(slotSprite);
}

}  // namespace game
