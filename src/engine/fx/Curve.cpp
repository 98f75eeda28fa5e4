#include "engine/fx/Curve.h"

namespace engine {

float Evaluate(Curve curve, float t) {
    // Quadratic curves: gentle enough for the short glides, flips and fades of cards.
    switch (curve) {
        case Curve::Linear:
            return t;
        case Curve::EaseIn:
            return t * t;
        case Curve::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Curve::EaseInOut:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

}  // namespace engine
