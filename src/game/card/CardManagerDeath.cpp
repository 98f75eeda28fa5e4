// The player's death: fade to black, carry the train home losing some stored cards,
// refill, fade back in.

#include <cstdlib>

#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/CanvasGroupAlphaFeedback.h"
#include "engine/world/VirtualCamera.h"
#include "game/card/CardManager.h"
#include "game/card/DeathLoss.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/record/Rules.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

namespace {

/// Points the overlay's fade from `from` to `to` and plays it.
void PlayFade(engine::EffectPlayer& overlay, float from, float to) {
    overlay.gameObject().SetActive(true);
    if (auto* fade = overlay.GetFeedback<engine::CanvasGroupAlphaFeedback>()) {
        fade->start = from;
        fade->end = to;
    }
    overlay.PlayFeedbacks();
}

}  // namespace

engine::Vector2 CardManager::HomeCellFor(int k) const {
    const engine::Vector2 home{rules::kHomeColumn, rules::kHomeRow - static_cast<float>(k)};
    if (IsFreeCell(home)) {
        return home;
    }
    // The nearest free surface cell, ring by ring around the home cell; the board's first
    // free cell only when the whole surface is full.
    const auto surface = [this](engine::Vector2 cell) {
        return cell.y < rules::kSurfaceRows && IsFreeCell(cell);
    };
    const int reachMost = model_.width() + model_.height();
    for (int reach = 1; reach <= reachMost; ++reach) {
        for (int i = -reach; i <= reach; ++i) {
            const int j = reach - std::abs(i);
            for (const int dy : {-j, j}) {
                const engine::Vector2 cell{home.x + static_cast<float>(i),
                                           home.y + static_cast<float>(dy)};
                if (surface(cell)) {
                    return cell;
                }
            }
        }
    }
    for (int y = 0; y < model_.height(); ++y) {
        for (int x = 0; x < model_.width(); ++x) {
            const engine::Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
            if (IsFreeCell(cell)) {
                return cell;
            }
        }
    }
    return home;
}

void CardManager::CarryTrainHome() {
    PlayerCardDisplay* train = playerDisplay.Get();
    if (train == nullptr || player() == nullptr) {
        return;
    }
    // Member k goes k rows above the player's home, or to the nearest free surface cell
    // when that cell is taken or off the board: nothing on the board is overwritten.
    model_.CarryTrainHome(*player(), [this](int k) { return HomeCellFor(k); });
    ShowChanges();
    for (const auto& memberRef : train->carriageCardDisplays()) {
        if (auto* backpack = dynamic_cast<BackpackCardDisplay*>(memberRef.Get())) {
            LoseStoredCards(*backpack);
        }
    }
}

void CardManager::LoseStoredCards(BackpackCardDisplay& backpack) {
    BackpackDisplay* panel = backpack.backpackDisplay.Get();
    if (panel == nullptr) {
        return;
    }
    // Each occupied slot, a whole stack at a time, is lost with a chance of one in three.
    for (const auto& slotRef : panel->uiCardSlots) {
        UICardSlot* slot = slotRef.Get();
        if (slot == nullptr || !slot->HasCard()) {
            continue;
        }
        if (model_.random().Range(0, 3) == 0) {
            slot->Remove(*slot->cardDisplay, true);
        }
    }
}

engine::Routine CardManager::PlayerDead() {
    dying_ = true;
    if (storyCues.died) {
        storyCues.died();
    }
    if (engine::EffectPlayer* overlay = deadBlack.Get()) {
        // Drawn last: it covers the rest of the interface.
        overlay->gameObject().SetAsLastSibling();
        PlayFade(*overlay, 0.0f, 1.0f);
    }
    while (deadBlack && deadBlack->enabled()) {
        co_await engine::WaitFrame{};
    }

    const std::vector<CargoCount> cargo =
        playerDisplay ? CountTrainCargo(*playerDisplay) : std::vector<CargoCount>{};
    CarryTrainHome();
    PostDeathLoss(*this, cargo);
    if (engine::VirtualCamera* end = theEndCamera.Get()) {
        end->priority = 5;
    }
    if (engine::VirtualCamera* follow = playerCamera.Get()) {
        follow->priority = 10;
    }

    co_await engine::WaitSeconds{2.0f};
    SetCardVisable();
    model_.ChangeFuel(10000);
    model_.ChangeHP(10000);
    if (engine::EffectPlayer* overlay = deadBlack.Get()) {
        PlayFade(*overlay, 1.0f, 0.0f);
    }
    // Once the fade-in has played the overlay is switched off, so it stops blocking.
    // (Switching it off a frame into the fade, as the steps read, would end the effect
    // there and the fade-in would never be seen.)
    while (deadBlack && deadBlack->enabled()) {
        co_await engine::WaitFrame{};
    }
    if (engine::EffectPlayer* overlay = deadBlack.Get()) {
        overlay->gameObject().SetActive(false);
    }
    dying_ = false;
}

}  // namespace game
