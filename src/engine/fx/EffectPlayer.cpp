#include "engine/fx/EffectPlayer.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

EffectPlayer::EffectPlayer() {
    SetWantsUpdate(true);
    SetEnabled(false);
}

EffectPlayer::EffectPlayer(const EffectPlayer& other)
    : Clonable(other), sequential(other.sequential) {
    SetWantsUpdate(true);
    SetEnabled(false);
    feedbacks_.reserve(other.feedbacks_.size());
    for (const auto& feedback : other.feedbacks_) {
        feedbacks_.push_back(feedback->Clone());
    }
}

EffectPlayer::~EffectPlayer() = default;

Feedback& EffectPlayer::Add(std::unique_ptr<Feedback> feedback) {
    Feedback& ref = *feedback;
    feedbacks_.push_back(std::move(feedback));
    return ref;
}

void EffectPlayer::Initialization() {
    for (const auto& feedback : feedbacks_) {
        feedback->BindDefaultTarget(gameObject());
    }
}

void EffectPlayer::PlayFeedbacks() {
    Initialization();
    const std::uint64_t run = ++run_;
    playing_ = true;
    elapsed_ = 0.0;
    PrepareFeedbacks();
    if (!CanStep()) {
        SkipToEnd();
        return;
    }
    playFrame_ = scene()->frameCount();
    // Time zero: feedbacks without a delay show their start values before the next draw.
    AdvanceFeedbacks();
    if (run_ != run) {
        return;  // everything ended at once, or a side effect restarted or stopped the play
    }
    if (!CanStep()) {
        SkipToEnd();  // a feedback switched this object off before it was enabled
        return;
    }
    SetEnabled(true);
}

void EffectPlayer::StopFeedbacks() {
    if (playing_) {
        Finish();
    }
}

void EffectPlayer::SkipToEnd() {
    if (!playing_) {
        return;
    }
    const std::uint64_t run = run_;
    for (std::size_t i = 0; i < feedbacks_.size(); ++i) {
        feedbacks_[i]->EndNow();
        if (run_ != run) {
            return;
        }
    }
    Finish();
}

double EffectPlayer::totalDuration() const {
    double cursor = 0.0;
    double end = 0.0;
    for (const auto& feedback : feedbacks_) {
        ScheduleNext(*feedback, cursor);
        end = std::max(end, cursor);
    }
    return end;
}

void EffectPlayer::Update() {
    if (!playing_) {
        SetEnabled(false);  // switched on by hand with nothing to play
        return;
    }
    // A play started earlier in this frame's update pass waits for the next frame, so a
    // play takes the same number of frames wherever it was started from.
    if (scene()->frameCount() == playFrame_) {
        return;
    }
    elapsed_ += static_cast<double>(scene()->deltaTime());
    AdvanceFeedbacks();
}

void EffectPlayer::OnDisable() {
    if (!playing_) {
        return;
    }
    if (enabled() && !scene()->tearingDown()) {
        // The object went inactive or is being destroyed: the play cannot step any more,
        // so it ends now rather than leave its callers waiting on enabled().
        SkipToEnd();
    } else {
        Finish();  // switched off by hand: a stop
    }
}

void EffectPlayer::RemapReferences(const CloneMap& map) {
    for (const auto& feedback : feedbacks_) {
        feedback->RemapReferences(map);
    }
}

bool EffectPlayer::CanStep() const {
    return scene() != nullptr && gameObject().activeInHierarchy();
}

void EffectPlayer::PrepareFeedbacks() {
    double cursor = 0.0;
    for (const auto& feedback : feedbacks_) {
        feedback->Prepare(ScheduleNext(*feedback, cursor));
    }
}

double EffectPlayer::ScheduleNext(const Feedback& feedback, double& cursor) const {
    const double start =
        (sequential ? cursor : 0.0) + std::max(0.0, static_cast<double>(feedback.delay));
    cursor = start + std::max(0.0, static_cast<double>(feedback.duration));
    return start;
}

void EffectPlayer::AdvanceFeedbacks() {
    const std::uint64_t run = run_;
    bool allEnded = true;
    // An index loop: nothing may add feedbacks mid-run, but a side effect may restart the
    // play, which the run counter catches.
    for (std::size_t i = 0; i < feedbacks_.size(); ++i) {
        const bool ended = feedbacks_[i]->AdvanceTo(elapsed_);
        if (run_ != run) {
            return;
        }
        allEnded = allEnded && ended;
    }
    if (allEnded) {
        Finish();
    }
}

void EffectPlayer::Finish() {
    playing_ = false;
    ++run_;
    for (const auto& feedback : feedbacks_) {
        feedback->Release();
    }
    SetEnabled(false);
}

}  // namespace engine
