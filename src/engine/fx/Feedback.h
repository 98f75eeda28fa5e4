#pragma once
// One step of an effect: a value of a target object driven from a start to an end over
// `duration` seconds, `delay` seconds after the play, shaped by a curve. An EffectPlayer
// owns its feedbacks and runs them.

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fx/Curve.h"

namespace engine {

class CloneMap;

/// Where a running feedback is, handed to Apply.
struct FeedbackMoment {
    float progress = 0.0f;  ///< linear, 0 at the start to 1 at the end
    float eased = 0.0f;     ///< progress through the curve
    float seconds = 0.0f;   ///< time since the feedback started
};

class Feedback {
public:
    virtual ~Feedback() = default;
    Feedback& operator=(const Feedback&) = delete;

    /// A copy with the same configuration and no run in progress.
    virtual std::unique_ptr<Feedback> Clone() const = 0;
    /// Points references into a template at their counterparts in its clone.
    virtual void RemapReferences(const CloneMap& map);

    /// Seconds from the play (when sequential, from the end of the feedback before).
    float delay = 0.0f;
    /// Seconds from start to end; 0 goes straight to the end value.
    float duration = 0.2f;
    Curve curve = Curve::Linear;
    /// Replaces `curve` when set.
    CustomCurve customCurve;
    /// The object acted on; when never set, the player's own object.
    Ref<GameObject> target;

    float EvaluateCurve(float progress) const;

protected:
    Feedback() = default;
    // Configuration only: a copy has no run in progress.
    Feedback(const Feedback& other);

    /// The feedback reaches its start time: read the values it starts from and find the
    /// components it drives. `restarting` is true when a play that had already started it
    /// is played again before its end, so that values read the first time still hold.
    virtual void Begin(bool /*restarting*/) {}
    /// Writes the value at this moment of the run.
    virtual void Apply(const FeedbackMoment& moment) = 0;
    /// Writes the exact end value.
    virtual void ApplyEnd() = 0;

private:
    friend class EffectPlayer;

    void BindDefaultTarget(GameObject& owner);
    /// A new play, in which this feedback starts `startTime` seconds after the play.
    void Prepare(double startTime);
    /// Brings the feedback to `time` seconds after the play; true once it has ended.
    bool AdvanceTo(double time);
    /// Ends the feedback at once with its end value (starting it first if need be).
    void EndNow();
    /// The play is over: the next one reads its start values afresh.
    void Release() { holdsCapture_ = false; }
    void BeginOnce();

    double startTime_ = 0.0;
    bool begun_ = false;
    bool done_ = false;
    bool holdsCapture_ = false;
};

/// Base of concrete feedbacks: their clone and fluent set-up, as in
/// `player.Add<RotationFeedback>().By({0, 180, 0}).During(0.25f).Via(Curve::EaseInOut)`.
template <class Self>
class FeedbackOf : public Feedback {
public:
    std::unique_ptr<Feedback> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    Self& During(float seconds) {
        duration = seconds;
        return self();
    }
    Self& After(float seconds) {
        delay = seconds;
        return self();
    }
    Self& Via(Curve named) {
        curve = named;
        return self();
    }
    Self& Via(CustomCurve function) {
        customCurve = std::move(function);
        return self();
    }
    Self& On(GameObject& object) {
        target = Ref<GameObject>(&object);
        return self();
    }

protected:
    FeedbackOf() = default;
    FeedbackOf(const FeedbackOf&) = default;
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
