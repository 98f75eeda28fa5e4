// The player's card: its set-up as the first member of its own train, the taps that walk
// it, and the move of the whole train one step.

#include "game/card/PlayerCardDisplay.h"

#include <cstddef>

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/MoveFeedback.h"
#include "engine/input/EventSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "engine/world/VirtualCamera.h"
#include "game/card/CardManager.h"
#include "game/card/TapRefusals.h"
#include "game/record/Rules.h"
#include "game/view/ChildComponent.h"

namespace game {

PlayerCardDisplay::PlayerCardDisplay() {
    // The carriage default; the player's own step replaces the long press anyway.
    longPressDuration = 0.3f;
}

void PlayerCardDisplay::Init() {
    BackpackCardDisplay::Init();
    playerCard = As<PlayerCard>(card);
    excavationEffect = ChildComponent<engine::EffectPlayer>(gameObject(), "Effect/Excavation");
    if (backpackCard != nullptr) {
        backpackCard->cards.clear();
    }
    AddCarriage(*this);
}

void PlayerCardDisplay::RemapReferences(const engine::CloneMap& map) {
    BackpackCardDisplay::RemapReferences(map);
    map.Remap(excavationEffect);
}

void PlayerCardDisplay::FrameStep() {
    // The player's view never switches itself off: its step reads the taps instead.
    engine::Scene* s = scene();
    CardManager* board = CardManager::instance;
    if (s == nullptr || board == nullptr || playerCard == nullptr) {
        return;
    }
    const engine::EventSystem& events = s->Service<engine::EventSystem>();
    if (!events.GetButtonDown("Fire1") || _isMoving) {
        return;
    }
    const engine::Camera* camera = engine::Camera::main(*s);
    if (camera == nullptr) {
        return;
    }
    const engine::Vector2 screen = events.pointerPosition();
    const engine::Vector3 origin = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // The board has a collider behind every cell: a miss is a tap beside the board.
    if (s->Service<engine::Physics2D>().OverlapPoint(origin.xy()) == nullptr ||
        board->CheckPointOnUI()) {
        return;
    }
    const Cell cell = WorldToGridPosition({origin.x, origin.y, 0.0f});
    if (CanMoveTo(cell.x, cell.y)) {
        StartCoroutine(ContinuousMove({static_cast<float>(cell.x), static_cast<float>(cell.y)}));
    } else {
        ExplainUnreachedCell(*board, cell.x, cell.y);
    }
}

void PlayerCardDisplay::MoveTo(engine::Vector2 pos) {
    CardManager* board = CardManager::instance;
    if (board == nullptr) {
        return;
    }
    if (pos.x < 0.0f || pos.y < 0.0f || pos.x > board->mapSize.x || pos.y > board->mapSize.y) {
        return;
    }
    if (playerCard == nullptr) {
        return;
    }
    if (_isFalling) {
        // The fall drops the train as one (FallTrain): here only the player moves.
        board->MoveCard(playerCard, pos);
        return;
    }
    // Each member moves into the cell the one ahead of it has just left.
    board->StepTrain(*playerCard, pos, [this](std::size_t) { AfterMemberStep(); });
}

void PlayerCardDisplay::AfterMemberStep() {
    CardManager* board = CardManager::instance;
    if (board == nullptr || playerCard == nullptr) {
        return;
    }
    ClearFog(playerCard, playerCard->detectionRange);
    board->SetCardVisable();

    const float row = playerCard->pos.y;
    if (row < rules::kSurfaceRows) {
        // Home refills: once per train member and step.
        board->model().ChangeFuel(10);
        board->model().ChangeHP(10);
    }

    const bool atTheEnd = row >= rules::kTheEndRow;
    if (engine::VirtualCamera* end = board->theEndCamera.Get()) {
        end->priority = atTheEnd ? 10 : 5;
    }
    if (engine::VirtualCamera* follow = board->playerCamera.Get()) {
        follow->priority = atTheEnd ? 5 : 10;
    }
    if (board->storyCues.playerStepped) {
        board->storyCues.playerStepped(*this, row);
    }
}

}  // namespace game
