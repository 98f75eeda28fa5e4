// The player's walk and fall: which cells a tap can reach, the walk one cell per round,
// and the train's fall in the gravity zone.

#include <cmath>
#include <cstddef>

#include "engine/fx/EffectPlayer.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/record/Rules.h"

namespace game {

namespace {

/// A floored coordinate as a cell index; far-off values stay far off without overflow.
int FloorToCell(float value) {
    constexpr float kFar = 1.0e6f;
    const float floored = std::floor(value);
    if (!(floored > -kFar)) {
        return -static_cast<int>(kFar);
    }
    if (!(floored < kFar)) {
        return static_cast<int>(kFar);
    }
    return static_cast<int>(floored);
}

}  // namespace

PlayerCardDisplay::Cell PlayerCardDisplay::WorldToGridPosition(
    engine::Vector3 worldPosition) const {
    const CardManager* board = CardManager::instance;
    if (board == nullptr) {
        return {-1, -1};
    }
    const engine::Vector2 size = board->cardSize;
    const engine::Vector2 gap = board->spacing;
    // The full spacing, not half of it: any point on a card gives that card's cell.
    return {FloorToCell((worldPosition.x + size.x * 0.5f + gap.x) / (size.x + gap.x)),
            FloorToCell((worldPosition.y + size.y * 0.5f + gap.y) / (size.y + gap.y))};
}

bool PlayerCardDisplay::CanMoveTo(int x, int y) const {
    const CardManager* board = CardManager::instance;
    if (board == nullptr || playerCard == nullptr) {
        return false;
    }
    const CardGrid& grid = board->cardGrid();
    if (x < 0 || x >= grid.width() || y < 0 || y >= grid.height()) {
        return false;
    }
    const int px = static_cast<int>(playerCard->pos.x);
    const int py = static_cast<int>(playerCard->pos.y);
    if (x != px && y != py) {
        return false;
    }
    // Walk the line from the player's neighbour to the target; an empty line leaves the
    // target itself to decide (which also refuses the player's own cell).
    const int dx = x == px ? 0 : (x < px ? -1 : 1);
    const int dy = y == py ? 0 : (y < py ? -1 : 1);
    if (dx != 0 || dy != 0) {
        for (int cx = px + dx, cy = py + dy;; cx += dx, cy += dy) {
            if (cx < 0 || cx >= grid.width() || cy < 0 || cy >= grid.height()) {
                return false;
            }
            if (grid.At(cx, cy) != nullptr) {
                return false;
            }
            if (cx == x && cy == y) {
                break;
            }
        }
    }
    return grid.At(x, y) == nullptr;
}

bool PlayerCardDisplay::IsGliding() const {
    return moveEffect && moveEffect->enabled();
}

engine::Routine PlayerCardDisplay::ContinuousMove(engine::Vector2 pos) {
    _isMoving = true;
    CardManager* board = CardManager::instance;
    if (board == nullptr || playerCard == nullptr) {
        _isMoving = false;
        co_return;
    }
    const engine::Vector2 start = playerCard->pos;
    engine::Vector2 step = engine::Vector2::zero();
    float offset = 0.0f;
    if (pos.x == start.x) {
        offset = std::fabs(pos.y - start.y);
        step = {0.0f, pos.y - start.y < 0.0f ? -1.0f : 1.0f};
    } else if (pos.y == start.y) {
        offset = std::fabs(pos.x - start.x);
        step = {pos.x - start.x < 0.0f ? -1.0f : 1.0f, 0.0f};
    }
    for (float i = 1.0f; i <= offset; i += 1.0f) {
        const engine::Vector2 next = playerCard->pos + step;
        // Something may have fallen into the path during a round.
        if (board->GetCard(std::trunc(next.x), std::trunc(next.y)) != nullptr) {
            break;
        }
        MoveTo(next);
        board->NextRound();
        while (IsGliding()) {
            co_await engine::WaitFrame{};
        }
        if (FallCheck()) {
            // The fall takes the walk over, and clears the moving flag when it lands.
            StartCoroutine(Fall());
            co_return;
        }
    }
    _isMoving = false;
}

bool PlayerCardDisplay::FallCheck() {
    CardManager* board = CardManager::instance;
    return board != nullptr && playerCard != nullptr && board->model().TrainFalls();
}

engine::Routine PlayerCardDisplay::Fall() {
    _isMoving = true;
    _isFalling = true;
    CardManager* board = CardManager::instance;
    do {
        if (board == nullptr) {
            break;
        }
        if (playerCard == nullptr) {
            break;
        }
        board->FallTrain(*playerCard);
        board->NextRound();
        while (IsGliding()) {
            co_await engine::WaitFrame{};
        }
    } while (FallCheck());
    _isMoving = false;
    _isFalling = false;
}

}  // namespace game
