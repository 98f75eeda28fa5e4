// Making a card at a station: whether it can be made, the materials the model takes from
// the train's backpacks, the new card in the first free slot, and the word to the story.

#include <string>

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundNames.h"
#include "game/board/Holdings.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

const CraftingCues* CraftingDisplay::Cues() {
    const CarriageManager* manager = CarriageManager::Instance;
    return manager != nullptr ? &manager->craftingCues : nullptr;
}

bool CraftingDisplay::Creative() {
    const CraftingCues* cues = Cues();
    return cues != nullptr && cues->creative && cues->creative();
}

int CraftingDisplay::Carried(const Card& material) {
    const CraftingCues* cues = Cues();
    return cues != nullptr && cues->carried ? cues->carried(material) : 0;
}

std::vector<BackpackDisplay*> CraftingDisplay::TrainBackpacks() {
    const CraftingCues* cues = Cues();
    return cues != nullptr && cues->trainBackpacks ? cues->trainBackpacks()
                                                   : std::vector<BackpackDisplay*>{};
}

bool CraftingDisplay::CanMake(const Card& card) const {
    if (Creative()) {
        return true;
    }
    for (std::size_t i = 0; i < card.needCards.size(); ++i) {
        const CardPtr& material = card.needCards[i];
        const int needed = i < card.needNumber.size() ? card.needNumber[i] : 0;
        const int carried = material != nullptr ? Carried(*material) : 0;
        if (carried < needed) {
            return false;
        }
    }
    const CraftingCues* cues = Cues();
    return cues != nullptr && cues->haveSlot && cues->haveSlot();
}

void CraftingDisplay::MarkCard(const CardPtr& card) {
    if (card == nullptr) {
        return;
    }
    const bool creative = Creative();
    // The backpacks may have changed since the panel was drawn (a pick-up filling the
    // last slot): then nothing is taken and the panel shows how things stand now.
    if (!CanMake(*card)) {
        ShowNeed(card);
        return;
    }
    if (!creative) {
        TakeMaterials(*card);
    }
    if (!PutIntoFreeSlot(card, creative)) {
        return;
    }
    PlayEffect(sound::kMake);
    ShowNeed(card);
    if (creative) {
        return;  // no story, and the panel stays open for the next card
    }
    if (const CraftingCues* cues = Cues(); cues != nullptr && cues->cardMade) {
        cues->cardMade(*card);
    }
    SetCarriageActive(false);
}

void CraftingDisplay::TakeMaterials(const Card& card) {
    CarriageManager* manager = CarriageManager::Instance;
    Holdings* holdings = manager != nullptr ? manager->holdings : nullptr;
    if (holdings == nullptr) {
        return;
    }
    std::vector<const CarriageCard*> backpacks;
    for (const BackpackDisplay* panel : TrainBackpacks()) {
        if (panel != nullptr && panel->backpackCard != nullptr) {
            backpacks.push_back(panel->backpackCard.get());
        }
    }
    for (std::size_t i = 0; i < card.needCards.size(); ++i) {
        const CardPtr& material = card.needCards[i];
        const int needed = i < card.needNumber.size() ? card.needNumber[i] : 0;
        if (material != nullptr) {
            holdings->TakeCards(backpacks, material->id, needed);
        }
    }
    manager->ShowHoldingChanges();
}

bool CraftingDisplay::PutIntoFreeSlot(const CardPtr& card, bool creative) {
    CarriageManager* manager = CarriageManager::Instance;
    if (manager == nullptr) {
        return false;
    }
    for (BackpackDisplay* panel : TrainBackpacks()) {
        UICardSlot* slot = panel != nullptr ? panel->GetLastSlot() : nullptr;
        if (slot == nullptr) {
            continue;
        }
        engine::Debug::Log(std::string(creative ? "创造模式下，制作了:" : "制作了:") +
                           card->cardName);
        if (UICardDisplay* made = manager->CreateNewUICard(card, *slot, panel)) {
            made->AddStack(0);
        }
        return true;
    }
    return false;
}

}  // namespace game
