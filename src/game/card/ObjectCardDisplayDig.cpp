// Digging a card: free or paid, the drill's cut, breaking, and the broken card's way into
// the first backpack of the train with room.

#include <memory>

#include "engine/fx/EffectPlayer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundNames.h"
#include "game/card/CardManager.h"
#include "game/card/CardWear.h"
#include "game/card/ObjectCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/record/CardIds.h"

namespace game {

namespace {

/// Seconds before a broken card can be dug again (it stays when no backpack takes it).
constexpr float kBrokenInterval = 1.0f;
/// A broken card turns face up first (a quarter of a second); the cells beside it clear
/// once it has turned.
constexpr float kTurnSeconds = 0.3f;
/// Then its face stays long enough to be read before it goes to its backpack.
constexpr float kFaceSeconds = 0.45f;

PlayerCardDisplay* PlayerView() {
    CardManager* board = CardManager::instance;
    return board != nullptr ? board->playerDisplay.Get() : nullptr;
}

}  // namespace

void ObjectCardDisplay::Excavation() {
    CardManager* board = CardManager::instance;
    PlayerCardDisplay* playerView = PlayerView();
    if (board == nullptr || playerView == nullptr || board->player() == nullptr ||
        objectCard == nullptr) {
        return;
    }
    // Held: the round below may start a death sequence that changes what the board holds.
    const std::shared_ptr<PlayerCard> player = board->player();
    const std::shared_ptr<ObjectCard> dug(card, objectCard);

    // Priced before the round: the round may move the player, and what the dig costs
    // depends on where the player stood when it began.
    const DigPrice price = BoardModel::PriceDig(*dug, *player);
    playerView->ExcavationOnce(price.isFree);
    if (price.clearsWideFog) {
        playerView->ClearFog(card, 2);
    }
    isExcavating = true;
    // The round has run: the shake points from where the player now stands to the card.
    playerView->ExcavationEffect(-IsPlayerNearby());

    const DigCut cut = board->model().CutDig(dug, price, *player);
    board->ShowChanges();
    ShowWear(*this);
    PlaySound(cut.broken ? sound::kBreak : sound::kDig);
    if (cut.vanished) {
        // Uncovered air leaves the board as it is shown: nothing to shake or pick up.
        return;
    }
    // A dug card gets its shake at its first dig; one that holds plays it.
    engine::EffectPlayer& shake = ShakePlayer();
    if (!cut.broken) {
        shake.PlayFeedbacks();
        Invoke(&ObjectCardDisplay::SetCanExcavation, clickInterval);
        return;
    }
    StartCoroutine(PickUpCard());
    Invoke(&ObjectCardDisplay::SetCanExcavation, kBrokenInterval);
}

void ObjectCardDisplay::PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::instance) {
        audio->PlaySE(name);
    }
}

void ObjectCardDisplay::SetCanExcavation() {
    isExcavating = false;
}

engine::Routine ObjectCardDisplay::PickUpCard() {
    if (card == nullptr || PlayerView() == nullptr) {
        co_return;
    }
    if (card->status == CardStatus::Back) {
        // Only the view turns: the record keeps its face.
        FlipCard();
    }
    if (!PlayerView()->AllCanPickUp(*this)) {
        // It stays on the board, broken; the delayed call lets a later dig try again.
        co_return;
    }
    co_await engine::WaitSeconds{kTurnSeconds};
    // The player's view is looked up after every wait, in case it has gone meanwhile.
    if (PlayerCardDisplay* playerView = PlayerView()) {
        playerView->ClearFog(card, 1);
    }
    co_await engine::WaitSeconds{kFaceSeconds};

    PlayerCardDisplay* playerView = PlayerView();
    // The backpacks may have filled up since the start: then the card stays, as when there
    // was no room at all, rather than leaving the board without reaching a carriage.
    if (playerView == nullptr || !playerView->AllCanPickUp(*this)) {
        co_return;
    }
    // The hand-over takes the record out of its cell; what else may lie there now (a card
    // that fell in meanwhile) is no part of this pick-up and stays.
    playerView->PickUp(*this);
    PlaySound(sound::kPickUp);
    co_await engine::WaitSeconds{0.1f};
    SetHide();
    CardDestroy();
    isExcavating = false;
}

}  // namespace game
