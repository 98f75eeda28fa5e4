// The view of a card that can be dug.

#include "game/card/ObjectCardDisplay.h"

#include "engine/fx/EffectPlayer.h"
#include "game/card/ChildComponent.h"

namespace game {

ObjectCardDisplay::ObjectCardDisplay() = default;

void ObjectCardDisplay::Init() {
    CardDisplay::Init();
    objectCard = As<ObjectCard>(card);
    shakeEffect = ChildComponent<engine::EffectPlayer>(gameObject(), "Effect/Shake");
}

void ObjectCardDisplay::OnClick() {
    // Digging is not built yet: a click on a board card does nothing for now.
}

void ObjectCardDisplay::RemapReferences(const engine::CloneMap& map) {
    CardDisplay::RemapReferences(map);
    map.Remap(shakeEffect);
}

}  // namespace game
