// Game start, rounds, the visibility sweep around the player, the reaction to the player's
// statistics, the pointer-over-interface test and the upgrade buttons.

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/content/BoardFile.h"
#include "game/record/Rules.h"
#include "game/ui/PropertylPanel.h"

namespace game {

namespace {

constexpr engine::Vector2 kPlayerStart{rules::kHomeColumn, 16.0f};
constexpr std::array<engine::Vector2, 5> kCraftingStations{
    {{23.0f, 7.0f}, {5.0f, 8.0f}, {15.0f, 7.0f}, {30.0f, 7.0f}, {40.0f, 8.0f}}};
/// Half the side of the square of cards switched on around the player.
constexpr int kVisibleReach = 7;

}  // namespace

void CardManager::StartGame() {
    const BoardLayout* board = customBoard.get();
    // The player's panels open their stores in the model as they are made.
    SetBoardPlayerCue();
    CreatePlayerCard(board != nullptr ? board->playerCell : kPlayerStart);
    // Before the stations: a panel asks about the train as soon as it is made.
    SetCraftingCues();
    // A hand-made board has the stations it shows, and those of the generated map only
    // where it leaves their cells free.
    for (const engine::Vector2& station : kCraftingStations) {
        if (board == nullptr || (board->fill == BoardFill::Generate && IsFreeCell(station))) {
            CreateCraftingkCard(station);
        }
    }
    ApplyBoardStart();
    FinishStart();
    if (storyCues.gameStarted) {
        storyCues.gameStarted(*this);
    }
}

void CardManager::StartSavedGame(engine::Vector2 playerCell,
                                 const std::function<void()>& layBoard) {
    SetBoardPlayerCue();
    CreatePlayerCard(playerCell);
    SetCraftingCues();
    if (layBoard) {
        layBoard();
    }
    FinishStart();
}

void CardManager::FinishStart() {
    if (player() != nullptr) {
        player()->StatusUpdate.Subscribe(this, &CardManager::PlayerUpdate);
    }
    PlayerUpdate();
    SetCardVisable();

    CarriageManager* carriages = CarriageManager::Instance;
    if (carriages != nullptr && carriages->canvas && playerDisplay) {
        engine::GameObject* sensing = carriages->canvas->gameObject().Find("SensingButton");
        engine::Button* button =
            sensing != nullptr ? sensing->GetComponent<engine::Button>() : nullptr;
        if (button != nullptr) {
            button->onClick.Subscribe(playerDisplay.Get(), &PlayerCardDisplay::Sensing);
        }
    }
}

void CardManager::NextRound() {
    // Each card's view passes its round action back to ActOnRound.
    model_.NextRound();
    ShowChanges();
    // A card that a round moved near the player, from where its view had switched itself
    // off, would otherwise stay unseen and untouchable until the player's next step.
    SetCardVisable();
}

void CardManager::SetCardVisable() {
    if (player() == nullptr) {
        return;
    }
    const engine::Vector2 centre = player()->pos;
    for (int i = -kVisibleReach; i <= kVisibleReach; ++i) {
        for (int j = -kVisibleReach; j <= kVisibleReach; ++j) {
            const CardPtr card =
                GetCard(centre.x + static_cast<float>(i), centre.y + static_cast<float>(j));
            if (card != nullptr) {
                card->SetCardActon(true);
            }
        }
    }
}

void CardManager::PlayerUpdate() {
    const std::shared_ptr<PlayerCard>& record = player();
    if (record == nullptr) {
        return;
    }
    if (PropertylPanel* panel = propertylPanel.Get()) {
        panel->FuelUpdate(record);
        panel->HpUpdate(record);
    }
    // One death at a time: a dig that empties the hit points reports it several times,
    // and each report would otherwise carry the train home again with its own losses.
    if (record->hp <= 0 && !dying_) {
        StartCoroutine(PlayerDead());
    }
}

bool CardManager::CheckPointOnUI() const {
    engine::Scene* s = scene();
    if (s == nullptr) {
        return false;
    }
    const engine::EventSystem& events = s->Service<engine::EventSystem>();
    std::vector<engine::RaycastResult> hits;
    events.RaycastAll(events.pointerPosition(), hits);
    for (const engine::RaycastResult& hit : hits) {
        if (hit.module == engine::RaycastModule::UI) {
            return true;
        }
    }
    return false;
}

engine::Button* CardManager::AddUpgradeViewButton(std::function<void()> action) {
    engine::Scene* s = scene();
    engine::GameObject* prefab = upgradeViewButtonPrefab.Get();
    if (s == nullptr || prefab == nullptr) {
        return nullptr;
    }
    engine::GameObject& clone = s->Instantiate(*prefab, buttonLayout.Get());
    auto* button = clone.GetComponentInChildren<engine::Button>(true);
    if (button != nullptr && action) {
        // Nobody unsubscribes an upgrade button: any key that names the button will do.
        button->onClick.Subscribe(engine::Notification::MakeKey(button, 0), std::move(action));
    }
    return button;
}

}  // namespace game
