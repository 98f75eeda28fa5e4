// A hand-made board in place of the generated map: its cards on their cells, then, once
// the player is made, the player's statistics, upgrades and backpack and the train.

#include "engine/core/Log.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/content/BoardFile.h"
#include "game/record/CarriageCard.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

namespace {

/// A copy of an authored record for a panel: face up and uncovered, as a card is there.
void ShowInPanel(Card& record, int count) {
    record.stackCount = count;
    record.status = CardStatus::Front;
    record.isHide = false;
}

void FillBackpack(BackpackDisplay* panel, const std::vector<BoardStack>& stacks) {
    CarriageManager* carriages = CarriageManager::Instance;
    if (panel == nullptr || carriages == nullptr) {
        return;
    }
    for (const BoardStack& stack : stacks) {
        UICardSlot* free = panel->GetLastSlot();
        if (free == nullptr) {
            return;  // the file was checked against the slot count
        }
        if (UICardDisplay* uiCard = carriages->CreateNewUICard(stack.card, *free, panel)) {
            ShowInPanel(*uiCard->card, stack.count);
            uiCard->AddStack(0);
        }
    }
}

}  // namespace

bool CardManager::PlaceBoardCell(engine::Vector2 cell) {
    const BoardLayout* board = customBoard.get();
    if (board == nullptr) {
        return false;
    }
    // The player and the train are made when the game starts.
    if (cell == board->playerCell || board->IsTrainCell(cell)) {
        return true;
    }
    const BoardCell* given = board->CellAt(cell);
    if (given == nullptr) {
        return board->fill == BoardFill::Empty;
    }
    if (given->card == nullptr) {
        return true;  // left empty by the file
    }
    CardPtr copy = given->card->Clone();
    copy->pos = cell;
    copy->stackCount = 1;
    // Carriages stand face up, as when they are spawned; the rest as the file says.
    if (!board->covered || Is<CarriageCard>(copy)) {
        copy->status = CardStatus::Front;
        copy->isHide = false;
    }
    if (showAllMap) {
        copy->isHide = false;
    }
    if (CardDisplay* view = CreateCard(copy)) {
        view->Init();
    }
    return true;
}

void CardManager::PlaceBoardAbove(int row) {
    if (customBoard == nullptr) {
        return;
    }
    for (const BoardCell& cell : customBoard->cells()) {
        if (cell.pos.y < static_cast<float>(row)) {
            PlaceBoardCell(cell.pos);
        }
    }
}

void CardManager::ApplyBoardStart() {
    const BoardLayout* board = customBoard.get();
    PlayerCardDisplay* view = playerDisplay.Get();
    if (board == nullptr || view == nullptr || model_.player() == nullptr) {
        return;
    }
    const BoardPlayer& given = board->player;
    PlayerStatistics statistics = model_.Statistics();
    statistics.fuelLimit = given.fuelLimit.value_or(statistics.fuelLimit);
    statistics.hpLimit = given.hpLimit.value_or(statistics.hpLimit);
    model_.RestoreStatistics(statistics);
    CarriageManager* carriages = CarriageManager::Instance;
    UpgradeDisplay* upgrades = view->upgradeDisplay.Get();
    for (const BoardUpgrade& upgrade : given.upgrades) {
        const auto slot = static_cast<std::size_t>(upgrade.slot);
        if (carriages == nullptr || upgrades == nullptr || slot >= upgrades->uiCardSlots.size() ||
            !upgrades->uiCardSlots[slot]) {
            engine::Debug::LogError("No upgrade slot " + std::to_string(upgrade.slot) + " for " +
                                    upgrade.card->id);
            continue;
        }
        // Into its slot: the slot fits it, and its effect is applied.
        if (UICardDisplay* uiCard =
                carriages->CreateNewUICard(upgrade.card, *upgrades->uiCardSlots[slot], upgrades)) {
            ShowInPanel(*uiCard->card, 1);
            uiCard->AddStack(0);
        }
    }
    FillBackpack(view->backpackDisplay.Get(), given.backpack);

    for (const BoardTrainMember& member : board->train) {
        CardPtr copy = member.card->Clone();
        copy->pos = member.at;
        copy->status = CardStatus::Front;
        copy->isHide = false;
        auto* carriage = dynamic_cast<CarriageCardDisplay*>(CreateCard(copy));
        if (carriage == nullptr) {
            continue;
        }
        carriage->Init();
        view->AddCarriage(*carriage);
        if (auto* backpack = dynamic_cast<BackpackCardDisplay*>(carriage)) {
            FillBackpack(backpack->backpackDisplay.Get(), member.backpack);
        }
    }
    // Last: a fuel tank in the train has raised the limit the fuel is given against.
    statistics = model_.Statistics();
    statistics.fuel = given.fuel.value_or(statistics.fuel);
    statistics.hp = given.hp.value_or(statistics.hp);
    model_.RestoreStatistics(statistics);
}

}  // namespace game
