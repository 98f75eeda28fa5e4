// A furnace carriage that burns light stones into fuel: offered a stone it accepts, it
// opens, and on release the model burns the dragged card at once; this shows the burn.

#include "game/card/LightFurnaceCardDisplay.h"

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundNames.h"
#include "game/board/Furnace.h"
#include "game/card/CardManager.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {
namespace {

/// The backpack whose slot the card was last added to; none for a card in no panel.
const CarriageCard* HolderOf(const UICardDisplay& card) {
    const UICardSlot* slot = card.uiCardSlot.Get();
    const auto* panel = slot != nullptr
                            ? dynamic_cast<const BackpackDisplay*>(slot->carriageDisplay.Get())
                            : nullptr;
    return panel != nullptr ? panel->backpackCard.get() : nullptr;
}

}  // namespace

void LightFurnaceCardDisplay::Init() {
    CarriageCardDisplay::Init();
    furnaceCard = As<LightFurnaceCard>(card);
}

bool LightFurnaceCardDisplay::Burns(const CardPtr& newCard) const {
    return furnaceCard != nullptr && newCard != nullptr && Furnace::Burns(*furnaceCard, *newCard);
}

bool LightFurnaceCardDisplay::IsItsLight(const Card& offered) const {
    return furnaceCard != nullptr && Furnace::IsItsLight(*furnaceCard, offered);
}

bool LightFurnaceCardDisplay::CanUseCard(const CardPtr& newCard) {
    return Burns(newCard);
}

bool LightFurnaceCardDisplay::UseCard() {
    UICardDisplay* offered = useCard.Get();
    CardManager* board = CardManager::instance;
    if (offered == nullptr || furnaceCard == nullptr || board == nullptr ||
        board->player() == nullptr) {
        return false;
    }
    Furnace& furnace = board->model().furnace();
    if (furnace.Burn(*furnaceCard, HolderOf(*offered), offered->card, *board->player()) !=
        BurnRefusal::None) {
        return false;
    }
    if (!furnace.TakeEvents().empty()) {
        ShowBurn();
    }
    // Out of its slot and destroyed; `useCard` keeps naming it and so reads as none.
    if (UICardSlot* slot = offered->uiCardSlot.Get()) {
        slot->Remove(*offered, true);
    } else if (engine::Scene* s = offered->scene()) {
        s->Destroy(offered->gameObject());
    }
    return true;
}

void LightFurnaceCardDisplay::ShowBurn() {
    if (openEffect) {
        openEffect->PlayFeedbacks();
    }
    PlayEffect(sound::kBurn);
    if (pickEffect) {
        pickEffect->PlayFeedbacks();
    }
}

}  // namespace game
