// What the crafting panels learn from the board: its player, the model's stores and
// crafting, and whether cards are made without materials.

#include "game/card/CardManager.h"
#include "game/carriage/CarriageManager.h"

namespace game {

void CardManager::SetCraftingCues() {
    CarriageManager* carriages = CarriageManager::Instance;
    if (carriages == nullptr) {
        return;
    }
    CraftingCues& cues = carriages->craftingCues;
    cues.creative = [this] { return createMode; };
    SetBoardPlayerCue();
}

void CardManager::SetBoardPlayerCue() {
    if (CarriageManager* carriages = CarriageManager::Instance) {
        carriages->boardPlayer = [this] { return player().get(); };
        carriages->holdings = &model_.holdings();
        carriages->crafting = &model_.crafting();
        carriages->moving = &model_.moving();
    }
}

void CardManager::ClearCraftingCues() {
    if (CarriageManager* carriages = CarriageManager::Instance) {
        CraftingCues& cues = carriages->craftingCues;
        cues.creative = nullptr;
        carriages->boardPlayer = nullptr;
        carriages->holdings = nullptr;
        carriages->crafting = nullptr;
        carriages->moving = nullptr;
    }
}

}  // namespace game
