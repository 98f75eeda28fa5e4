// Making a card at a station: whether it can be made, the materials taken from the
// train's backpacks, the new card in the first free slot, and the word to the story.

#include <string>

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundNames.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

namespace {

/// Takes up to `missing` cards with the identifier `id` from the panel's stacks, in slot
/// order; answers how many are still missing.
int TakeFrom(const BackpackDisplay& panel, const std::string& id, int missing) {
    for (const auto& slotRef : panel.uiCardSlots) {
        const UICardSlot* slot = slotRef.Get();
        UICardDisplay* held = slot != nullptr ? slot->cardDisplay.Get() : nullptr;
        if (held == nullptr || held->card == nullptr || held->card->id != id) {
            continue;
        }
        const int stack = held->card->stackCount;
        if (stack < missing) {
            // The whole stack goes, and its card leaves the slot.
            held->AddStack(-stack);
            missing -= stack;
        } else {
            held->AddStack(-missing);
            return 0;
        }
    }
    return missing;
}

}  // namespace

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
    const std::vector<BackpackDisplay*> backpacks = TrainBackpacks();
    for (std::size_t i = 0; i < card.needCards.size(); ++i) {
        const CardPtr& material = card.needCards[i];
        int missing = i < card.needNumber.size() ? card.needNumber[i] : 0;
        if (material == nullptr) {
            continue;
        }
        // The next backpack is walked only while some is still missing.
        for (const BackpackDisplay* panel : backpacks) {
            if (missing <= 0) {
                break;
            }
            missing = TakeFrom(*panel, material->id, missing);
        }
    }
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
