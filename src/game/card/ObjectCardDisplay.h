#pragma once
// The view of a card that can be dug: rock, ore, light stones, devices, upgrades.

#include "engine/routine/Routine.h"
#include "game/card/CardDisplay.h"
#include "game/record/ObjectCard.h"

namespace game {

class ObjectCardDisplay : public engine::Clonable<ObjectCardDisplay, CardDisplay> {
public:
    ObjectCardDisplay();

    void Init() override;
    void OnClick() override;
    /// One dig.
    void Excavation();
    /// Reached through a delayed call: the card can be dug again.
    void SetCanExcavation();
    /// A sound effect of the dig, when the game has an audio manager.
    static void PlaySound(const char* name);
    /// The card's way into a carriage once it broke.
    engine::Routine PickUpCard();
    /// The shake of a dig that does not break the card: its template's, else made at the
    /// card's first dig.
    engine::EffectPlayer& ShakePlayer();

    engine::Ref<engine::EffectPlayer> shakeEffect;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    /// The record `card` owns, seen as an object record (none for another kind).
    ObjectCard* objectCard = nullptr;
    bool isExcavating = false;
    float clickInterval = 0.3f;
};

}  // namespace game
