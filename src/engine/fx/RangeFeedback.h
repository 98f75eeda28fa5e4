#pragma once
// A feedback that drives one value from `start` to `end`, both set by the caller (and
// settable between plays: "start = the last end, end = the new value").

#include "engine/fx/Feedback.h"

namespace engine {

template <class Self, class Value>
class RangeFeedback : public FeedbackOf<Self> {
public:
    Value start{};
    Value end{};

    Self& From(Value value) {
        start = value;
        return this->self();
    }
    Self& To(Value value) {
        end = value;
        return this->self();
    }

protected:
    /// Puts `value` on the target.
    virtual void Write(Value value) = 0;

    void Apply(const FeedbackMoment& moment) override {
        Write(start + (end - start) * moment.eased);
    }
    void ApplyEnd() override { Write(end); }
};

}  // namespace engine
