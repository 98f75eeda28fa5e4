#pragma once
// Easing curves: how a feedback's progress (0 at its start, 1 at its end) becomes the
// fraction of the way from its start value to its end value.

#include <functional>

namespace engine {

enum class Curve { Linear, EaseIn, EaseOut, EaseInOut };

/// The curve at `t` in [0, 1]; every curve gives exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Curve curve, float t);

/// A curve given as a function; when set, it replaces the named curve.
using CustomCurve = std::function<float(float)>;

}  // namespace engine
