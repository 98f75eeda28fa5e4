#include "game/resume/SaveRestore.h"

#include "engine/core/Log.h"
#include "game/StoryManager.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/resume/SavedRecords.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {
namespace {

engine::Vector2 CellOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// The view stands as the record left it: a face-up card already turned and an uncovered
/// one without its cover, rather than turning and fading in as if just found.
void Settle(CardDisplay& view, const Card& record) {
    if (record.status == CardStatus::Front) {
        view.transform().SetLocalEulerAngles(engine::Vector3::zero());
    }
    if (!record.isHide) {
        if (engine::GameObject* cover = view.gameObject().Find("Hide")) {
            cover->SetActive(false);
        }
    }
}

/// The record on the board with its view. The view starts switched on, as a new board's
/// do: far from the player it switches itself off in its first frame.
CardDisplay* Lay(CardManager& board, const CardPtr& record) {
    CardDisplay* view = board.CreateCard(record);
    if (view != nullptr) {
        Settle(*view, *record);
        view->Init();
    }
    return view;
}

void FillSlots(const CardCollection& catalogue, const std::vector<engine::Ref<UICardSlot>>& slots,
               const SavedSlots& saved, CarriageDisplay* panel) {
    CarriageManager* carriages = CarriageManager::Instance;
    for (std::size_t i = 0; i < saved.size() && i < slots.size(); ++i) {
        UICardSlot* slot = slots[i].Get();
        if (!saved[i] || slot == nullptr || carriages == nullptr) {
            continue;
        }
        const CardPtr record = MakeRecord(catalogue, *saved[i], {});
        if (UICardDisplay* uiCard = carriages->CreateUICard(record, *slot, panel)) {
            uiCard->AddStack(0);
        }
    }
}

void FillBackpack(const CardCollection& catalogue, const CarriageCardDisplay& member,
                  const SavedSlots& saved) {
    const auto* backpack = dynamic_cast<const BackpackCardDisplay*>(&member);
    if (BackpackDisplay* panel = backpack != nullptr ? backpack->backpackDisplay.Get() : nullptr) {
        FillSlots(catalogue, panel->uiCardSlots, saved, panel);
    }
}

void FitUpgrades(const CardCollection& catalogue, PlayerCardDisplay& view,
                 const SavedPlayer& saved) {
    UpgradeDisplay* panel = view.upgradeDisplay.Get();
    if (panel == nullptr) {
        return;
    }
    SavedSlots fitted;
    for (const auto& id : saved.upgrades) {
        if (id) {
            SavedCard card;
            card.id = *id;
            card.front = true;
            card.hide = false;
            fitted.emplace_back(std::move(card));
        } else {
            fitted.emplace_back();
        }
    }
    // Fitting applies each effect; the statistics are then set to the saved ones anyway.
    FillSlots(catalogue, panel->uiCardSlots, fitted, panel);
}

void SetStatistics(BoardModel& model, const SavedPlayer& saved) {
    model.RestoreStatistics(saved.statistics);
    model.RestoreHoverHeld(saved.hoverHeld);
}

void LayTrain(CardManager& board, const CardCollection& catalogue, const SaveGame& save) {
    PlayerCardDisplay* view = board.playerDisplay.Get();
    if (view == nullptr) {
        return;
    }
    for (const SavedMember& member : save.train) {
        const CardPtr record = MakeRecord(catalogue, member.card, CellOf(member.x, member.y));
        auto* carriage = dynamic_cast<CarriageCardDisplay*>(Lay(board, record));
        if (carriage == nullptr) {
            engine::Debug::LogError("The saved train's " + member.card.id + " is no carriage");
            continue;
        }
        view->AddCarriage(*carriage);
        FillBackpack(catalogue, *carriage, member.backpack);
    }
}

/// The stations' panels count what the train carries now that the backpacks are filled.
void RecountStations() {
    const CarriageManager* carriages = CarriageManager::Instance;
    if (carriages == nullptr) {
        return;
    }
    for (const auto& panelRef : carriages->craftingDisplays) {
        if (CraftingDisplay* panel = panelRef.Get(); panel != nullptr && panel->chosenCard()) {
            panel->ShowNeed(panel->chosenCard());
        }
    }
}

void LayBoard(CardManager& board, const SaveGame& save) {
    const CardCollection& catalogue = *board.cardCollection;
    for (const SavedCell& cell : save.cells) {
        Lay(board, MakeRecord(catalogue, cell.card, CellOf(cell.x, cell.y)));
    }
    PlayerCardDisplay* view = board.playerDisplay.Get();
    if (view == nullptr || board.model().player() == nullptr) {
        return;
    }
    FitUpgrades(catalogue, *view, save.player);
    FillBackpack(catalogue, *view, save.player.backpack);
    LayTrain(board, catalogue, save);
    RecountStations();
    // Last: the train's fuel tanks and the fitted upgrades have changed them on the way.
    SetStatistics(board.model(), save.player);
}

}  // namespace

void RestoreGame(const SaveGame& save, CardManager& board, StoryManager& story) {
    if (board.cardCollection == nullptr) {
        engine::Debug::LogError("No catalogue to resume the saved game with");
        return;
    }
    board.model().Reset(save.width, save.height);
    board.StartSavedGame(CellOf(save.player.x, save.player.y),
                         [&board, &save] { LayBoard(board, save); });
    board.SetRoundsPlayed(save.rounds);
    BoardModel& model = board.model();
    model.storyFlags() = save.story.flags;
    model.storyLog().Restore(save.story.chats);
    story.ResumeChatLog(save.story.chats);
    story.ResumeStory();
    // Last: nothing above draws, and the game goes on with the draws it would have made.
    model.random().SetState(save.random);
}

}  // namespace game
