// What the crafting panels learn from the board: the player's train and its backpacks,
// and whether cards are made without materials.

#include <vector>

#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"

namespace game {

void CardManager::SetCraftingCues() {
    CarriageManager* carriages = CarriageManager::Instance;
    if (carriages == nullptr) {
        return;
    }
    CraftingCues& cues = carriages->craftingCues;
    cues.trainBackpacks = [this] {
        std::vector<BackpackDisplay*> panels;
        if (const PlayerCardDisplay* train = playerDisplay.Get()) {
            for (const auto& member : train->carriageCardDisplays()) {
                const auto* backpack = dynamic_cast<const BackpackCardDisplay*>(member.Get());
                if (BackpackDisplay* panel =
                        backpack != nullptr ? backpack->backpackDisplay.Get() : nullptr) {
                    panels.push_back(panel);
                }
            }
        }
        return panels;
    };
    cues.carried = [this](const Card& card) {
        const PlayerCardDisplay* train = playerDisplay.Get();
        return train != nullptr ? train->GetCardHaveNumber(card) : 0;
    };
    cues.haveSlot = [this] {
        const PlayerCardDisplay* train = playerDisplay.Get();
        return train != nullptr && train->AllHaveSlot();
    };
    cues.creative = [this] { return createMode; };
    SetBoardPlayerCue();
}

void CardManager::SetBoardPlayerCue() {
    if (CarriageManager* carriages = CarriageManager::Instance) {
        carriages->boardPlayer = [this] { return player.get(); };
        carriages->holdings = &model_.holdings();
    }
}

void CardManager::ClearCraftingCues() {
    if (CarriageManager* carriages = CarriageManager::Instance) {
        CraftingCues& cues = carriages->craftingCues;
        cues.trainBackpacks = nullptr;
        cues.carried = nullptr;
        cues.haveSlot = nullptr;
        cues.creative = nullptr;
        carriages->boardPlayer = nullptr;
        carriages->holdings = nullptr;
    }
}

}  // namespace game
