#include "engine/fx/feedbacks/ShakeFeedback.h"

#include <cmath>
#include <numbers>

namespace engine {

void ShakeFeedback::Begin(bool restarting) {
    // A restart mid-shake would otherwise take a displaced position for the rest.
    if (restarting) {
        return;
    }
    if (GameObject* object = target.Get()) {
        rest_ = object->transform().localPosition();
    }
}

void ShakeFeedback::Apply(const FeedbackMoment& moment) {
    GameObject* object = target.Get();
    if (object == nullptr) {
        return;
    }
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    const float wave = std::sin(kTurn * frequency * moment.seconds);
    const float offset = amplitude * wave * (1.0f - moment.eased);
    object->transform().SetLocalPosition(rest_ + direction * offset);
}

void ShakeFeedback::ApplyEnd() {
    if (GameObject* object = target.Get()) {
        object->transform().SetLocalPosition(rest_);
    }
}

}  // namespace engine
