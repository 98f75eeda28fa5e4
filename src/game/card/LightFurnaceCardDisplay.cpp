// A furnace carriage that burns light stones into fuel: offered a stone it accepts, it
// opens, and on release it burns the dragged card at once.

#include "game/card/LightFurnaceCardDisplay.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundNames.h"
#include "game/card/CardManager.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

void LightFurnaceCardDisplay::Init() {
    CarriageCardDisplay::Init();
    furnaceCard = As<LightFurnaceCard>(card);
}

bool LightFurnaceCardDisplay::Burns(const CardPtr& newCard) const {
    if (furnaceCard == nullptr || newCard == nullptr || furnaceCard->processTime > 0.0f) {
        return false;
    }
    return IsItsLight(*newCard);
}

bool LightFurnaceCardDisplay::IsItsLight(const Card& offered) const {
    if (furnaceCard == nullptr) {
        return false;
    }
    // By identifier, whatever the card's name or kind.
    const auto& usable = furnaceCard->usableLight;
    return std::any_of(usable.begin(), usable.end(), [&offered](const CardPtr& light) {
        return light != nullptr && light->id == offered.id;
    });
}

bool LightFurnaceCardDisplay::CanUseCard(const CardPtr& newCard) {
    return Burns(newCard);
}

bool LightFurnaceCardDisplay::UseCard() {
    UICardDisplay* offered = useCard.Get();
    // A full tank burns nothing: the stone would be lost for no fuel.
    if (offered == nullptr || !Burns(offered->card) || TankFull()) {
        return false;
    }
    if (openEffect) {
        openEffect->PlayFeedbacks();
    }
    CardManager* board = CardManager::instance;
    if (board != nullptr && board->player != nullptr) {
        furnaceCard->UseLight(*offered->card, *board->player);
    }
    PlayEffect(sound::kBurn);
    if (pickEffect) {
        pickEffect->PlayFeedbacks();
    }
    // Out of its slot and destroyed; `useCard` keeps naming it and so reads as none.
    if (UICardSlot* slot = offered->uiCardSlot.Get()) {
        slot->Remove(*offered, true);
    } else if (engine::Scene* s = offered->scene()) {
        s->Destroy(offered->gameObject());
    }
    return true;
}

}  // namespace game
