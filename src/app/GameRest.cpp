#include "app/GameRest.h"

#include "app/GameSession.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardManager.h"

namespace app {

bool GameBusy(GameSession& session) {
    const game::CardManager* board = session.refs().cardManager.Get();
    if (board == nullptr) {
        return false;
    }
    if (board->isDying()) {
        return true;
    }
    // Walks, falls, pick-ups and unloads are all routines of board card views.
    return session.scene().scheduler().AnyRunning([](const engine::Object& owner) {
        return dynamic_cast<const game::CardDisplay*>(&owner) != nullptr;
    });
}

}  // namespace app
