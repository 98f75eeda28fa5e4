#pragma once
// Drives the size delta of the target's RectTransform from `start` to `end`.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/fx/RangeFeedback.h"

namespace engine {

class RectTransform;

class RectSizeFeedback final : public RangeFeedback<RectSizeFeedback, Vector2> {
protected:
    void Begin(bool restarting) override;
    void Write(Vector2 size) override;

private:
    Ref<RectTransform> rect_;
};

}  // namespace engine
