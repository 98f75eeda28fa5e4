// The view of a card that can be dug.

#include "game/card/ObjectCardDisplay.h"

#include "engine/fx/EffectPlayer.h"
#include "game/card/CardManager.h"
#include "game/card/CardViewParts.h"
#include "game/card/TapRefusals.h"
#include "game/view/ChildComponent.h"

namespace game {

ObjectCardDisplay::ObjectCardDisplay() = default;

void ObjectCardDisplay::Init() {
    CardDisplay::Init();
    objectCard = dynamic_cast<ObjectCard*>(card.get());
    shakeEffect = ChildComponent<engine::EffectPlayer>(gameObject(), "Effect/Shake");
}

void ObjectCardDisplay::OnClick() {
    // A click during this card's own dig, or without the player next to it, is ignored.
    if (isExcavating) {
        return;
    }
    if (IsPlayerNearby() == engine::Vector2::zero()) {
        if (CardManager* board = CardManager::instance) {
            ExplainOutOfReach(*board);
        }
        return;
    }
    Excavation();
}

engine::EffectPlayer& ObjectCardDisplay::ShakePlayer() {
    if (!shakeEffect) {
        shakeEffect = &AddShakeEffect(gameObject(), Extent());
    }
    return *shakeEffect;
}

void ObjectCardDisplay::RemapReferences(const engine::CloneMap& map) {
    CardDisplay::RemapReferences(map);
    map.Remap(shakeEffect);
}

}  // namespace game
