#include "engine/fx/feedbacks/ShakeFeedback.h"

#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

/// Interface objects are placed by their anchored position and ignore their Transform's.
Vector3 PlaceOf(GameObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        return Vector3(rect->anchoredPosition(), 0.0f);
    }
    return object.transform().localPosition();
}

void Place(GameObject& object, Vector3 position) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(position.xy());
    } else {
        object.transform().SetLocalPosition(position);
    }
}

}  // namespace

void ShakeFeedback::Begin(bool restarting) {
    // A restart mid-shake would otherwise take a displaced position for the rest.
    if (restarting) {
        return;
    }
    if (GameObject* object = target.Get()) {
        rest_ = PlaceOf(*object);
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
    Place(*object, rest_ + direction * offset);
}

void ShakeFeedback::ApplyEnd() {
    if (GameObject* object = target.Get()) {
        Place(*object, rest_);
    }
}

}  // namespace engine
