// The player's side of a dig: paying for it, advancing the round, and the shake towards
// the dug card.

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
    CardManager* board = CardManager::instance;
    if (!isFree && playerCard != nullptr && board != nullptr) {
        const bool dustEngineSaves = playerCard->HaveUpgrade(ids::kChenAiFaDongJi) &&
                                     board->model().random().Range(0, kDustEngineOdds) == 0;
        if (!dustEngineSaves) {
            board->model().PayDig();
        }
        WarnIfTankDry(*board, *playerCard);
    }
    if (board != nullptr) {
        if (board->storyCues.dug) {
            board->storyCues.dug();
        }
        board->PlayerUpdate();
        board->NextRound();
    }
    // The dig may have taken away what the train hung from.
    if (!_isMoving && FallCheck()) {
        StartCoroutine(Fall());
    }
}

void PlayerCardDisplay::ExcavationEffect(engine::Vector2 direction) {
    engine::EffectPlayer* effect = excavationEffect.Get();
    // No shake while the car glides (a step, or the dig's own round moved the train): the
    // shake ends on the place it began, which would hold the view away from its cell.
    if (effect == nullptr || IsGliding()) {
        return;
    }
    if (auto* shake = effect->GetFeedback<engine::ShakeFeedback>()) {
        shake->direction = {direction.x, direction.y, 0.0f};
    }
    effect->PlayFeedbacks();
}

}  // namespace game
