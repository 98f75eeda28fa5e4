#pragma once
// Plays a configured list of feedbacks on scene objects, like a small tween library.
//
//   auto& flip = object.AddComponent<EffectPlayer>();
//   flip.Add<RotationFeedback>().By({0, 180, 0}).During(0.25f).Via(Curve::EaseInOut);
//   flip.PlayFeedbacks();   // enabled() is true until the turn has ended
//
// The component is enabled exactly while a play runs, so callers wait on enabled() and
// an idle player is off the update list. Feedbacks run side by side, each after its own
// delay, or one after another when `sequential` is set. Each feedback reads the values
// it starts from when it starts and ends exactly on its end value.
//
// A player steps only while its object is active in a scene. Playing it when it cannot
// step applies every end value at once; an object that goes inactive mid-play ends its
// play the same way. Either way enabled() is false afterwards, so nobody waits forever.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fx/Feedback.h"

namespace engine {

class EffectPlayer final : public Clonable<EffectPlayer> {
public:
    /// Made disabled: an idle player costs nothing per frame.
    EffectPlayer();
    /// Deep copy of the feedbacks' configuration; the copy is idle.
    EffectPlayer(const EffectPlayer& other);
    ~EffectPlayer() override;

    /// Each feedback starts when the one before it has ended, plus its own delay.
    bool sequential = false;

    template <class F, class... Args>
    F& Add(Args&&... args) {
        auto feedback = std::make_unique<F>(std::forward<Args>(args)...);
        F& ref = *feedback;
        feedbacks_.push_back(std::move(feedback));
        return ref;
    }
    Feedback& Add(std::unique_ptr<Feedback> feedback);
    const std::vector<std::unique_ptr<Feedback>>& feedbacks() const { return feedbacks_; }
    /// The `nth` feedback of type F (0: the first), or nullptr.
    template <class F>
    F* GetFeedback(std::size_t nth = 0) const {
        for (const auto& feedback : feedbacks_) {
            if (auto* typed = dynamic_cast<F*>(feedback.get())) {
                if (nth-- == 0) {
                    return typed;
                }
            }
        }
        return nullptr;
    }

    /// Gives feedbacks without a target this player's object (every play does it too).
    void Initialization();
    /// Starts every feedback from the beginning; a running play restarts.
    void PlayFeedbacks();
    /// Stops where the values are now.
    void StopFeedbacks();
    /// Ends the play now, every feedback on its end value.
    void SkipToEnd();
    bool isPlaying() const { return playing_; }
    /// Seconds from a play to the end of its last feedback.
    double totalDuration() const;

protected:
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    bool CanStep() const;
    void PrepareFeedbacks();
    /// The start time of `feedback`; moves `cursor` from the end of the feedback before it
    /// to the end of this one.
    double ScheduleNext(const Feedback& feedback, double& cursor) const;
    /// Brings every feedback to the current time; finishes the play when all have ended.
    void AdvanceFeedbacks();
    void Finish();

    std::vector<std::unique_ptr<Feedback>> feedbacks_;
    double elapsed_ = 0.0;
    std::uint64_t playFrame_ = 0;
    /// Changes whenever a play starts or ends, so that a loop over the feedbacks notices
    /// a feedback's side effect (an object switched on or off) restarting or ending it.
    std::uint64_t run_ = 0;
    bool playing_ = false;
};

}  // namespace engine
