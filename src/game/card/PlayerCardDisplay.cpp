// The player's card: its set-up as the first member of its own train.

#include "game/card/PlayerCardDisplay.h"

#include "engine/fx/EffectPlayer.h"
#include "game/card/ChildComponent.h"

namespace game {

PlayerCardDisplay::PlayerCardDisplay() {
    // The carriage default; the player's own step replaces the long press anyway.
    longPressDuration = 0.3f;
}

void PlayerCardDisplay::Init() {
    BackpackCardDisplay::Init();
    playerCard = As<PlayerCard>(card);
    excavationEffect = ChildComponent<engine::EffectPlayer>(gameObject(), "Effect/Excavation");
    if (backpackCard != nullptr) {
        backpackCard->cards.clear();
    }
    AddCarriage(*this);
}

void PlayerCardDisplay::RemapReferences(const engine::CloneMap& map) {
    BackpackCardDisplay::RemapReferences(map);
    map.Remap(excavationEffect);
    for (auto& member : carriageCardDisplays) {
        map.Remap(member);
    }
}

void PlayerCardDisplay::FrameStep() {
    // The player's view never switches itself off. Its own step reads the taps that walk
    // the train, which is not built yet: for now the player's view has no per-frame step.
}

void PlayerCardDisplay::MoveTo(engine::Vector2 pos) {
    // Moving the train one step is not built yet: the player's view stays where it is.
    (void)pos;
}

}  // namespace game
