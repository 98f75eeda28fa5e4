// Digging a card: free or paid, the drill's cut, breaking, and the broken card's way into
// the first backpack of the train with room.

#include <array>
#include <string_view>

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

bool IsLightStone(std::string_view id) {
    constexpr std::array<std::string_view, 4> kLightStones{
        ids::kDarkLightStone, ids::kLittleLightStone, ids::kWhiteLightStone, ids::kSkullLightStone};
    for (const std::string_view stone : kLightStones) {
        if (stone == id) {
            return true;
        }
    }
    return false;
}

PlayerCardDisplay* PlayerView() {
    CardManager* board = CardManager::instance;
    return board != nullptr ? board->playerDisplay.Get() : nullptr;
}

}  // namespace

void ObjectCardDisplay::Excavation() {
    CardManager* board = CardManager::instance;
    PlayerCardDisplay* playerView = PlayerView();
    if (board == nullptr || playerView == nullptr || board->player == nullptr ||
        objectCard == nullptr) {
        return;
    }
    // Held: the round below may start a death sequence that changes what the board holds.
    const std::shared_ptr<PlayerCard> player = board->player;

    // The gravity device adds one strength to a dig straight down, for the payment only.
    // Worked out here rather than written on the record: the round may move the player,
    // and a raise taken back by a second look could then stay for good.
    int payingDepth = player->excavationDepth;
    if (player->HaveUpgrade(ids::kYinLiQi) &&
        player->pos == objectCard->pos + engine::Vector2::up()) {
        ++payingDepth;
    }
    const bool isFree =
        objectCard->excavationCount <= 0 || payingDepth < objectCard->requiredExcavation;

    bool bonusStack = false;
    if (isFree) {
        playerView->ExcavationOnce(true);
    } else {
        playerView->ExcavationOnce(false);
        if (player->HaveUpgrade(ids::kWeiGuangTanCeQi) && IsLightStone(objectCard->id)) {
            playerView->ClearFog(card, 2);
        }
        bonusStack = player->HaveUpgrade(ids::kisWeiGuangFaDongJi);
    }
    isExcavating = true;
    // The round has run: the shake points from where the player now stands to the card.
    playerView->ExcavationEffect(-IsPlayerNearby());

    const int cut = objectCard->Excavation(player->excavationDepth);
    PlaySound(cut < 1 || objectCard->excavationCount > 0 ? sound::kDig : sound::kBreak);
    ShowWear(*this);
    if (cut < 1 || objectCard->excavationCount > 0) {
        if (shakeEffect) {
            shakeEffect->PlayFeedbacks();
        }
        Invoke(&ObjectCardDisplay::SetCanExcavation, clickInterval);
        return;
    }
    if (bonusStack) {
        ++objectCard->stackCount;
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
    const engine::Vector2 start = card->pos;
    if (card->status == CardStatus::Back) {
        // Only the view turns: the record keeps its face.
        FlipCard();
    }
    if (!PlayerView()->AllCanPickUp(*this)) {
        // It stays on the board, broken; the delayed call lets a later dig try again.
        co_return;
    }
    co_await engine::WaitSeconds{0.3f};
    // The player's view is looked up after every wait, in case it has gone meanwhile.
    if (PlayerCardDisplay* playerView = PlayerView()) {
        playerView->ClearFog(card, 1);
    }
    co_await engine::WaitSeconds{0.2f};

    PlayerCardDisplay* playerView = PlayerView();
    // The backpacks may have filled up since the start: then the card stays, as when there
    // was no room at all, rather than leaving the board without reaching a carriage.
    if (playerView == nullptr || !playerView->AllCanPickUp(*this)) {
        co_return;
    }
    playerView->PickUp(*this);
    PlaySound(sound::kPickUp);
    // The hand-over has taken the record out of its cell already; what else may lie there
    // now (a card that fell in meanwhile) is no part of this pick-up and stays.
    if (CardManager* board = CardManager::instance;
        board != nullptr && board->GetCard(start) == card) {
        board->RemoveCardGrid(start);
    }
    co_await engine::WaitSeconds{0.1f};
    SetHide();
    CardDestroy();
    isExcavating = false;
}

}  // namespace game
