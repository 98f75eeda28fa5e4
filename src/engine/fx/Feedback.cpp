#include "engine/fx/Feedback.h"

#include "engine/core/Component.h"

namespace engine {
namespace {

// Frame times are summed in floats by callers; a run that is this close to its end has
// ended, so that a 0.25 s feedback takes 15 frames of 1/60 s and not sometimes 16.
constexpr double kEndTolerance = 1e-5;

}  // namespace

Feedback::Feedback(const Feedback& other)
    : delay(other.delay),
      duration(other.duration),
      curve(other.curve),
      customCurve(other.customCurve),
      target(other.target) {}

void Feedback::RemapReferences(const CloneMap& map) {
    map.Remap(target);
}

float Feedback::EvaluateCurve(float progress) const {
    return customCurve ? customCurve(progress) : Evaluate(curve, progress);
}

void Feedback::BindDefaultTarget(GameObject& owner) {
    // An id means the target was set once: a destroyed target stays none, not the owner.
    if (!target.id()) {
        target = Ref<GameObject>(&owner);
    }
}

void Feedback::Prepare(double startTime) {
    startTime_ = startTime;
    begun_ = false;
    done_ = false;
}

void Feedback::BeginOnce() {
    if (begun_) {
        return;
    }
    begun_ = true;
    Begin(holdsCapture_);
    holdsCapture_ = true;
}

bool Feedback::AdvanceTo(double time) {
    if (done_) {
        return true;
    }
    const double local = time - startTime_;
    if (local < 0.0) {
        return false;
    }
    BeginOnce();
    if (duration <= 0.0f || local >= static_cast<double>(duration) - kEndTolerance) {
        done_ = true;
        ApplyEnd();
        return true;
    }
    const float progress = static_cast<float>(local / static_cast<double>(duration));
    Apply({progress, EvaluateCurve(progress), static_cast<float>(local)});
    return false;
}

void Feedback::EndNow() {
    if (done_) {
        return;
    }
    BeginOnce();
    done_ = true;
    ApplyEnd();
}

}  // namespace engine
