// The board component's grid and catalogue: coordinates, cell reads and writes, the
// catalogue lookup, the fixed placements' lookup and the grid dump.

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardLayout.h"
#include "game/card/CardManager.h"
#include "game/card/CardSlot.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/ui/PropertylPanel.h"

// The field types below are only named in the header; remapping needs them complete.
#include "engine/fx/EffectPlayer.h"
#include "engine/world/VirtualCamera.h"

namespace game {

CardManager* CardManager::instance = nullptr;

CardManager::ReplaceCard::ReplaceCard(float x, float y, const std::string& id)
    : pos(x, y), card(instance != nullptr ? instance->GetCardSO(id) : nullptr) {}

CardManager::~CardManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void CardManager::Awake() {
    instance = this;
    maxExcavationCount = 3;
    // The board draws from a stream of its own, begun where the scene's seeded one stands.
    if (engine::Scene* s = scene()) {
        model_.random() = s->random();
    }
    SetUICardCues();
    SetBoardPlayerCue();
}

void CardManager::OnDestroy() {
    ClearCraftingCues();
    const std::shared_ptr<PlayerCard>& seated = model_.player();
    if (seated == nullptr) {
        return;
    }
    // The player's record may outlive the board (views share it): leave it no callback
    // into a component that is gone.
    seated->StatusUpdate.Unsubscribe(this, &CardManager::PlayerUpdate);
    // The train's records begin with the player's own: a cycle that would keep the
    // record, and all it holds, alive once the game is over.
    model_.UnseatPlayer();
}

void CardManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mainCardLayout);
    map.Remap(objectCardDisplayPrefab);
    map.Remap(playCardDisplayPrefab);
    map.Remap(backpackCardDisplayPrefab);
    map.Remap(craftingCardDisplayPrefab);
    map.Remap(lightFurnaceCardDisplayPrefab);
    map.Remap(carriageCardDisplayPrefab);
    map.Remap(cardSlotPrefab);
    map.Remap(playerDisplay);
    map.Remap(playerCamera);
    map.Remap(theEndCamera);
    for (auto& slot : slotList) {
        map.Remap(slot);
    }
    map.Remap(propertylPanel);
    map.Remap(buttonLayout);
    map.Remap(upgradeViewButtonPrefab);
    map.Remap(deadBlack);
}

engine::Vector2 CardManager::PosCconversion(engine::Vector2 pos) const {
    return {pos.x * cardSize.x + pos.x * spacing.x, pos.y * cardSize.y + pos.y * spacing.y};
}

CardPtr CardManager::GetCard(float x, float y) const {
    return model_.At(x, y);
}

CardPtr CardManager::GetCard(engine::Vector2 pos) const {
    return GetCard(std::trunc(pos.x), std::trunc(pos.y));
}

bool CardManager::IsOnBoard(engine::Vector2 pos) const {
    return model_.IsOnBoard(pos);
}

bool CardManager::IsFreeCell(engine::Vector2 pos) const {
    return model_.IsFree(pos);
}

void CardManager::AddCardGrid(const CardPtr& card) {
    model_.Place(card);
}

void CardManager::RemoveCardGrid(engine::Vector2 pos) {
    model_.Remove(pos);
}

CardPtr CardManager::GetCardSO(const std::string& id) const {
    if (cardCollection == nullptr) {
        engine::Debug::Log("未找到资源：" + id);
        return nullptr;
    }
    return cardCollection->Find(id);
}

void CardManager::DebugCardGrid() const {
    const int rows = static_cast<int>(mapSize.y);
    for (int y = rows - 1; y >= 0; --y) {
        std::string text;
        for (int x = 0; static_cast<float>(x) < mapSize.x; ++x) {
            const CardGrid& grid = model_.grid();
            const bool held =
                grid.exists() && x < grid.width() && y < grid.height() && grid.At(x, y) != nullptr;
            text += held ? "1 " : "0 ";
        }
        engine::Debug::Log("第" + std::to_string(y) + "行: " + text);
    }
}

CardPtr CardManager::GetReplaceCard(engine::Vector2 pos) const {
    for (const ReplaceCard& placement : replaceCards) {
        if (engine::ApproximatelyEqual(placement.pos, pos)) {
            return placement.card;
        }
    }
    return nullptr;
}

}  // namespace game
