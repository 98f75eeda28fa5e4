// Making a card at a station: whether it can be made, the materials taken from the
// train's backpacks, the new card in the first free slot and the stories it starts.

#include <string>

#include "engine/core/Log.h"
#include "game/StoryManager.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/CarriageCard.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

namespace {

const PlayerCardDisplay* PlayerView() {
    const CardManager* board = CardManager::instance;
    return board != nullptr ? board->playerDisplay.Get() : nullptr;
}

bool CreativeMode() {
    const CardManager* board = CardManager::instance;
    return board != nullptr && board->createMode;
}

/// The backpack panels of the train, in train order; the player's own comes first.
std::vector<BackpackDisplay*> TrainBackpacks() {
    std::vector<BackpackDisplay*> panels;
    if (const PlayerCardDisplay* player = PlayerView()) {
        for (const auto& member : player->carriageCardDisplays) {
            const auto* backpack = dynamic_cast<const BackpackCardDisplay*>(member.Get());
            if (BackpackDisplay* panel =
                    backpack != nullptr ? backpack->backpackDisplay.Get() : nullptr) {
                panels.push_back(panel);
            }
        }
    }
    return panels;
}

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

bool CraftingDisplay::CanMake(const Card& card) const {
    if (CreativeMode()) {
        return true;
    }
    const PlayerCardDisplay* player = PlayerView();
    if (player == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < card.needCards.size(); ++i) {
        const CardPtr& material = card.needCards[i];
        const int needed = i < card.needNumber.size() ? card.needNumber[i] : 0;
        const int carried = material != nullptr ? player->GetCardHaveNumber(*material) : 0;
        if (carried < needed) {
            return false;
        }
    }
    return player->AllHaveSlot();
}

void CraftingDisplay::MarkCard(const CardPtr& card) {
    if (card == nullptr) {
        return;
    }
    const bool creative = CreativeMode();
    // The backpacks may have changed since the panel was drawn (a pick-up filling the
    // last slot): then nothing is taken and the panel shows how things stand now.
    if (!CanMake(*card)) {
        ShowNeed(card);
        return;
    }
    if (!creative) {
        TakeMaterials(*card);
    }
    if (!PutIntoFreeSlot(card)) {
        return;
    }
    ShowNeed(card);
    if (creative) {
        return;  // no story, and the panel stays open for the next card
    }
    PlayMakeStories(*card);
    SetCarriageActive(false);
}

void CraftingDisplay::TakeMaterials(const Card& card) const {
    const std::vector<BackpackDisplay*> backpacks = TrainBackpacks();
    for (std::size_t i = 0; i < card.needCards.size(); ++i) {
        const CardPtr& material = card.needCards[i];
        int missing = i < card.needNumber.size() ? card.needNumber[i] : 0;
        if (material == nullptr) {
            continue;
        }
        for (const BackpackDisplay* panel : backpacks) {
            if (missing <= 0) {
                break;
            }
            missing = TakeFrom(*panel, material->id, missing);
        }
    }
}

bool CraftingDisplay::PutIntoFreeSlot(const CardPtr& card) const {
    CarriageManager* manager = CarriageManager::Instance;
    if (manager == nullptr) {
        return false;
    }
    for (BackpackDisplay* panel : TrainBackpacks()) {
        UICardSlot* slot = panel->GetLastSlot();
        if (slot == nullptr) {
            continue;
        }
        engine::Debug::Log(std::string(CreativeMode() ? "创造模式下，制作了:" : "制作了:") +
                           card->cardName);
        if (UICardDisplay* made = manager->CreateNewUICard(card, *slot, panel)) {
            made->AddStack(0);
        }
        return true;
    }
    return false;
}

void CraftingDisplay::PlayMakeStories(const Card& card) const {
    StoryManager* story = StoryManager::instance;
    if (story == nullptr) {
        return;
    }
    // The first card made, whatever its kind.
    if (!story->isMakeDill) {
        story->isMakeDill = true;
        story->PlayMakeDrillStory();
    }
    if (!story->isMakeCarriage && Is<CarriageCard>(card)) {
        story->isMakeCarriage = true;
        story->PlayStory("MarkCarriage");
    }
}

}  // namespace game
