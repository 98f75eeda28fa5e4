#pragma once
// Fades the target's CanvasGroup from alpha `start` to alpha `end`.

#include "engine/core/Ref.h"
#include "engine/fx/RangeFeedback.h"

namespace engine {

class CanvasGroup;

class CanvasGroupAlphaFeedback final : public RangeFeedback<CanvasGroupAlphaFeedback, float> {
public:
    CanvasGroupAlphaFeedback() { end = 1.0f; }

protected:
    void Begin(bool restarting) override;
    void Write(float alpha) override;

private:
    Ref<CanvasGroup> group_;
};

}  // namespace engine
