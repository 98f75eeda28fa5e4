#include "game/resume/SaveCapture.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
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

SavedSlots Slots(const std::vector<engine::Ref<UICardSlot>>& slots) {
    SavedSlots saved;
    for (const auto& slotRef : slots) {
        const UICardSlot* slot = slotRef.Get();
        const UICardDisplay* held = slot != nullptr ? slot->cardDisplay.Get() : nullptr;
        if (held != nullptr && held->card != nullptr) {
            saved.push_back(SaveRecord(*held->card));
        } else {
            saved.emplace_back();
        }
    }
    return saved;
}

SavedSlots BackpackOf(const CarriageCardDisplay& member) {
    const auto* backpack = dynamic_cast<const BackpackCardDisplay*>(&member);
    const BackpackDisplay* panel = backpack != nullptr ? backpack->backpackDisplay.Get() : nullptr;
    return panel != nullptr ? Slots(panel->uiCardSlots) : SavedSlots{};
}

SavedPlayer Player(const PlayerCard& p, const PlayerCardDisplay& view) {
    SavedPlayer saved;
    saved.x = static_cast<int>(p.pos.x);
    saved.y = static_cast<int>(p.pos.y);
    saved.fuel = p.fuel;
    saved.fuelLimit = p.fuelLimit;
    saved.fuelConsumption = p.fuelConsumption;
    saved.hp = p.hp;
    saved.hpLimit = p.hpLimit;
    saved.excavationDepth = p.excavationDepth;
    saved.detectionRange = p.detectionRange;
    saved.hoverHeld = view.hoverHeld();
    if (const UpgradeDisplay* upgrades = view.upgradeDisplay.Get()) {
        for (const auto& slot : Slots(upgrades->uiCardSlots)) {
            saved.upgrades.push_back(slot ? std::optional<std::string>(slot->id) : std::nullopt);
        }
    }
    saved.backpack = BackpackOf(view);
    return saved;
}

std::vector<SavedMember> Train(const PlayerCardDisplay& view) {
    std::vector<SavedMember> train;
    // The first member is the player itself.
    for (std::size_t k = 1; k < view.carriageCardDisplays.size(); ++k) {
        const CarriageCardDisplay* member = view.carriageCardDisplays[k].Get();
        if (member == nullptr || member->card == nullptr) {
            continue;
        }
        SavedMember saved;
        saved.x = static_cast<int>(member->card->pos.x);
        saved.y = static_cast<int>(member->card->pos.y);
        saved.card = SaveRecord(*member->card);
        saved.backpack = BackpackOf(*member);
        train.push_back(std::move(saved));
    }
    return train;
}

/// The crafting stations on the board, in the order their panels were made.
std::vector<const Card*> Stations(const CardManager& board) {
    std::vector<const Card*> stations;
    const CarriageManager* carriages = CarriageManager::Instance;
    if (carriages == nullptr) {
        return stations;
    }
    for (const auto& panel : carriages->craftingDisplays) {
        const Card* station = panel ? panel->craftingCard.get() : nullptr;
        if (station != nullptr && board.IsOnBoard(station->pos) &&
            board.GetCard(station->pos).get() == station) {
            stations.push_back(station);
        }
    }
    return stations;
}

SavedCell CellOf(const Card& card) {
    return SavedCell{static_cast<int>(card.pos.x), static_cast<int>(card.pos.y), SaveRecord(card)};
}

std::vector<SavedCell> Cells(const CardManager& board, const PlayerCardDisplay& view) {
    // The stations first, so that a resumed game makes their panels in the same order.
    const std::vector<const Card*> stations = Stations(board);
    std::vector<const Card*> laid = stations;
    for (const auto& member : view.carriageCardDisplays) {
        if (member && member->card) {
            laid.push_back(member->card.get());
        }
    }
    std::vector<SavedCell> cells;
    for (const Card* station : stations) {
        cells.push_back(CellOf(*station));
    }
    const CardGrid& grid = board.cardGrid();
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const Card* card = grid.At(x, y).get();
            if (card != nullptr && std::find(laid.begin(), laid.end(), card) == laid.end()) {
                cells.push_back(SavedCell{x, y, SaveRecord(*card)});
            }
        }
    }
    return cells;
}

SavedStory Story(const StoryManager& story) {
    SavedStory saved;
    saved.opened = story.openingBegun();
    saved.isScening = story.isScening;
    saved.isBackHome = story.isBackHome;
    saved.isMakeDill = story.isMakeDill;
    saved.isMakeCarriage = story.isMakeCarriage;
    saved.isInGravity = story.isInGravity;
    saved.isInDeathSea = story.isInDeathSea;
    saved.isTheEnd = story.isTheEnd;
    return saved;
}

}  // namespace

bool CanCapture(const CardManager& board) {
    return board.player != nullptr && board.playerDisplay && board.cardGrid().exists();
}

SaveGame CaptureGame(const CardManager& board, const StoryManager& story, engine::Scene& scene,
                     const SavedOrigin& origin) {
    SaveGame save;
    save.origin = origin;
    save.width = board.cardGrid().width();
    save.height = board.cardGrid().height();
    const PlayerCardDisplay& view = *board.playerDisplay;
    save.cells = Cells(board, view);
    save.player = Player(*board.player, view);
    save.train = Train(view);
    save.story = Story(story);
    save.rounds = board.roundsPlayed();
    save.random = scene.random().GetState();
    return save;
}

}  // namespace game
