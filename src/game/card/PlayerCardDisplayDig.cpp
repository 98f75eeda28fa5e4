// The player's side of a dig: paying for it, advancing the round, and the shake towards
// the dug card.

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/ShakeFeedback.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/card/TapRefusals.h"
#include "game/record/CardIds.h"

namespace game {

namespace {

/// The dust engine lets one paid dig in this many go free, on average.
constexpr int kDustEngineOdds = 6;

}  // namespace

void PlayerCardDisplay::ExcavationOnce(bool isFree) {
    if (!isFree && playerCard != nullptr) {
        engine::Scene* s = scene();
        const bool dustEngineSaves = playerCard->HaveUpgrade(ids::kChenAiFaDongJi) &&
                                     s != nullptr && s->random().Range(0, kDustEngineOdds) == 0;
        if (!dustEngineSaves) {
            playerCard->Excavation();
        }
        if (const CardManager* board = CardManager::instance) {
            WarnIfTankDry(*board, *playerCard);
        }
    }
    if (CardManager* board = CardManager::instance) {
        board->PlayerUpdate();
        board->NextRound();
    }
}

void PlayerCardDisplay::ExcavationEffect(engine::Vector2 direction) {
    engine::EffectPlayer* effect = excavationEffect.Get();
    if (effect == nullptr) {
        return;
    }
    if (auto* shake = effect->GetFeedback<engine::ShakeFeedback>()) {
        shake->direction = {direction.x, direction.y, 0.0f};
    }
    effect->PlayFeedbacks();
}

}  // namespace game
