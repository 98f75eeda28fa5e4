// Making a card at a station: the board's model decides whether it can be made, takes
// the materials and puts the new card into a slot; the panel shows and sounds the make
// and tells the story.

#include <string>

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundNames.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"

namespace game {

const CraftingCues* CraftingDisplay::Cues() {
    const CarriageManager* manager = CarriageManager::Instance;
    return manager != nullptr ? &manager->craftingCues : nullptr;
}

bool CraftingDisplay::Creative() {
    const CraftingCues* cues = Cues();
    return cues != nullptr && cues->creative && cues->creative();
}

namespace {

/// The model's crafting and the board's player it makes for; both none without a board.
struct BoardTrain {
    Crafting* crafting = nullptr;
    PlayerCard* player = nullptr;
};

BoardTrain Board() {
    CarriageManager* manager = CarriageManager::Instance;
    PlayerCard* player =
        manager != nullptr && manager->boardPlayer ? manager->boardPlayer() : nullptr;
    if (player == nullptr || manager->crafting == nullptr) {
        return {};
    }
    return {manager->crafting, player};
}

}  // namespace

int CraftingDisplay::Carried(const Card& material) {
    const BoardTrain board = Board();
    return board.crafting != nullptr
               ? board.crafting->Carried(board.crafting->TrainBackpacks(*board.player), material)
               : 0;
}

CraftCheck CraftingDisplay::Check(const Card& card) {
    const bool creative = Creative();
    if (const BoardTrain board = Board(); board.crafting != nullptr) {
        return board.crafting->Check(card, *board.player, creative);
    }
    // Without a board the train carries nothing and has no slot.
    Holdings none;
    return Crafting(none).Check(card, Crafting::Backpacks{}, creative);
}

bool CraftingDisplay::CanMake(const Card& card) const {
    return Check(card).refusal == CraftRefusal::None;
}

void CraftingDisplay::MarkCard(const CardPtr& card) {
    if (card == nullptr) {
        return;
    }
    const bool creative = Creative();
    const BoardTrain board = Board();
    const CraftRefusal refusal = board.crafting != nullptr
                                     ? board.crafting->Make(card, *board.player, creative)
                                     : CraftRefusal::NoFreeSlot;
    if (refusal != CraftRefusal::None) {
        // The backpacks may have changed since the panel was drawn (a pick-up filling the
        // last slot): nothing was taken and the panel shows how things stand now.
        if (!creative) {
            ShowNeed(card);
        }
        return;
    }
    for (const CraftEvent& made : board.crafting->TakeEvents()) {
        engine::Debug::Log(std::string(made.creative ? "创造模式下，制作了:" : "制作了:") +
                           made.recipe->cardName);
    }
    // The used-up materials leave their slots and the made card shows in its own.
    CarriageManager::Instance->ShowHoldingChanges();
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

}  // namespace game
