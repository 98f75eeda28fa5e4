// The player's death: fade to black, carry the train home losing some stored cards,
// refill, fade back in.

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/CanvasGroupAlphaFeedback.h"
#include "engine/world/VirtualCamera.h"
#include "game/card/CardManager.h"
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

void CardManager::LoseStoredCards(BackpackCardDisplay& backpack) {
    BackpackDisplay* panel = backpack.backpackDisplay.Get();
    engine::Scene* s = scene();
    if (panel == nullptr || s == nullptr) {
        return;
    }
    // Each occupied slot, a whole stack at a time, is lost with a chance of one in three.
    for (const auto& slotRef : panel->uiCardSlots) {
        UICardSlot* slot = slotRef.Get();
        if (slot == nullptr || !slot->HasCard()) {
            continue;
        }
        if (s->random().Range(0, 3) == 0) {
            slot->Remove(*slot->cardDisplay, true);
        }
    }
}

engine::Routine CardManager::PlayerDead() {
    dying_ = true;
    if (engine::EffectPlayer* overlay = deadBlack.Get()) {
        // Drawn last: it covers the rest of the interface.
        overlay->gameObject().SetAsLastSibling();
        PlayFade(*overlay, 0.0f, 1.0f);
    }
    while (deadBlack && deadBlack->enabled()) {
        co_await engine::WaitFrame{};
    }

    if (PlayerCardDisplay* train = playerDisplay.Get()) {
        float k = 0.0f;
        for (const auto& memberRef : train->carriageCardDisplays) {
            CarriageCardDisplay* member = memberRef.Get();
            if (member != nullptr && member->card != nullptr) {
                const engine::Vector2 left = member->card->pos;
                const engine::Vector2 home{rules::kHomeColumn, rules::kHomeRow - k};
                // At once, without the glide.
                member->transform().SetLocalPosition(engine::Vector3(PosCconversion(home), 0.0f));
                member->card->pos = home;
                if (auto* backpack = dynamic_cast<BackpackCardDisplay*>(member)) {
                    LoseStoredCards(*backpack);
                }
                RemoveCardGrid(left);
                AddCardGrid(member->card);
            }
            k += 1.0f;
        }
    }
    if (engine::VirtualCamera* end = theEndCamera.Get()) {
        end->priority = 5;
    }
    if (engine::VirtualCamera* follow = playerCamera.Get()) {
        follow->priority = 10;
    }

    co_await engine::WaitSeconds{2.0f};
    SetCardVisable();
    if (player != nullptr) {
        player->ChangeFuel(10000);
        player->ChangeHP(10000);
    }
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
