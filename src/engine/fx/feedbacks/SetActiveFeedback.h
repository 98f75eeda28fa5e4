#pragma once
// Switches the target on or off (`activeAtEnd`) at its time, delay + duration after the
// play (a cover hidden once it has faded). Its duration is 0 unless set.

#include "engine/fx/Feedback.h"

namespace engine {

class SetActiveFeedback final : public FeedbackOf<SetActiveFeedback> {
public:
    SetActiveFeedback() { duration = 0.0f; }

    bool activeAtEnd = false;

    SetActiveFeedback& To(bool active) {
        activeAtEnd = active;
        return *this;
    }

protected:
    void Apply(const FeedbackMoment&) override {}
    void ApplyEnd() override;
};

}  // namespace engine
