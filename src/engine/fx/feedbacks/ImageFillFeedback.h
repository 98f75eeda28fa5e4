#pragma once
// Drives the fill amount of the target's Image from `start` to `end` (a bar).

#include "engine/core/Ref.h"
#include "engine/fx/RangeFeedback.h"

namespace engine {

class Image;

class ImageFillFeedback final : public RangeFeedback<ImageFillFeedback, float> {
public:
    ImageFillFeedback() { end = 1.0f; }

protected:
    void Begin(bool restarting) override;
    void Write(float amount) override;

private:
    Ref<Image> image_;
};

}  // namespace engine
